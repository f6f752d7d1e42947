// Opening locations: OpenLocation with its two special texts, the window caption, the
// location bar and its clipboard commands, the Open command, Reload, Home (also the
// idle return), the results page again, and the disabled window while the viewer works.
#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/HelperApplications.h"
#include "app/LinkTarget.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "app/TSearchHits.h"
#include "html/links/LinkResolver.h"
#include "platform/Clipboard.h"
#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/qt/WaitCursor.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

}  // namespace

void TFM_PlatForm::ShowFileError(const std::exception &error) {
    Dialogs().ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
}

bool TFM_PlatForm::AcceptsCommands() const {
    // A modal dialog leaves the window enabled on this toolkit; it only blocks input.
    return isEnabled() && !QApplication::activeModalWidget();
}

void TFM_PlatForm::ShowDocumentCaption() {
    setWindowTitle(Q(ApplicationTitle + " - " + HTMLViewer1->DocumentTitle()));
}

void TFM_PlatForm::OpenLocation(const std::string &text) {
    if (text.compare(" ") < 0) return;
    const std::string upper = UpperAscii(text);
    if (upper == "MERVO RESULTS") {
        BT_IndexClick();
        return;
    }
    if (upper == "MERVO") {
        BT_SearchClick();
        return;
    }
    if (text.front() == '#') {
        ShowAnchor(text);
        return;
    }
    try {
        HTMLViewer1->LoadFromFile(LocationFileName(text));
    } catch (const std::exception &error) {
        // The viewer keeps what it showed; caption and location follow all the same.
        ShowFileError(error);
    }
    ShowDocumentCaption();
    SetStatusText("");  // the link under the mouse belonged to the page before
    ED_Location->setText(Q(text));
    // Reload disables its button on a page without a file; a document brings it back.
    if (!HTMLViewer1->ShownFile().empty()) Reload->setEnabled(true);
    ShowPage(kPageBrowser);
    BT_Search->setText("Search Screen");
    HTMLViewer1->setFocus();
}

void TFM_PlatForm::ShowAnchor(const std::string &text) {
    // A jump within the shown document, recorded in the history as a clicked "#" link is.
    const TPositionWord before = HTMLViewer1->Position();
    if (HTMLViewer1->PositionTo(text))
        HTMLViewer1->AddToHistory(HTMLViewer1->CurrentFile(), HTMLViewer1->DocumentTitle(), before);
    else
        SetStatusText("Can't locate " + text + " in this document");
    ED_Location->setText(Q(text));
    ShowPage(kPageBrowser);
    HTMLViewer1->setFocus();
}

void TFM_PlatForm::BT_IndexClick() {
    if (SearchRunning_) {
        ShowResultsSoFar();
        return;
    }
    if (ResultsPageLines.empty()) {
        Dialogs().ShowMessage(MessageKind::Information, "No search has been performed yet",
                              MessageButtons::Ok);
        return;
    }
    ShowResultsPage(ResultsPageLines);
}

void TFM_PlatForm::OpenBookmark(const std::string &Target, TBookmarkMenu::TChosenFrom From) {
    if (From == TBookmarkMenu::TChosenFrom::Manager) {
        // The window takes the activation back from the manager only after this returns,
        // and its activation routine opens the start page again: run it now, before the
        // bookmark opens, so the bookmark is what stays on show.
        if (BackFromProgramWindow_) {
            BackFromProgramWindow_ = false;
            FormActivate();
        }
    } else {
        // Relative bookmarks are written from the program directory.
        std::error_code ec;
        std::filesystem::current_path(ProgramDirectory, ec);
    }
    OpenLocation(Target);
}

