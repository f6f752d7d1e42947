/*
 * Builds each form control as a hidden Qt widget on the host's surface and maps the WindowControl
 * calls onto whichever widget its kind created. QtWindowControl keeps the outermost widget in a
 * guarded pointer, plus one typed pointer for the one widget kind it holds. Each method acts
 * through whichever typed pointer is set and ignores the others, so a call that does not fit the
 * kind does nothing or returns an empty value. User clicks and Enter reach the form through the
 * OnClick and OnEnter callbacks. QtControlHost hands out these controls, each starting with the
 * application font.
 */
#include "platform/qt/QtFormControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "platform/qt/QtCanvas.h"

namespace mervo {

namespace {

// Passing the length explicitly means the conversion does not depend on a terminating zero and
// keeps any zero units inside the string.
QString Q(const std::u16string &S) {
    return QString::fromUtf16(S.data(), qsizetype(S.size()));
}

std::u16string U(const QString &S) {
    return S.toStdU16String();
}

class QtWindowControl final : public WindowControl {
  public:
    // Each kind makes its widget a child of Surface and sets Widget_. The button and check box
    // forward clicked, which Qt emits for user clicks but not for setChecked, so SetChecked raises
    // no OnClick.
    QtWindowControl(TControlKind Kind, QWidget *Surface, const FontSpec &Font) : Kind_(Kind), Font_(Font) {
        switch (Kind) {
            case TControlKind::Edit:
            case TControlKind::Password:
                MakeEdit(Surface);
                break;
            case TControlKind::Button:
                Button_ = new QPushButton(Surface);
                Widget_ = Button_;
                QObject::connect(Button_, &QPushButton::clicked, Button_, [this] { Click(); });
                break;
            case TControlKind::CheckBox:
                Check_ = new QCheckBox(Surface);
                Widget_ = Check_;
                QObject::connect(Check_, &QCheckBox::clicked, Check_, [this] { Click(); });
                break;
            case TControlKind::RadioButton:
                MakeRadio(Surface);
                break;
            case TControlKind::ListBox:
            case TControlKind::MultiListBox:
                MakeList(Surface);
                break;
            case TControlKind::DropDown:
                Combo_ = new QComboBox(Surface);
                Combo_->setEditable(false);
                Widget_ = Combo_;
                break;
            case TControlKind::Memo:
                Memo_ = new QPlainTextEdit(Surface);
                Memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
                Memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                Memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                Widget_ = Memo_;
                break;
        }
        // Every control starts hidden until SetVisible(true).
        Widget_->hide();
        // Qt may delete the widget with its parent first: then this control stays inert.
        QObject::connect(Widget_, &QObject::destroyed, [this] { ForgetWidgets(); });
    }
    // If the parent has already deleted the widget, the QPointer is null and this deletes nothing.
    // For a radio button, deleting the panel also deletes the button inside it.
    ~QtWindowControl() override { delete Widget_.data(); }
    QtWindowControl(const QtWindowControl &) = delete;
    QtWindowControl &operator=(const QtWindowControl &) = delete;

