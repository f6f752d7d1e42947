#pragma once
// The Bookmark menu of the main window: its bookmark items, Add Bookmark, the Bookmark
// Manager (which holds the bookmarks of the run) and the click of a bookmark item.
#include <QObject>
#include <functional>
#include <string>

#include "app/BookmarkFile.h"

class QAction;
class QMenu;
class QWidget;

namespace mervo {

class TFM_BMMgr;

class TBookmarkMenu : public QObject {
    Q_OBJECT

  public:
    // The menu and its fixed items, made with the window's other menus.
    struct TItems {
        QMenu *Menu = nullptr;
        QAction *Add = nullptr;
        QAction *Manager = nullptr;
        QAction *Separator = nullptr;  // before the bookmark items; shown once there are any
    };
    // What Add Bookmark reads from the window.
    struct TShownPage {
        std::string Location;  // the location bar's text
        TBookmark Bookmark;    // the shown file and its title
    };
    // Where a chosen bookmark came from: the menu, or the manager's Goto.
    enum class TChosenFrom { Menu, Manager };

    TBookmarkMenu(TItems Items, QWidget *Window);

    // Makes the manager window, which reads the bookmark file (once, at start-up).
    void Load(const std::string &BookmarkFilePath);
    // Rebuilds the menu's bookmark items from the manager's first ten bookmarks.
    void Generate();
    // The manager window (null before Load).
    TFM_BMMgr *Manager() const { return Manager_; }

    // Asked by Add Bookmark for the page to bookmark.
    std::function<TShownPage()> ShownPage;
    // A bookmark was chosen: open its target.
    std::function<void(const std::string &Target, TChosenFrom From)> OnChoose;

  private:
    void AddClick();
    void ManagerClick();
    void ItemClick(QAction *Item);
    // Appends a bookmark item whose tag is the bookmark's index in the manager.
    void AddItem(const std::string &Title, int Tag);

    TItems Items_;
    QWidget *Window_;
    std::string BookmarkFilePath_;
    TFM_BMMgr *Manager_ = nullptr;
};

}  // namespace mervo
