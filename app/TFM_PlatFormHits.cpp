// The places of the searched words in a document opened from a results page: the count
// and two buttons in the status bar while the document has hits, Ctrl+G and Ctrl+Shift+G
// to go from hit to hit, Esc to remove the marks.
#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"
#include "app/TPanel.h"

namespace mervo {

void TFM_PlatForm::BuildHitControls(QBoxLayout *StatusRow) {
    LB_Hits = new QLabel(PA_URL);
    LB_Hits->setObjectName("LB_Hits");
    BT_PrevHit = new QPushButton("<", PA_URL);
    BT_PrevHit->setObjectName("BT_PrevHit");
    BT_PrevHit->setToolTip("Previous hit (Ctrl+Shift+G)");
    BT_NextHit = new QPushButton(">", PA_URL);
    BT_NextHit->setObjectName("BT_NextHit");
    BT_NextHit->setToolTip("Next hit (Ctrl+G)");
    for (QPushButton *button : {BT_PrevHit, BT_NextHit}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance("<") + 16);
    }
    StatusRow->addWidget(LB_Hits);
    StatusRow->addWidget(BT_PrevHit);
    StatusRow->addWidget(BT_NextHit);
    StatusRow->addSpacing(8);
    for (QWidget *w : {static_cast<QWidget *>(LB_Hits), static_cast<QWidget *>(BT_PrevHit),
                       static_cast<QWidget *>(BT_NextHit)})
        w->setVisible(false);
}

void TFM_PlatForm::ConnectHitCommands() {
    connect(BT_NextHit, &QPushButton::clicked, this, [this] { BT_NextHitClick(); });
    connect(BT_PrevHit, &QPushButton::clicked, this, [this] { BT_PrevHitClick(); });
    connect(MNU_NextHit, &QAction::triggered, this, [this] { BT_NextHitClick(); });
    connect(MNU_PrevHit, &QAction::triggered, this, [this] { BT_PrevHitClick(); });
    connect(MNU_ClearHits, &QAction::triggered, this, [this] { ClearHitsClick(); });
    HTMLViewer1HitsChange();
}

void TFM_PlatForm::HTMLViewer1HitsChange() {
    const int count = HTMLViewer1->HitCount();
    const bool shown = count > 0;
    // The keys work only where the hits are seen; Esc is free for the search page's STOP.
    const bool keys = shown && NB_MAIN->currentIndex() == kPageBrowser;
    const int current = HTMLViewer1->CurrentHit();
    LB_Hits->setText(current >= 0 ? QString("hit %1 of %2").arg(current + 1).arg(count)
                                  : QString(count == 1 ? "1 hit" : "%1 hits").arg(count));
    for (QWidget *w : {static_cast<QWidget *>(LB_Hits), static_cast<QWidget *>(BT_PrevHit),
                       static_cast<QWidget *>(BT_NextHit)})
        w->setVisible(shown);
    for (QAction *a : {MNU_NextHit, MNU_PrevHit, MNU_ClearHits}) a->setEnabled(keys);
}

void TFM_PlatForm::BT_NextHitClick() {
    HTMLViewer1->NextHit();
}

void TFM_PlatForm::BT_PrevHitClick() {
    HTMLViewer1->PreviousHit();
}

void TFM_PlatForm::ClearHitsClick() {
    HTMLViewer1->ClearHits();
}

}  // namespace mervo
