#include "platform/ImageLoader.h"

namespace mervo {

namespace {

// Without a decoder every picture fails to load; the engine then shows its own
// failure picture, so headless use without Qt still lays documents out.
class NoImageLoader : public ImageLoader {
  public:
    std::unique_ptr<Bitmap> LoadFile(const std::string &, ImageFormat, std::int64_t) override {
        return nullptr;
    }
};

NoImageLoader defaultLoader;
ImageLoader *installed = nullptr;

}  // namespace

ImageLoader &PictureLoader() {
    return installed ? *installed : defaultLoader;
}

void SetPictureLoader(ImageLoader *Loader) {
    installed = Loader;
}

}  // namespace mervo
