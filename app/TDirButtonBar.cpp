/*
 * Builds and runs the directory-button bar. The constructor makes seven hidden slot buttons and
 * the configure button; ReadDirButtons fills the DirButtons table from the settings file, and
 * RefreshDirButtons turns that table into captions, visibility and the configure button's place. A
 * click on a slot resolves its entry's target and hands it to OnOpenLocation. The configure button
 * lets TFM_DirBtn edit a copy of the table, then takes the copy back, writes it and refreshes.
 * ProgramDirectory and SettingsFilePath must be set first, since reading, writing and clicking all
 * build paths from them.
 */
#include "app/TDirButtonBar.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <filesystem>
#include <system_error>

#include "app/SettingsKeys.h"
#include "app/TFM_DirBtn.h"
#include "platform/IniFile.h"

namespace mervo {

namespace {

constexpr int kLeftMargin = 5;
constexpr int kTop = 3;

}  // namespace

TDirButtonBar::TDirButtonBar(QWidget *Parent) : TPanel("PA_DIRBTN", Parent) {
    setFixedHeight(kBarHeight);
    // Every button starts hidden; RefreshDirButtons shows only those whose caption is not blank.
    for (int i = 0; i < kDirButtonCount; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString("DirButton%1").arg(i));
        button->setProperty("tag", i);
        // Fixed slots: a hidden button leaves its gap, the others stay where they were.
        button->setGeometry(i * kButtonWidth + kLeftMargin, kTop, kButtonWidth, kButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->setVisible(false);
        // The slot index is captured by value, so each button reports its own slot however the
        // table changes later.
        connect(button, &QPushButton::clicked, this, [this, i] { DirButtonClick(i); });
        DirButtonControls[std::size_t(i)] = button;
    }
    BT_CfgDirBtn = new QToolButton(this);
    BT_CfgDirBtn->setObjectName("BT_CfgDirBtn");
    BT_CfgDirBtn->setToolTip("Config Directory Bar");
    BT_CfgDirBtn->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogListView));
    BT_CfgDirBtn->setGeometry(kLeftMargin, kTop, kButtonHeight, kButtonHeight);
    connect(BT_CfgDirBtn, &QToolButton::clicked, this, [this] { BT_CfgDirBtnClick(); });
}

void TDirButtonBar::ReadDirButtons() {
    TIniFile ini(SettingsFilePath);
    ini.Hold();
    // A missing key or a value that ParseDirButtonValue rejects becomes a default-constructed
    // entry rather than stopping the read.
    for (int i = 0; i < kDirButtonCount; ++i)
        DirButtons[std::size_t(i)] =
            ParseDirButtonValue(ini.ReadString(settings::kDirectory, settings::DirButtonKey(i), ""))
                .value_or(TDirButtonEntry{});
}

bool TDirButtonBar::WriteDirButtons() {
    TIniFile ini(SettingsFilePath);
    ini.Hold();
    for (int i = 0; i < kDirButtonCount; ++i)
        ini.WriteString(settings::kDirectory, settings::DirButtonKey(i),
                        DirButtonValue(DirButtons[std::size_t(i)]));
    return SaveSettings(ini);
}

void TDirButtonBar::RefreshDirButtons() {
    int visibleWidth = 0;
    for (int i = 0; i < kDirButtonCount; ++i) {
        QPushButton *button = DirButtonControls[std::size_t(i)];
        const std::string &caption = DirButtons[std::size_t(i)].DirCaption;
        // "&" in a caption is shown as written, not as the mark of a key.
        button->setText(QString::fromStdString(caption).replace('&', "&&"));
        button->setVisible(!IsBlank(caption));
        // Only visible buttons add their width. With slots 0, 1 and 2 visible, visibleWidth is 285
        // and the configure button goes to x = 5 + 285 + 5 = 295, just past slot 2, which ends at
        // 290.
        if (!button->isHidden()) visibleWidth += button->width();
    }
    BT_CfgDirBtn->move(kLeftMargin + visibleWidth + kLeftMargin, kTop);
}

void TDirButtonBar::DirButtonClick(int Index) {
    if (Index < 0 || Index >= kDirButtonCount) return;
    const TDirButtonEntry &entry = DirButtons[std::size_t(Index)];
    // An entry without a target does nothing, even when its button shows.
    if (IsBlank(entry.DirTarget)) return;
    std::error_code ec;
    // A failure to change the working directory is kept in ec and does not stop the open.
    std::filesystem::current_path(ProgramDirectory, ec);
    // For a local entry, TFM_DirBtn has cut the target to a file name, so it is joined to
    // ProgramDirectory, which ends in "/".
    const std::string location = entry.DirLocal ? ProgramDirectory + entry.DirTarget : entry.DirTarget;
    if (OnOpenLocation) OnOpenLocation(location);
}

void TDirButtonBar::BT_CfgDirBtnClick() {
    {
        TFM_DirBtn dialog(DirButtons, window());
        dialog.exec();
        // The result of exec is not looked at, so the edited copy is taken back however the dialog
        // closed.
        DirButtons = dialog.Entries;
    }
    WriteDirButtons();
    RefreshDirButtons();
}

}  // namespace mervo
