#pragma once
// The directory-button bar below the location bar (PA_DIRBTN): seven buttons read from
// [Directory] of the settings file, each opening one location, and the configure button
// that runs the Directory Buttons dialog. The buttons stand in fixed slots 95 pixels
// apart; a hidden button keeps its slot, and the configure button follows as many slots
// as there are visible buttons.
#include <array>
#include <functional>
#include <string>

#include "app/DirButtonEntry.h"
#include "app/TPanel.h"

class QPushButton;
class QToolButton;

namespace mervo {

class TDirButtonBar : public TPanel {
    Q_OBJECT

  public:
    static constexpr int kButtonWidth = 95;
    static constexpr int kButtonHeight = 25;
    static constexpr int kBarHeight = 32;

    explicit TDirButtonBar(QWidget *Parent = nullptr);

    // Where the settings file and the local targets are; set before ReadDirButtons.
    std::string ProgramDirectory;  // ending in "/"
    std::string SettingsFilePath;
    // Opens a location (the main window's OpenLocation).
    std::function<void(const std::string &)> OnOpenLocation;

    // Fills the table from the settings file.
    void ReadDirButtons();
    // Writes all seven entries in one write; when the settings file cannot be written, a
    // message box says so and the result is false.
    bool WriteDirButtons();
    // Gives the buttons their captions and visibility and places the configure button.
    void RefreshDirButtons();
    // Opens the target of button Index (from the program directory).
    void DirButtonClick(int Index);
    // Runs the dialog, then writes and shows what it left, however it was closed.
    void BT_CfgDirBtnClick();

    TDirButtonTable DirButtons;
    std::array<QPushButton *, kDirButtonCount> DirButtonControls{};
    QToolButton *BT_CfgDirBtn = nullptr;
};

}  // namespace mervo
