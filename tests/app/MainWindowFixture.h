#pragma once
// A main window made the way the program makes it, with its program directory (and so
// its settings file) in a fresh temporary directory and a scripted dialog service.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <memory>

#include "app/TFM_PlatForm.h"
#include "app/TSearchPage.h"
#include "tests/app/WindowParts.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() { EnsureQtApp(); }
    // Commands change the current directory (into the program directory, for example);
    // every test leaves it where it found it.
    ~MainWindowTest() override { std::filesystem::current_path(Cwd_); }

    // Constructs the window and runs FormCreate.
    std::unique_ptr<TFM_PlatForm> Create(std::vector<std::string> arguments = {}) {
        auto window = std::make_unique<TFM_PlatForm>(TStartInfo{std::move(arguments), home.Path()});
        window->FormCreate();
        return window;
    }
    std::string IniPath() const { return home.File("MERVO.INI"); }
    void WriteSettings(const std::string &text) { WriteFileText(IniPath(), text); }
    std::string Settings() const { return ReadFileText(IniPath()); }

    static bool Shown(QMenu *menu) { return menu->menuAction()->isVisible(); }

    std::filesystem::path Cwd_ = std::filesystem::current_path();
    TempDir home;
    ScopedMervoHome mervoHome{home.Path()};
    ScriptedDialogs dialogs;
};

}  // namespace mervo::test
