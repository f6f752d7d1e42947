#pragma once
// The searched words in a document opened from a results page: the count and two
// buttons in the status bar while the shown document has hits, Ctrl+G and Ctrl+Shift+G
// to go from hit to hit, Esc to remove the marks, and the words of the last search that
// a document opened from its results page marks.
#include <QObject>

#include "html/viewer/THTMLViewer.h"

class QAction;
class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace mervo {

class TSearchHits : public QObject {
    Q_OBJECT

  public:
    // The three menu items of the hits; their keys work only while the hits are seen.
    struct TActions {
        QAction *Next = nullptr;
        QAction *Previous = nullptr;
        QAction *Clear = nullptr;
    };

    // Adds the count (LB_Hits) and the buttons (BT_PrevHit, BT_NextHit) to StatusRow, a
    // layout of StatusBar; they stay hidden until a document with hits is shown.
    TSearchHits(QWidget *StatusBar, QBoxLayout *StatusRow);

    // Follows the hits of Viewer and lets the buttons and Actions move through them.
    void Connect(THTMLViewer &Viewer, TActions Actions);

    // Whether the viewer's page is the shown one: the keys work only there (Esc is free
    // for the search page's STOP otherwise).
    void SetInView(bool InView);

    // The words of the search whose results page is (or was) shown.
    void SetSearchWords(THitWords Words) { SearchWords_ = std::move(Words); }
    // The results page is on view: a document opened from it marks the searched words.
    void SetResultsOnView(bool OnView) { ResultsOnView_ = OnView; }
    // The words a document opened by a link of Viewer marks: the search's words when
    // the link is on the results page, none otherwise.
    THitWords WordsForLinkFrom(const THTMLViewer &Viewer) const;

  private:
    // Shows the count and buttons while the viewer's document has hits.
    void Update();

    QLabel *LB_Hits = nullptr;  // "hit 3 of 17"
    QPushButton *BT_PrevHit = nullptr, *BT_NextHit = nullptr;
    THTMLViewer *Viewer_ = nullptr;
    TActions Actions_;
    THitWords SearchWords_;
    bool ResultsOnView_ = false;
    bool InView_ = true;
};

}  // namespace mervo