void TFM_PlatForm::ShowResultsPage(const std::vector<std::string> &Lines) {
    try {
        HTMLViewer1->LoadStrings(Lines);
        Hits_->SetResultsOnView(true);
        SetStatusText("");
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
    ED_Location->setText("MERVO Results");
    ShowDocumentCaption();
    ShowPage(kPageBrowser);
}

void TFM_PlatForm::BT_HomeClick() {
    if (!AcceptsCommands()) return;
    std::string target = HomePage;
    // A bare file name is looked for in the program directory. An empty home page stays
    // empty: there is nothing to open, and the idle return must not report an error
    // every few seconds.
    if (!IsBlank(target) && ExtractFileName(target) == target) target = ProgramDirectory + target;
    // The shown file's name is expanded; the home page is compared in the same form, so
    // the idle return does not load the page on show again and again.
    const std::string shown = HTMLViewer1->ShownFile();
    const bool onShow =
        !IsBlank(target) && UpperAscii(ExpandFileName(LocationFileName(target))) == UpperAscii(shown);
    if (IsBlank(target))
        SetStatusText("No home page is set: choose one under Options, Home Page");
    else if (!onShow)
        OpenLocation(target);
    ShowPage(kPageBrowser);
}

void TFM_PlatForm::ReloadClick() {
    WaitCursor wait;
    // No image is kept by the cache, so every picture is read again.
    HTMLViewer1->SetImageCacheCount(0);
    Reload->setEnabled(false);
    const TPositionWord position = HTMLViewer1->Position();
    const std::string file = HTMLViewer1->ShownFile();
    try {
        HTMLViewer1->LoadFromFile(file);
        HTMLViewer1->SetPosition(position);
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
    Reload->setEnabled(!HTMLViewer1->ShownFile().empty());
    HTMLViewer1->update();
    if (MNU_ImgCache->isChecked()) HTMLViewer1->SetImageCacheCount(5);
}

void TFM_PlatForm::MNU_OpenClick() {
    FileDialogRequest request;
    request.filter = "HTML files|*.htm;*.html|HTX Files|*.htx|All Files|*.*";
    request.defaultExt = "htm";
    const std::string shown = HTMLViewer1->ShownFile();
    request.initialDir = shown.empty() ? OpenDialogDir : ExtractFilePath(shown);
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    if (!chosen) return;
    OpenDialogDir = ExtractFilePath(*chosen);
    OpenLocation(*chosen);
}

void TFM_PlatForm::ED_LocationKeyPress() {
    std::string text = ED_Location->text().toStdString();
    // What the bar shows opens as it would as a link: an anchor of the shown document,
    // a web address, the special texts, a "file:" URL or a file for its helper.
    if (text.compare(" ") < 0) return;
    const std::string upper = UpperAscii(text);
    if (text.front() == '#' || upper == "MERVO" || upper == "MERVO RESULTS") {
        OpenLocation(text);
        return;
    }
    if (IsWebAddress(text)) {
        Links_.OpenWebAddress(text);
        return;
    }
    text = FileUrlPath(text);
    std::string path = text;
    for (char &c : path)
        if (c == '\\') c = '/';
    std::string dir = ExtractFilePath(path);
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!dir.empty()) {
        // A relative location names a file below the directory it was typed in; after
        // the change it would name another one.
        if (path.front() != '/') text = ExpandFileName(path);
        std::error_code ec;
        std::filesystem::current_path(dir, ec);
        if (ec) {
            // A collection written on a case-blind system links "Sub/A.HTM" to the folder
            // "sub"; the file itself is found that way, and so is its folder.
            const std::string match = MatchIgnoringCase(dir);
            if (!match.empty()) std::filesystem::current_path(match, ec);
        }
        if (ec) {
            Dialogs().ShowMessage(MessageKind::Error,
                                  "Cannot change to directory " + dir + ": " + ec.message(),
                                  MessageButtons::Ok);
            return;
        }
    }
    using TOutcome = TLinkDispatcher::TOutcome;
    const TOutcome outcome = Links_.Dispatch(
        LocationTarget(text), [](const std::string &name) { return ExpandFileName(LocationFileName(name)); });
    // A file for the viewer, or one that does not exist: loading reports that.
    if (outcome == TOutcome::NotHandled || outcome == TOutcome::Missing) OpenLocation(text);
}

void TFM_PlatForm::cut1Click() {
    if (!ED_Location->hasSelectedText()) return;
    TheClipboard().SetText(ED_Location->selectedText().toStdString());
    ED_Location->del();
}

void TFM_PlatForm::Copy3Click() {
    if (ED_Location->hasSelectedText()) TheClipboard().SetText(ED_Location->selectedText().toStdString());
}

void TFM_PlatForm::Paste1Click() {
    ED_Location->insert(Q(TheClipboard().Text()));
}

void TFM_PlatForm::HTMLViewer1Processing(THTMLViewer &Sender, bool ProcessingOn) {
    (void)Sender;
    if (ProcessingOn) {
        // The window's own focus child, also while another program is active (an
        // automatic refresh runs while the activation is still arriving).
        FocusBeforeProcessing_ = focusWidget();
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Disabling the window took the focus away, and enabling it gives the focus to the
    // first control (the location bar): the control that had it gets it back.
    if (FocusBeforeProcessing_ && focusWidget() != FocusBeforeProcessing_) FocusBeforeProcessing_->setFocus();
    FocusBeforeProcessing_ = nullptr;
}

}  // namespace mervo
