// The Qt half of `mervo-cli layout`, built into mervo-cli-layout.so (see QtLayoutHost.h).
#include "cli/QtLayoutHost.h"

#include <QGuiApplication>

#include "cli/OffscreenApplication.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImageLoader.h"

namespace mervo::cli {

namespace {

class QtLayoutServices final : public QtLayoutHost {
  public:
    TextMeasurer &Measurer() override { return Measurer_; }
    ImageLoader &Pictures() override { return Loader_; }
    std::unique_ptr<Canvas> MakeCanvas() override { return std::make_unique<QtCanvas>(nullptr); }

  private:
    // The application comes first and goes last.
    std::unique_ptr<QGuiApplication> App_ = StartOffscreenApplication<QGuiApplication>();
    QtMeasurer Measurer_;
    QtImageLoader Loader_;
};

}  // namespace

}  // namespace mervo::cli

extern "C" __attribute__((visibility("default"))) mervo::cli::QtLayoutHost *MervoCliMakeQtLayoutHost() {
    return new mervo::cli::QtLayoutServices;
}
