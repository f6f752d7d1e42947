#pragma once
// TFM_BMMgr: the bookmark manager window. It holds the bookmarks of the run in two
// parallel lists, the titles in the list box List_BMS and the locations in
// BookmarkTargets, made from the bookmark file when the window is made. It lives for the
// whole run and is shown modally; only Done writes the file.
#include <QDialog>
#include <string>
#include <vector>

#include "app/BookmarkFile.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

namespace mervo {

class TFM_BMMgr : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDesignWidth = 435;
    static constexpr int kDesignHeight = 352;
    // The result of a close by Goto (or a double-click in the list); Done gives
    // Accepted, the close box Rejected.
    static constexpr int kGoResult = 2;

    // Reads the bookmark file; a file that cannot be read is reported and gives none.
    explicit TFM_BMMgr(std::string BookmarkFilePath, QWidget *Parent = nullptr);

    int Count() const;
    TBookmark Bookmark(int Index) const;
    std::vector<TBookmark> Bookmarks() const;
    // Appends an entry to both lists.
    void AddEntry(const TBookmark &Bookmark);
    // The entry chosen with Goto at the last close, or -1.
    int GoIndex() const { return GoIndex_; }

    // Handlers. Up and Down share one, told apart by the sender.
    void BT_UpClick(QObject *Sender);
    void BT_AddClick();
    void BT_EditClick();
    void BT_DeleteClick();
    void BT_GoClick();
    void BT_OKClick();

    const std::string BookmarkFilePath;
    std::vector<std::string> BookmarkTargets;

    QLabel *LB_BookMarks = nullptr;
    QListWidget *List_BMS = nullptr;
    QToolButton *BT_Up = nullptr, *BT_Down = nullptr;
    QPushButton *BT_Add = nullptr, *BT_Delete = nullptr, *BT_Edit = nullptr, *BT_Go = nullptr,
                *BT_OK = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *POP_Add = nullptr, *POP_Delete = nullptr, *POP_Edit = nullptr;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void BuildControls();
    void Connect();
    // The selected entry, or -1.
    int SelectedRow() const;
    void Select(int Row);
    void SwapEntries(int A, int B);

    int GoIndex_ = -1;
};

}  // namespace mervo
