// The directory-button bar below the location bar: seven buttons read from
// [Directory], each opening one location.
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <system_error>

#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"
#include "platform/IniFile.h"

namespace mervo {

namespace {

constexpr int kButtonWidth = 95;

std::vector<std::string> SplitAtCommas(const std::string &value) {
    std::vector<std::string> parts(1);
    for (char c : value) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

void TFM_PlatForm::ReadDirButtons() {
    TIniFile ini(SettingsFilePath);
    for (std::size_t i = 0; i < DirButtons.size(); ++i) {
        DirButtons[i] = TDirButtonEntry{};
        const std::string value = ini.ReadString("Directory", "Button" + std::to_string(i), "");
        if (IsBlank(value)) continue;
        // Only target, caption and flag: a caption holding a comma gives no button.
        const std::vector<std::string> parts = SplitAtCommas(value);
        if (parts.size() != 3) continue;
        DirButtons[i].DirTarget = parts[0];
        DirButtons[i].DirCaption = parts[1];
        DirButtons[i].DirLocal = parts[2] == "1";
    }
}

void TFM_PlatForm::BuildDirButtons() {
    for (std::size_t i = 0; i < DirButtonControls.size(); ++i) {
        auto *button = new QPushButton(PA_DIRBTN);
        button->setObjectName(QString("DirButton%1").arg(i));
        button->setProperty("tag", int(i));
        button->setGeometry(int(i) * kButtonWidth + 5, 3, kButtonWidth, 25);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, i] { DirButtonClick(int(i)); });
        DirButtonControls[i] = button;
    }
    RefreshDirButtons();
}

void TFM_PlatForm::RefreshDirButtons() {
    // A hidden button keeps its slot; the configure button goes after as many widths as
    // there are visible buttons.
    int visibleWidth = 0;
    for (std::size_t i = 0; i < DirButtonControls.size(); ++i) {
        QPushButton *button = DirButtonControls[i];
        button->setText(QString::fromStdString(DirButtons[i].DirCaption));
        button->setVisible(!IsBlank(DirButtons[i].DirCaption));
        if (!button->isHidden()) visibleWidth += button->width();
    }
    BT_CfgDirBtn->move(5 + visibleWidth + 5, 3);
}

void TFM_PlatForm::DirButtonClick(int index) {
    if (index < 0 || index >= int(DirButtons.size())) return;
    const TDirButtonEntry &entry = DirButtons[std::size_t(index)];
    if (IsBlank(entry.DirTarget)) return;
    std::error_code ec;
    std::filesystem::current_path(ProgramDirectory, ec);
    OpenLocation(entry.DirLocal ? ProgramDirectory + entry.DirTarget : entry.DirTarget);
}

}  // namespace mervo
