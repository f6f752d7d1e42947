#include "app/TBookmarkMenu.h"

#include <QAction>
#include <QMenu>
#include <exception>

#include "app/TFM_BMMgr.h"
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

TBookmarkMenu::TBookmarkMenu(TItems Items, QWidget *Window)
    : QObject(Window), Items_(Items), Window_(Window) {
    setObjectName("BookmarkMenu");
    connect(Items_.Add, &QAction::triggered, this, [this] { AddClick(); });
    connect(Items_.Manager, &QAction::triggered, this, [this] { ManagerClick(); });
}

void TBookmarkMenu::Load(const std::string &BookmarkFilePath) {
    BookmarkFilePath_ = BookmarkFilePath;
    delete Manager_;
    Manager_ = new TFM_BMMgr(BookmarkFilePath_, Window_);
}

void TBookmarkMenu::AddItem(const std::string &Title, int Tag) {
    QAction *item = Items_.Menu->addAction(MenuCaption(Title));
    item->setData(Tag);
    connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
}

void TBookmarkMenu::Generate() {
    const QList<QAction *> items = Items_.Menu->actions();
    for (qsizetype i = items.size() - 1; i >= kFixedBookmarkItems; --i) {
        Items_.Menu->removeAction(items[i]);
        items[i]->deleteLater();  // the item may be the one whose click is running
    }
    if (!Manager_ || Manager_->Count() == 0) return;
    Items_.Separator->setVisible(true);
    for (int i = 0; i < Manager_->Count() && i < kMenuBookmarks; ++i) AddItem(Manager_->Bookmark(i).Title, i);
}

void TBookmarkMenu::AddClick() {
    if (!Manager_ || !ShownPage) return;
    const TShownPage page = ShownPage();
    if (UpperAscii(page.Location) == "MERVO RESULTS") {
        Dialogs().ShowMessage(MessageKind::Confirmation,
                              "Please save your search results first before bookmarking", MessageButtons::Ok);
        return;
    }
    // The line goes to the file first: when it cannot be written, no menu item or entry
    // claims a bookmark that would be gone at the next start.
    try {
        AppendBookmark(BookmarkFilePath_, page.Bookmark);
    } catch (const std::exception &error) {
        Dialogs().ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
        return;
    }
    Items_.Separator->setVisible(true);
    // Beyond ten items too, until the menu is next rebuilt.
    AddItem(page.Bookmark.Title, Manager_->Count());
    Manager_->AddEntry(page.Bookmark);
}

void TBookmarkMenu::ManagerClick() {
    if (!Manager_) return;
    const int result = Manager_->exec();
    Generate();
    const int go = Manager_->GoIndex();
    if (result != TFM_BMMgr::kGoResult || go < 0 || go >= Manager_->Count()) return;
    if (OnChoose) OnChoose(Manager_->BookmarkTargets[std::size_t(go)], TChosenFrom::Manager);
}

void TBookmarkMenu::ItemClick(QAction *Item) {
    const int index = Item->data().toInt();
    if (!Manager_ || index < 0 || index >= Manager_->Count()) return;
    if (OnChoose) OnChoose(Manager_->BookmarkTargets[std::size_t(index)], TChosenFrom::Menu);
}

}  // namespace mervo
