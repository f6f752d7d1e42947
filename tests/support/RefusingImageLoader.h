#pragma once
// A picture loader that decodes nothing and counts what it was asked for: tests of
// how often the engine looks for a picture.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ImageLoader.h"

namespace mervo::test {

class RefusingImageLoader final : public ImageLoader {
  public:
    std::unique_ptr<Bitmap> LoadFile(const std::string &, ImageFormat, std::int64_t) override {
        ++Asked;
        return nullptr;
    }
    int Asked = 0;
};

}  // namespace mervo::test
