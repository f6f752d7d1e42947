/*
 * Adds a hit count and previous/next buttons to a status row, and ties them and three menu actions
 * to one viewer's hits. Until Connect sets a viewer, Update returns at once and the widgets stay
 * hidden. After that, every change of the viewer's hits and every SetInView call runs Update
 * again. Update recomputes the label text, the visibility of the three widgets and whether the
 * actions are enabled.
 */
#include "app/TSearchHits.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

namespace mervo {

TSearchHits::TSearchHits(QWidget *StatusBar, QBoxLayout *StatusRow) : QObject(StatusBar) {
    setObjectName("SearchHits");
    LB_Hits = new QLabel(StatusBar);
    LB_Hits->setObjectName("LB_Hits");
    BT_PrevHit = new QPushButton("<", StatusBar);
    BT_PrevHit->setObjectName("BT_PrevHit");
    BT_PrevHit->setToolTip("Previous hit (Ctrl+Shift+G)");
    BT_NextHit = new QPushButton(">", StatusBar);
    BT_NextHit->setObjectName("BT_NextHit");
    BT_NextHit->setToolTip("Next hit (Ctrl+G)");
    for (QPushButton *button : {BT_PrevHit, BT_NextHit}) {
        button->setFocusPolicy(Qt::NoFocus);
        // Both buttons get the same width: the advance of "<" plus 16 pixels of padding.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance("<") + 16);
    }
    StatusRow->addWidget(LB_Hits);
    StatusRow->addWidget(BT_PrevHit);
    StatusRow->addWidget(BT_NextHit);
    StatusRow->addSpacing(8);
    for (QWidget *w : std::initializer_list<QWidget *>{LB_Hits, BT_PrevHit, BT_NextHit}) w->setVisible(false);
}

void TSearchHits::Connect(THTMLViewer &Viewer, TActions Actions) {
    Viewer_ = &Viewer;
    Actions_ = Actions;
    connect(BT_NextHit, &QPushButton::clicked, this, [this] { Viewer_->NextHit(); });
    connect(BT_PrevHit, &QPushButton::clicked, this, [this] { Viewer_->PreviousHit(); });
    connect(Actions_.Next, &QAction::triggered, this, [this] { Viewer_->NextHit(); });
    connect(Actions_.Previous, &QAction::triggered, this, [this] { Viewer_->PreviousHit(); });
    connect(Actions_.Clear, &QAction::triggered, this, [this] { Viewer_->ClearHits(); });
    // Assigning OnHitsChange replaces any handler the viewer had, so only the latest TSearchHits
    // connected to a viewer follows it.
    Viewer.OnHitsChange = [this](THTMLViewer &) { Update(); };
    Update();
}

void TSearchHits::SetInView(bool InView) {
    InView_ = InView;
    Update();
}

void TSearchHits::Update() {
    if (!Viewer_) return;
    const int count = Viewer_->HitCount();
    const bool shown = count > 0;
    const int current = Viewer_->CurrentHit();
    // A current hit of 2 out of 17 reads "hit 3 of 17"; with no current hit (negative), only the
    // count shows, "1 hit" or "5 hits".
    if (current >= 0)
        LB_Hits->setText(QString("hit %1 of %2").arg(current + 1).arg(count));
    else
        LB_Hits->setText(count == 1 ? QString("1 hit") : QString("%1 hits").arg(count));
    for (QWidget *w : std::initializer_list<QWidget *>{LB_Hits, BT_PrevHit, BT_NextHit}) w->setVisible(shown);
    // The actions need both hits and the viewer's page in view, so Ctrl+G and Esc stay free for
    // the other page otherwise.
    for (QAction *a : {Actions_.Next, Actions_.Previous, Actions_.Clear}) a->setEnabled(shown && InView_);
}

THitWords TSearchHits::WordsForLinkFrom(const THTMLViewer &Viewer) const {
    // The results page is made from lines and has no file of its own.
    return ResultsOnView_ && Viewer.CurrentFile().empty() ? SearchWords_ : THitWords{};
}

}  // namespace mervo
