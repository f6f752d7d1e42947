#pragma once
// What `mervo-cli layout` needs of Qt: the measurer and canvas of the real fonts, and
// the picture decoder. They live in the module mervo-cli-layout.so, which the plain
// executable loads only when a layout needs them: with --fixed-metrics a page without
// pictures is laid out without Qt. The module needs Qt's GUI module alone, not the
// widgets and printing the painting commands load.
#include <memory>

#include "platform/Canvas.h"
#include "platform/ImageLoader.h"

namespace mervo::cli {

class QtLayoutHost {
  public:
    virtual ~QtLayoutHost() = default;
    virtual TextMeasurer &Measurer() = 0;
    virtual ImageLoader &Pictures() = 0;
    // A measuring-only canvas of the Qt fonts.
    virtual std::unique_ptr<Canvas> MakeCanvas() = 0;
};

// The module's entry point, looked up by this name: makes the Qt application (off
// screen unless QT_QPA_PLATFORM says otherwise) and the services; deleting the host
// ends the application.
using MakeQtLayoutHostFn = QtLayoutHost *();
inline constexpr const char *MakeQtLayoutHostName = "MervoCliMakeQtLayoutHost";
inline constexpr const char *QtLayoutModule = "mervo-cli-layout.so";

}  // namespace mervo::cli
