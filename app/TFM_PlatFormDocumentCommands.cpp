// The commands on the shown document: Print and Printer Setup, the plain-text export,
// Save As (pages and the results page), Find with its modeless dialog, Select All and
// Close File.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "app/CopyFileStamped.h"
#include "app/HelperApplications.h"
#include "app/LinkTarget.h"
#include "app/PlainTextExport.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "app/TextLines.h"
#include "html/viewer/EInOutError.h"
#include "platform/DialogService.h"
#include "platform/Paths.h"
#include "platform/PrivateTempDir.h"
#include "platform/qt/WaitCursor.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The desktop's opener shows the exported text in the user's text viewer.
constexpr const char *kTextViewer = "xdg-open";

}  // namespace

void TFM_PlatForm::ConnectDocumentCommands() {
    auto on = [this](QAction *a, void (TFM_PlatForm::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(MNU_Print, &TFM_PlatForm::MNU_PrintClick);
    connect(BT_Print, &QToolButton::clicked, this, [this] { MNU_PrintClick(); });
    on(MNU_PrintSetup, &TFM_PlatForm::MNU_PrintSetupClick);
    on(MNU_ExportASCII, &TFM_PlatForm::MNU_ExportASCIIClick);
    on(MNU_SAVE, &TFM_PlatForm::SaveAs1Click);
    on(MNU_FindF2, &TFM_PlatForm::MNU_FindF2Click);
    connect(BT_FindText, &QPushButton::clicked, this, [this] { MNU_FindF2Click(); });
    on(SelectAll1, &TFM_PlatForm::SelectAll1Click);
    on(MNU_CloseFile, &TFM_PlatForm::MNU_CloseFileClick);
}

void TFM_PlatForm::MNU_PrintClick() {
    const std::optional<PrintChoice> choice = Dialogs().Print(PrintRequest{1, 1000, 1, 999});
    if (!choice) return;
    try {
        WaitCursor wait;
        HTMLViewer1->Print(choice->fromPage, choice->toPage);
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
}

void TFM_PlatForm::MNU_PrintSetupClick() {
    // The printer keeps what was chosen for the next print.
    Dialogs().PrinterSetup();
}

void TFM_PlatForm::MNU_ExportASCIIClick() {
    const std::string source = HTMLViewer1->ShownFile();
    std::string target;
    try {
        if (source.empty()) throw EInOutError("No document file is shown");
        WaitCursor wait;
        // Not the current directory: that is often the collection itself, which may be
        // read-only or hold a file of this name.
        target = PrivateTempDirectory() + kExportFileName;
        ExportPlainText(source, target);
    } catch (const std::exception &error) {
        ShowFileError(error);
        return;
    }
    LaunchProgram(kTextViewer, target);
}

void TFM_PlatForm::SaveAs1Click() {
    const bool resultsPage = SameTextAscii(ED_Location->text().toStdString(), "MERVO RESULTS");
    const std::string shown = HTMLViewer1->ShownFile();
    if (!resultsPage && shown.empty()) {
        ShowFileError(EInOutError("No document file is shown"));
        return;
    }
    FileDialogRequest request;
    request.filter = "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*";
    if (resultsPage) {
        request.fileName = "UNTITLED.HTM";
    } else {
        request.fileName = ExtractFileName(shown);
        request.initialDir = ExtractFilePath(shown);
    }
    const std::optional<std::string> chosen = Dialogs().SaveFile(request);
    if (!chosen) return;
    std::error_code ec;
    if (std::filesystem::exists(*chosen, ec) &&
        Dialogs().ShowMessage(MessageKind::Warning, "File already exists, overwrite?",
                              MessageButtons::YesNo) != MessageResult::Yes)
        return;
    try {
        WaitCursor wait;
        if (resultsPage)
            WriteTextLines(*chosen, ResultsPageLines);
        else
            CopyFileStamped(shown, *chosen);
    } catch (const std::exception &error) {
        ShowFileError(error);
        return;
    }
    // The copy is shown from now on, so a saved results page can be bookmarked.
    OpenLocation(*chosen);
}

void TFM_PlatForm::MNU_FindF2Click() {
    // The dialog starts with the last text looked for, or with a search run's keywords.
    Dialogs().ShowFind(FindRequest{FindDialogText},
                       [this](const std::string &text, bool matchCase) { FindDialogFind(text, matchCase); });
}

void TFM_PlatForm::FindDialogFind(const std::string &text, bool matchCase) {
    FindDialogText = text;
    if (!HTMLViewer1->FindString(text, matchCase))
        Dialogs().ShowMessage(MessageKind::Information, "\"" + text + "\" not found", MessageButtons::Ok);
}

void TFM_PlatForm::SelectAll1Click() {
    HTMLViewer1->SelectAll();
}

void TFM_PlatForm::MNU_CloseFileClick() {
    HTMLViewer1->Clear();
    ED_Location->clear();
    setWindowTitle(QString::fromStdString(ApplicationTitle));
}

}  // namespace mervo
