// The Qt application object the module's commands need for fonts, pictures and widgets.
#pragma once

#include <QApplication>
#include <memory>

namespace mervo::cli {

// Makes the application unless one exists (then returns null), on Qt's offscreen
// platform unless the caller chose one with QT_QPA_PLATFORM.
std::unique_ptr<QApplication> StartOffscreenApplication();

}  // namespace mervo::cli
