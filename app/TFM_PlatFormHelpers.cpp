// Helper applications on the main window: the Helper Applications dialog, the tool
// button that opens the shown document in the chosen program, and the button's icon
// and hint.
#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolButton>

#include "app/HelperApplications.h"
#include "app/HelperSettings.h"
#include "app/SettingsKeys.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_Helpers.h"
#include "app/TFM_PlatForm.h"
#include "platform/IniFile.h"

namespace mervo {

namespace {

// The program file a settings value names: a path as written, a bare name on PATH;
// empty when there is no such file.
QString ProgramFile(const std::string &program) {
    const QString name = QString::fromStdString(program);
    if (!name.contains('/')) return QStandardPaths::findExecutable(name);
    const QFileInfo info(name);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

}  // namespace

void TFM_PlatForm::MNU_HelperClick() {
    {
        TFM_Helpers dialog(THelperDialogUse::HelperApplications(), this);
        LoadHelperSettings(dialog, SettingsFilePath);
        // A cancelled dialog writes nothing; its edits are lost.
        if (dialog.exec() == QDialog::Accepted) SaveHelperSettings(dialog, SettingsFilePath);
    }
    SetToolButtonProgram();
}

void TFM_PlatForm::BT_EditClick() {
    const std::string program = ReadSetting(TIniFile(SettingsFilePath), settings::EditorProgram);
    if (IsBlank(program)) return;
    LaunchProgram(program, HTMLViewer1->ShownFile());
}

void TFM_PlatForm::SetToolButtonProgram() {
    const std::string program = ReadSetting(TIniFile(SettingsFilePath), settings::EditorProgram);
    if (IsBlank(program)) return;
    const QString file = ProgramFile(program);
    // A program that does not exist leaves the button as it was.
    if (file.isEmpty()) return;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(file));
    if (!icon.isNull()) {
        QPixmap picture(30, 30);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, icon.pixmap(30, 30));
        painter.end();
        BT_Edit->setIcon(QIcon(picture));
        BT_Edit->setIconSize(QSize(30, 30));
    }
    const QString hint = QString::fromStdString(ToolButtonHint(program));
    BT_Edit->setToolTip(hint);
    BT_Edit->setStatusTip(hint);
    BT_Edit->setText(QString());
}

}  // namespace mervo
