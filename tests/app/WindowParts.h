#pragma once
// The main window's controls as tests reach them: by the object names they carry, as
// a user's accessibility tools would, never through the window's own members.
// HTMLViewer1(w) is the browser viewer of w, MNU_Open(w) its Open item, and so on.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "app/TBrowserViewer.h"
#include "app/TDirButtonBar.h"
#include "app/TFM_BMMgr.h"
#include "app/TPanel.h"
#include "app/TSearchPage.h"

namespace mervo::test {

// True when Object belongs to a dialog inside Root (the bookmark manager, say), whose
// controls may carry the same names as the window's.
inline bool InDialogBelow(const QObject &Root, const QObject *Object) {
    for (const QObject *o = Object->parent(); o && o != &Root; o = o->parent())
        if (qobject_cast<const QDialog *>(o)) return true;
    return false;
}

// The one object of type T named Name among Root's own controls; throws (and so fails
// the test) when there is none or more than one.
template <class T>
T *Part(const QObject &Root, const QString &Name) {
    T *found = nullptr;
    for (T *candidate : Root.findChildren<T *>(Name)) {
        if (InDialogBelow(Root, candidate)) continue;
        if (found) throw std::logic_error("two controls named " + Name.toStdString());
        found = candidate;
    }
    if (!found) throw std::logic_error("no control named " + Name.toStdString());
    return found;
}

// Item I (0 to 9) of the History menu.
inline QAction *HistoryItem(const QObject &Window, int I) {
    return Part<QAction>(Window, QString("HistoryItem%1").arg(I));
}

// The bookmark manager window.
inline TFM_BMMgr *FM_BMMgr(const QObject &Window) {
    return Part<TFM_BMMgr>(Window, "FM_BMMgr");
}

// One finder per control: Name(window) gives the control of that name.
#define MERVO_WINDOW_PART(Type, Name, ObjectName) \
    inline Type *Name(const QObject &Window) {    \
        return Part<Type>(Window, ObjectName);    \
    }
MERVO_WINDOW_PART(TPanel, PA_ToolBar, "PA_ToolBar")
MERVO_WINDOW_PART(QToolButton, BT_Prev, "BT_Prev")
MERVO_WINDOW_PART(QToolButton, BT_Next, "BT_Next")
MERVO_WINDOW_PART(QToolButton, BT_Home, "BT_Home")
MERVO_WINDOW_PART(QToolButton, Reload, "Reload")
MERVO_WINDOW_PART(QToolButton, BT_Open, "BT_Open")
MERVO_WINDOW_PART(QToolButton, BT_Print, "BT_Print")
MERVO_WINDOW_PART(QToolButton, BT_Search, "BT_Search")
MERVO_WINDOW_PART(QToolButton, BT_Edit, "BT_Edit")
MERVO_WINDOW_PART(QToolButton, BT_EXIT, "BT_EXIT")
MERVO_WINDOW_PART(QStackedWidget, NB_MAIN, "NB_MAIN")
MERVO_WINDOW_PART(TPanel, PA_Location, "PA_Location")
MERVO_WINDOW_PART(QLabel, LB_Location, "LB_Location")
MERVO_WINDOW_PART(QLineEdit, ED_Location, "ED_Location")
MERVO_WINDOW_PART(QMenu, POP_Location, "POP_Location")
MERVO_WINDOW_PART(QAction, cut1, "cut1")
MERVO_WINDOW_PART(QAction, Copy3, "Copy3")
MERVO_WINDOW_PART(QAction, Paste1, "Paste1")
MERVO_WINDOW_PART(TDirButtonBar, PA_DIRBTN, "PA_DIRBTN")
MERVO_WINDOW_PART(QLineEdit, EDIT_Clipboard, "EDIT_Clipboard")
MERVO_WINDOW_PART(QWidget, PA_Viewer, "PA_Viewer")
MERVO_WINDOW_PART(TBrowserViewer, HTMLViewer1, "HTMLViewer1")
MERVO_WINDOW_PART(QMenu, PopupMenu1, "PopupMenu1")
MERVO_WINDOW_PART(QAction, POP_Back, "POP_Back")
MERVO_WINDOW_PART(QAction, POP_Forward, "POP_Forward")
MERVO_WINDOW_PART(QAction, Copy2, "Copy2")
MERVO_WINDOW_PART(QAction, POP_CopyLink, "POP_CopyLink")
MERVO_WINDOW_PART(TPanel, PA_URL, "PA_URL")
MERVO_WINDOW_PART(QPushButton, BT_Index, "BT_Index")
MERVO_WINDOW_PART(QPushButton, BT_FindText, "BT_FindText")
MERVO_WINDOW_PART(QTimer, Timer1, "Timer1")
MERVO_WINDOW_PART(TSearchPage, SearchPage, "PG_VUNO")
MERVO_WINDOW_PART(QMenu, MNU_File, "MNU_File")
MERVO_WINDOW_PART(QMenu, MNU_Find, "MNU_Find")
MERVO_WINDOW_PART(QMenu, MNU_BookMark, "MNU_BookMark")
MERVO_WINDOW_PART(QMenu, MNU_Option, "MNU_Option")
MERVO_WINDOW_PART(QMenu, HistoryMenuItem, "HistoryMenuItem")
MERVO_WINDOW_PART(QMenu, About1, "About1")
MERVO_WINDOW_PART(QAction, MNU_Open, "MNU_Open")
MERVO_WINDOW_PART(QAction, MNU_SAVE, "MNU_SAVE")
MERVO_WINDOW_PART(QAction, Refresh1, "Refresh1")
MERVO_WINDOW_PART(QAction, GoHome1, "GoHome1")
MERVO_WINDOW_PART(QAction, MNU_ExportASCII, "MNU_ExportASCII")
MERVO_WINDOW_PART(QAction, MNU_CloseFile, "MNU_CloseFile")
MERVO_WINDOW_PART(QAction, MNU_Print, "MNU_Print")
MERVO_WINDOW_PART(QAction, MNU_PrintSetup, "MNU_PrintSetup")
MERVO_WINDOW_PART(QAction, BAR_Print, "BAR_Print")
MERVO_WINDOW_PART(QAction, MNU_Exit, "MNU_Exit")
MERVO_WINDOW_PART(QAction, MNU_SrhToggle, "MNU_SrhToggle")
MERVO_WINDOW_PART(QAction, MNU_FindF2, "MNU_FindF2")
MERVO_WINDOW_PART(QAction, Copy1, "Copy1")
MERVO_WINDOW_PART(QAction, SelectAll1, "SelectAll1")
MERVO_WINDOW_PART(QAction, AddBookmark1, "AddBookmark1")
MERVO_WINDOW_PART(QAction, BookmarkManager1, "BookmarkManager1")
MERVO_WINDOW_PART(QAction, MNU_BMBAR, "MNU_BMBAR")
MERVO_WINDOW_PART(QAction, MNU_Home, "MNU_Home")
MERVO_WINDOW_PART(QAction, MNU_PATHLIST, "MNU_PATHLIST")
MERVO_WINDOW_PART(QAction, Fonts, "Fonts")
MERVO_WINDOW_PART(QAction, MNU_Helper, "MNU_Helper")
MERVO_WINDOW_PART(QAction, MNU_SrhDef, "MNU_SrhDef")
MERVO_WINDOW_PART(QAction, MNU_MenuBar, "MNU_MenuBar")
MERVO_WINDOW_PART(QAction, MNU_ViewToolBar, "MNU_ViewToolBar")
MERVO_WINDOW_PART(QAction, MNU_NextHit, "MNU_NextHit")
MERVO_WINDOW_PART(QAction, MNU_PrevHit, "MNU_PrevHit")
MERVO_WINDOW_PART(QAction, MNU_ClearHits, "MNU_ClearHits")
MERVO_WINDOW_PART(QAction, MNU_ShowLocation, "MNU_ShowLocation")
MERVO_WINDOW_PART(QAction, MNU_DirBtn, "MNU_DirBtn")
MERVO_WINDOW_PART(QAction, MNU_ShowURL, "MNU_ShowURL")
MERVO_WINDOW_PART(QAction, MNU_DisplayImg, "MNU_DisplayImg")
MERVO_WINDOW_PART(QAction, MNU_ImgCache, "MNU_ImgCache")
MERVO_WINDOW_PART(QAction, MNU_AutoRefresh, "MNU_AutoRefresh")
MERVO_WINDOW_PART(QAction, MNU_AutoSave, "MNU_AutoSave")
MERVO_WINDOW_PART(QAction, MNU_SaveOpt, "MNU_SaveOpt")
MERVO_WINDOW_PART(QAction, AboutItem, "AboutItem")
MERVO_WINDOW_PART(QLabel, LB_Hits, "LB_Hits")
MERVO_WINDOW_PART(QPushButton, BT_PrevHit, "BT_PrevHit")
MERVO_WINDOW_PART(QPushButton, BT_NextHit, "BT_NextHit")
#undef MERVO_WINDOW_PART

}  // namespace mervo::test