    TControlKind Kind() const override { return Kind_; }
    // Turns Qt's left, top, width and height into right and bottom edges: a 40-by-20 widget at
    // (10,5) gives (10,5,50,25).
    TRect Bounds() const override {
        if (!Widget_) return {};
        const QRect g = Widget_->geometry();
        return TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    void MoveTo(std::int32_t Left, std::int32_t Top) override {
        if (Widget_ && Widget_->pos() != QPoint(Left, Top)) Widget_->move(Left, Top);
    }
    void SetSize(std::int32_t Width, std::int32_t Height) override {
        // Negative sizes are clamped to zero.
        if (Widget_) Widget_->resize(std::max(0, Width), std::max(0, Height));
    }
    // Width and Height give the inside, and FrameExtent is added on. With a 1-pixel list frame,
    // 100 by 80 becomes 102 by 82. A negative Height takes the size-hint height as the whole outer
    // height, with no frame added.
    void SetClientSize(std::int32_t Width, std::int32_t Height) override {
        if (!Widget_) return;
        const QSize frame = FrameExtent();
        const std::int32_t h = Height >= 0 ? Height + frame.height() : NaturalHeight();
        Widget_->resize(std::max(0, Width) + frame.width(), std::max(0, h));
    }
    void SetVisible(bool Visible) override {
        if (Widget_) Widget_->setVisible(Visible);
    }
    bool Visible() const override { return Widget_ && !Widget_->isHidden(); }
    void SetFont(const FontSpec &Font) override {
        Font_ = Font;
        if (Widget_) Widget_->setFont(ToQFont(Font));
        if (Radio_) Radio_->setFont(ToQFont(Font));
    }
    FontSpec Font() const override { return Font_; }

    // Only edits, buttons and memos carry text here. Other kinds ignore SetText, and Text returns
    // an empty string for them.
    void SetText(const std::u16string &Text) override {
        if (Edit_) Edit_->setText(Q(Text));
        if (Button_) Button_->setText(Q(Text));
        if (Memo_) Memo_->setPlainText(Q(Text));
    }
    std::u16string Text() const override {
        if (Edit_) return U(Edit_->text());
        if (Button_) return U(Button_->text());
        if (Memo_) return U(Memo_->toPlainText());
        return {};
    }
    void SetMaxLength(std::int32_t Count) override {
        // Zero or a negative count falls back to 32767, QLineEdit's own default maximum.
        if (Edit_) Edit_->setMaxLength(Count > 0 ? Count : 32767);
    }
    void CaretToStart() override {
        if (!Memo_) return;
        QTextCursor cursor = Memo_->textCursor();
        cursor.movePosition(QTextCursor::Start);
        Memo_->setTextCursor(cursor);
    }

    void SetChecked(bool Checked) override {
        if (Check_) Check_->setChecked(Checked);
        if (Radio_) Radio_->setChecked(Checked);
    }
    bool Checked() const override {
        if (Check_) return Check_->isChecked();
        if (Radio_) return Radio_->isChecked();
        return false;
    }

    // Refills the items from scratch and leaves nothing current: a list clears its selection, and
    // a drop-down's index -1 shows an empty box.
    void SetItems(const std::vector<std::u16string> &Items) override {
        if (List_) {
            List_->clear();
            for (const std::u16string &item : Items) List_->addItem(Q(item));
            List_->setCurrentRow(-1, QItemSelectionModel::Clear);
        }
        if (Combo_) {
            Combo_->clear();
            for (const std::u16string &item : Items) Combo_->addItem(Q(item));
            Combo_->setCurrentIndex(-1);
        }
    }
    std::int32_t ItemCount() const override {
        if (List_) return List_->count();
        if (Combo_) return Combo_->count();
        return 0;
    }
    std::u16string Item(std::int32_t Index) const override {
        // An out-of-range index returns an empty string before any item pointer is taken.
        if (Index < 0 || Index >= ItemCount()) return {};
        if (List_) return U(List_->item(Index)->text());
        if (Combo_) return U(Combo_->itemText(Index));
        return {};
    }
    void SetCurrentItem(std::int32_t Index) override {
        // An index past the end becomes -1, meaning no current item.
        if (Index >= ItemCount()) Index = -1;
        // In a multiple-selection list the current item is only the focus.
        if (List_)
            List_->setCurrentRow(Index, Kind_ == TControlKind::MultiListBox
                                            ? QItemSelectionModel::NoUpdate
                                            : QItemSelectionModel::ClearAndSelect);
        if (Combo_) Combo_->setCurrentIndex(Index);
    }
    std::int32_t CurrentItem() const override {
        if (List_) return List_->currentRow();
        if (Combo_) return Combo_->currentIndex();
        return -1;
    }
    void SetItemSelected(std::int32_t Index, bool Selected) override {
        if (List_ && Index >= 0 && Index < List_->count()) List_->item(Index)->setSelected(Selected);
    }
    // Runs form only from ascending neighbours: 2,3,4,7 gives the ranges 2–4 and 7–7. A run is
    // dropped whole when its first index is negative or its last is past the end.
    void SelectItems(const std::vector<std::int32_t> &Indexes) override {
        if (!List_) return;
        // One selection of the runs of neighbouring items, handed over at once.
        QItemSelection selection;
        QAbstractItemModel *model = List_->model();
        for (std::size_t i = 0; i < Indexes.size();) {
            std::size_t end = i + 1;
            while (end < Indexes.size() && Indexes[end] == Indexes[end - 1] + 1) ++end;
            if (Indexes[i] >= 0 && Indexes[end - 1] < List_->count())
                selection.select(model->index(Indexes[i], 0), model->index(Indexes[end - 1], 0));
            i = end;
        }
        // Select adds to the existing selection; nothing is cleared first.
        List_->selectionModel()->select(selection, QItemSelectionModel::Select);
    }
    bool ItemSelected(std::int32_t Index) const override {
        if (List_ && Index >= 0 && Index < List_->count()) return List_->item(Index)->isSelected();
        // For a drop-down, the current item counts as its one selected item.
        if (Combo_) return Combo_->currentIndex() == Index;
        return false;
    }
    void ScrollToTop() override {
        if (List_) List_->scrollToTop();
    }

  private:
    void MakeEdit(QWidget *Surface) {
        Edit_ = new QLineEdit(Surface);
        if (Kind_ == TControlKind::Password) {
            Edit_->setEchoMode(QLineEdit::Password);
            // Every typed character shows as "*".
            Edit_->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
        }
        Widget_ = Edit_;
        // Enter in an edit raises OnEnter, not OnClick.
        QObject::connect(Edit_, &QLineEdit::returnPressed, Edit_, [this] {
            if (OnEnter) OnEnter();
        });
    }
    void MakeRadio(QWidget *Surface) {
        // A panel in the surface's colour holding one radio button.
        auto *panel = new QWidget(Surface);
        // Zero margins make the button fill the panel, so the panel's geometry stands for the
        // button's.
        auto *layout = new QHBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        Radio_ = new QRadioButton(panel);
        layout->addWidget(Radio_);
        // Widget_ is the panel, so moving, sizing, showing and deleting act on the panel and carry
        // the button with it.
        Widget_ = panel;
        // A click always ticks (a lone exclusive button would untick itself otherwise).
        QObject::connect(Radio_, &QRadioButton::clicked, Radio_, [this] {
            Radio_->setChecked(true);
            Click();
        });
    }
    void MakeList(QWidget *Surface) {
        List_ = new QListWidget(Surface);
        // A multiple-selection list allows extended selection; every other list allows a single
        // selected row.
        List_->setSelectionMode(Kind_ == TControlKind::MultiListBox ? QAbstractItemView::ExtendedSelection
                                                                    : QAbstractItemView::SingleSelection);
        Widget_ = List_;
    }
    void Click() {
        if (OnClick) OnClick();
    }
    // Runs when the outer widget is destroyed. The typed pointers are raw, so they are cleared
    // here, while Widget_ turns null by itself as a QPointer. Every method then finds nothing to
    // act on.
    void ForgetWidgets() {
        Edit_ = nullptr;
        Button_ = nullptr;
        Check_ = nullptr;
        Radio_ = nullptr;
        List_ = nullptr;
        Combo_ = nullptr;
        Memo_ = nullptr;
    }
    // What the frame and scroll bars add to the inside.
    QSize FrameExtent() const {
        // A frame counts on both sides, so a list gains twice its frame width in each direction.
        if (List_) return QSize(2 * List_->frameWidth(), 2 * List_->frameWidth());
        // A memo's scroll bars are always on, so their hinted thickness is always part of its
        // outer size.
        if (Memo_) {
            const int f = 2 * Memo_->frameWidth();
            return QSize(f + Memo_->verticalScrollBar()->sizeHint().width(),
                         f + Memo_->horizontalScrollBar()->sizeHint().height());
        }
        if (Combo_) return QSize(4, 4);
        return QSize(0, 0);
    }
    // The size hint's height, or 0 once the widget is gone.
    std::int32_t NaturalHeight() const { return Widget_ ? Widget_->sizeHint().height() : 0; }

    TControlKind Kind_;
    // Outermost widget; it turns null when Qt deletes it. Exactly one typed pointer below is set
    // for each kind; for a radio button, that pointer is the button inside the panel.
    QPointer<QWidget> Widget_;
    QLineEdit *Edit_ = nullptr;
    QPushButton *Button_ = nullptr;
    QCheckBox *Check_ = nullptr;
    QRadioButton *Radio_ = nullptr;
    QListWidget *List_ = nullptr;
    QComboBox *Combo_ = nullptr;
    QPlainTextEdit *Memo_ = nullptr;
    // The last font given, which Font returns even after the widget is gone.
    FontSpec Font_;
};

}  // namespace

// Surface_ is guarded, so MakeControl passes a null parent once the surface has been deleted.
QtControlHost::QtControlHost(QWidget *Surface) : Surface_(Surface) {}

std::unique_ptr<WindowControl> QtControlHost::MakeControl(TControlKind Kind) {
    return std::make_unique<QtWindowControl>(Kind, Surface_.data(), SystemFont());
}

FontSpec QtControlHost::SystemFont() const {
    const QFont font = QApplication::font();
    FontSpec fontSpec;
    fontSpec.Name = font.family().toStdU16String();
    // A font set in pixels reports pointSize -1; a 9-point size is used then.
    fontSpec.Size = font.pointSize() > 0 ? font.pointSize() : 9;
    return fontSpec;
}

}  // namespace mervo
