// Bookmarks on the main window: the bookmark items of the Bookmark menu, Add Bookmark,
// the Bookmark Manager and the click of a bookmark item.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/BookmarkFile.h"
#include "app/LinkTarget.h"
#include "app/TBrowserViewer.h"
#include "app/TFM_BMMgr.h"
#include "app/TFM_PlatForm.h"
#include "platform/DialogService.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// The fixed items before the bookmarks: Add Bookmark, Bookmark Manager, the separator.
constexpr int kFixedBookmarkItems = 3;
constexpr int kMenuBookmarks = 10;

// A title as a menu caption: "&" would mark the next letter as the item's key.
QString MenuCaption(const std::string &title) {
    return QString::fromStdString(title).replace('&', "&&");
}

}  // namespace

QAction *TFM_PlatForm::AddBookmarkItem(const std::string &Title, int Tag) {
    QAction *item = MNU_BookMark->addAction(MenuCaption(Title));
    item->setData(Tag);
    connect(item, &QAction::triggered, this, [this, item] { BookMarkClick(item); });
    return item;
}

void TFM_PlatForm::GenerateBMList() {
    const QList<QAction *> items = MNU_BookMark->actions();
    for (qsizetype i = items.size() - 1; i >= kFixedBookmarkItems; --i) {
        MNU_BookMark->removeAction(items[i]);
        items[i]->deleteLater();  // the item may be the one whose click is running
    }
    if (!FM_BMMgr || FM_BMMgr->Count() == 0) return;
    MNU_BMBAR->setVisible(true);
    for (int i = 0; i < FM_BMMgr->Count() && i < kMenuBookmarks; ++i)
        AddBookmarkItem(FM_BMMgr->Bookmark(i).Title, i);
}

void TFM_PlatForm::AddBookmark1Click() {
    if (UpperAscii(ED_Location->text().toStdString()) == "MERVO RESULTS") {
        Dialogs().ShowMessage(MessageKind::Confirmation,
                              "Please save your search results first before bookmarking", MessageButtons::Ok);
        return;
    }
    const TBookmark bookmark{HTMLViewer1->ShownFile(), HTMLViewer1->DocumentTitle()};
    // The line goes to the file first: when it cannot be written, no menu item or entry
    // claims a bookmark that would be gone at the next start.
    try {
        AppendBookmark(BookmarkFilePath, bookmark);
    } catch (const std::exception &error) {
        ShowFileError(error);
        return;
    }
    MNU_BMBAR->setVisible(true);
    // Beyond ten items too, until the menu is next rebuilt.
    AddBookmarkItem(bookmark.Title, FM_BMMgr->Count());
    FM_BMMgr->AddEntry(bookmark);
}

void TFM_PlatForm::BookmarkManager1Click() {
    const int result = FM_BMMgr->exec();
    GenerateBMList();
    const int go = FM_BMMgr->GoIndex();
    if (result != TFM_BMMgr::kGoResult || go < 0 || go >= FM_BMMgr->Count()) return;
    // The window takes the activation back from the manager only after this returns, and
    // its activation routine opens the start page again: run it now, before the bookmark
    // opens, so the bookmark is what stays on show.
    if (BackFromProgramWindow_) {
        BackFromProgramWindow_ = false;
        FormActivate();
    }
    OpenLocation(FM_BMMgr->BookmarkTargets[std::size_t(go)]);
}

void TFM_PlatForm::BookMarkClick(QAction *Sender) {
    const int index = Sender->data().toInt();
    if (index < 0 || index >= FM_BMMgr->Count()) return;
    std::error_code ec;
    std::filesystem::current_path(ProgramDirectory, ec);
    OpenLocation(FM_BMMgr->BookmarkTargets[std::size_t(index)]);
}

}  // namespace mervo
