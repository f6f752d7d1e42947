// The viewer's history as the main window shows it: the back and forward buttons, the
// ten items of the History menu, the window caption, and the commands that move in it.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <exception>

#include "app/TBrowserViewer.h"
#include "app/TFM_PlatForm.h"

namespace mervo {

namespace {

// A file name as a menu caption: "&" would mark a mnemonic.
QString MenuCaption(const std::string &text) {
    QString caption = QString::fromStdString(text);
    caption.replace('&', "&&");
    return caption;
}

}  // namespace

void TFM_PlatForm::HTMLViewer1HistoryChange(THTMLViewer &Sender) {
    const std::vector<THistoryEntry> &history = Sender.HistoryEntries();
    const int count = int(history.size());
    const int index = Sender.HistoryIndex();
    // Entry 0 is the newest; "Prev" goes to older entries.
    BT_Next->setEnabled(index > 0);
    BT_Prev->setEnabled(index < count - 1);
    HistoryMenuItem->menuAction()->setVisible(count >= 1 && MNU_MenuBar->isChecked());
    for (int i = 0; i < int(HistoryItems.size()); ++i) {
        QAction *item = HistoryItems[std::size_t(i)];
        if (!item) continue;
        if (i < count) {
            item->setText(MenuCaption(history[std::size_t(i)].File));
            item->setVisible(true);
            item->setChecked(i == index);
        } else {
            item->setVisible(false);
        }
    }
    UpdateMenuBarVisibility();
    ShowDocumentCaption();
    SetStatusText("");  // another page is shown: the link under the mouse is gone
}

void TFM_PlatForm::HistoryClick(QAction *Sender) {
    const int tag = Sender->data().toInt();
    try {
        HTMLViewer1->SetHistoryIndex(tag);
    } catch (const std::exception &error) {
        ShowFileError(error);
    }
    const std::vector<THistoryEntry> &history = HTMLViewer1->HistoryEntries();
    if (tag >= 0 && tag < int(history.size()))
        ED_Location->setText(QString::fromStdString(history[std::size_t(tag)].File));
    // A checkable item ticks itself when clicked; the history decides the tick.
    HTMLViewer1HistoryChange(*HTMLViewer1);
}

void TFM_PlatForm::BT_PrevClick(QObject *Sender) {
    THTMLViewer &viewer = *HTMLViewer1;
    const bool back = Sender == BT_Prev || Sender == POP_Back;
    if (back) {
        const int oldest = int(viewer.HistoryEntries().size()) - 1;
        try {
            if (!HTMLViewer1->ShownFile().empty()) {
                viewer.SetHistoryIndex(viewer.HistoryIndex() + 1);
            } else {
                // Nothing is shown (the document was closed, or a page made from lines is
                // on show): show the current entry again by way of the oldest one.
                const int keep = viewer.HistoryIndex();
                viewer.SetHistoryIndex(oldest);
                viewer.SetHistoryIndex(keep);
            }
        } catch (const std::exception &) {
            try {
                viewer.SetHistoryIndex(oldest);
            } catch (const std::exception &) {
            }
        }
    } else {
        try {
            viewer.SetHistoryIndex(viewer.HistoryIndex() - 1);
        } catch (const std::exception &error) {
            ShowFileError(error);
        }
    }
    const std::vector<THistoryEntry> &history = viewer.HistoryEntries();
    const int index = viewer.HistoryIndex();
    if (index >= 0 && index < int(history.size()))
        ED_Location->setText(QString::fromStdString(history[std::size_t(index)].File));
}

void TFM_PlatForm::PopupMenu1Popup() {
    POP_Back->setEnabled(BT_Prev->isEnabled());
    POP_Forward->setEnabled(BT_Next->isEnabled());
}

}  // namespace mervo
