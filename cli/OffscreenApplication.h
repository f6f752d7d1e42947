// The Qt application object the modules' commands need for fonts, pictures and widgets.
#pragma once

#include <QCoreApplication>
#include <memory>

namespace mervo::cli {

// Chooses Qt's offscreen platform unless the caller chose one with QT_QPA_PLATFORM and
// hands out the arguments an application keeps for its life; false when an
// application exists already.
bool PrepareOffscreenApplication(int *&Argc, char **&Argv);

// Makes the application (a QApplication for widgets, a QGuiApplication for fonts and
// pictures alone) unless one exists (then returns null).
template <class TApplication>
std::unique_ptr<TApplication> StartOffscreenApplication() {
    int *argc = nullptr;
    char **argv = nullptr;
    if (!PrepareOffscreenApplication(argc, argv)) return nullptr;
    return std::make_unique<TApplication>(*argc, argv);
}

}  // namespace mervo::cli
