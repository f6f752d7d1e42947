// The Qt half of `mervo-cli layout`, built into mervo-cli-qt.so (see QtLayoutHost.h).
#include "cli/QtLayoutHost.h"

#include <QGuiApplication>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtImageLoader.h"

namespace mervo::cli {

namespace {

// Qt needs an application object for fonts; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> MakeApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "mervo-cli";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

class QtLayoutServices final : public QtLayoutHost {
  public:
    TextMeasurer &Measurer() override { return Measurer_; }
    ImageLoader &Pictures() override { return Loader_; }
    std::unique_ptr<Canvas> MakeCanvas() override { return std::make_unique<QtCanvas>(nullptr); }

  private:
    // The application comes first and goes last.
    std::unique_ptr<QGuiApplication> App_ = MakeApplication();
    QtMeasurer Measurer_;
    QtImageLoader Loader_;
};

}  // namespace

}  // namespace mervo::cli

extern "C" __attribute__((visibility("default"))) mervo::cli::QtLayoutHost *MervoCliMakeQtLayoutHost() {
    return new mervo::cli::QtLayoutServices;
}
