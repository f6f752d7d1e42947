/*
 * Connects the program's dialog service to Qt's standard dialogs for messages, opening and saving
 * files, choosing a directory, a colour or a font, printing and page setup, and adds a find dialog
 * of its own. Each modal request builds its dialog on the stack, parents it to the active window
 * and tags it with MarkAsCommonDialog. It then runs exec and turns an accepted result into the
 * service's types, giving nullopt or Cancel when the user backs out. Print and PrinterSetup share
 * one QPrinter, so settings chosen in either carry over to the other. The find dialog is modeless;
 * it is made on the first ShowFind and reused after that.
 */
#include "platform/qt/QtDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervo {

namespace {

QWidget *DialogParent() {
    // With no active window this is nullptr and the dialog opens as a top-level window.
    return QApplication::activeWindow();
}

// Conversion between std::string and QString is UTF-8 in both directions.
QString Q(const std::string &s) {
    return QString::fromStdString(s);
}
std::string S(const QString &s) {
    return s.toStdString();
}

TColor FromQColor(const QColor &c) {
    // Alpha is dropped; only the red, green and blue channels reach TColor.
    return RGBColor(c.red(), c.green(), c.blue());
}

QColor ToQColorForDialog(TColor color) {
    if (!IsSystemColor(color)) return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    // The chooser only needs a starting point; the text colours start dark, the rest light.
    const QPalette pal = QApplication::palette();
    switch (color) {
        case clWindowText:
        case clBtnText:
        case clMenuText:
        case clCaptionText:
        case clInactiveCaptionText:
            return pal.color(QPalette::ButtonText);
        case clHighlight:
            return pal.color(QPalette::Highlight);
        case clHighlightText:
            return pal.color(QPalette::HighlightedText);
        case clWindow:
            return pal.color(QPalette::Base);
        case clGrayText:
            return pal.color(QPalette::Disabled, QPalette::Text);
        default:
            return pal.color(QPalette::Button);
    }
}

std::optional<std::string> RunFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(DialogParent(), Q(request.title));
    MarkAsCommonDialog(&dialog);
    dialog.setAcceptMode(mode);
    // Open accepts only a file that already exists; save accepts any name, including a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The caller asks about overwriting itself, with its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The filter uses the program's "description|masks|description|masks" form and is rewritten by
    // QtFileFilter.
    if (!request.filter.empty()) dialog.setNameFilter(QtFileFilter(request.filter));
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Q(request.defaultExt));
    if (!request.initialDir.empty()) dialog.setDirectory(Q(request.initialDir));
    if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
    // Cancelling, or accepting with nothing selected, gives nullopt; otherwise only the first
    // selected path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().first());
}

}  // namespace

// A small modeless dialog with the text field, the match-case box and find-next; it is
// hidden, not destroyed, when closed, so it keeps its text and options.
class QtFindDialog final : public QDialog {
  public:
    // Find Next is the default button, so Enter in the text field also searches. Each click passes
    // the current text and match-case state to the handler and leaves the dialog open.
    explicit QtFindDialog(QWidget *parent) : QDialog(parent) {
        setObjectName("FindDialog");
        setWindowTitle("Find");
        MarkAsCommonDialog(this);
        Text_ = new QLineEdit(this);
        MatchCase_ = new QCheckBox("Match &case", this);
        auto *findNext = new QPushButton("&Find Next", this);
        auto *cancel = new QPushButton("Cancel", this);
        findNext->setDefault(true);
        auto *label = new QLabel("Fi&nd what:", this);
        label->setBuddy(Text_);
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(Text_);
        row->addWidget(findNext);
        auto *row2 = new QHBoxLayout;
        row2->addWidget(MatchCase_);
        row2->addStretch();
        row2->addWidget(cancel);
        auto *box = new QVBoxLayout(this);
        box->addLayout(row);
        box->addLayout(row2);
        connect(findNext, &QPushButton::clicked, this, [this] {
            if (Handler_) Handler_(S(Text_->text()), MatchCase_->isChecked());
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    }
    // An empty initial text leaves both the field and the match-case box as the user last left
    // them; the handler is always replaced, so clicks reach only the latest caller.
    void Prepare(const FindRequest &initial, FindNextHandler handler) {
        if (!initial.text.empty()) {
            Text_->setText(Q(initial.text));
            MatchCase_->setChecked(initial.matchCase);
        }
        Handler_ = std::move(handler);
    }

  private:
    QLineEdit *Text_;
    QCheckBox *MatchCase_;
    FindNextHandler Handler_;
};

void MarkAsCommonDialog(QWidget *dialog) {
    // Sets the dynamic property kCommonDialogProperty to true on the widget. Every dialog in this
    // file is tagged this way before it is shown.
    dialog->setProperty(kCommonDialogProperty, true);
}

// Pairs of description and masks become Qt's "Description (masks)" entries joined by ";;". For
// example, "Text|*.txt;*.doc|All|*.*" becomes "Text (*.txt *.TXT *.doc *.DOC);;All (*)". A
// trailing description with no masks is dropped.
QString QtFileFilter(const std::string &filter) {
    const QStringList parts = Q(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (const QString &m : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            QString mask = m.trimmed();
            // "*.*" would need a dot in the name, so it becomes "*" to list every file.
            if (mask == "*.*") mask = "*";
            // Adding all-lower and all-upper forms of each mask lets it match extensions written
            // in either case; duplicate forms are skipped.
            for (const QString &v : {mask, mask.toLower(), mask.toUpper()})
                if (!masks.contains(v)) masks << v;
        }
        filters << parts[i] + " (" + masks.join(' ') + ")";
    }
    return filters.join(";;");
}

QPrinter &SharedPrinter() {
    // Made on first use (it needs the application object) and kept for the whole run.
    static QPrinter *printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QtDialogService::QtDialogService() = default;

QtDialogService::~QtDialogService() {
    // Deleting a null pointer does nothing, so this works even if ShowFind was never called.
    delete Find_.data();
}

MessageResult QtDialogService::ShowMessage(MessageKind kind, const std::string &text,
                                           MessageButtons buttons) {
    QMessageBox box(DialogParent());
    MarkAsCommonDialog(&box);
    box.setWindowTitle(QApplication::applicationName());
    box.setText(Q(text));
    switch (kind) {
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // The switch maps Qt's standard buttons back to the service's results.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageResult::Ok;
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        default:
            // Escape or the window's close button falls through to here. With Ok as the only
            // button that still counts as Ok; otherwise it is Cancel.
            return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
    }
}

std::optional<std::string> QtDialogService::OpenFile(const FileDialogRequest &request) {
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogService::SaveFile(const FileDialogRequest &request) {
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogService::SelectDirectory(const std::string &caption,
                                                            const std::string &start) {
    QFileDialog dialog(DialogParent(), Q(caption));
    MarkAsCommonDialog(&dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!start.empty()) dialog.setDirectory(Q(start));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().first());
}

std::optional<TColor> QtDialogService::ChooseColor(TColor initial) {
    QColorDialog dialog(ToQColorForDialog(initial), DialogParent());
    MarkAsCommonDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

std::optional<FontChoice> QtDialogService::ChooseFont(const FontChoice &initial, FontDialogKind) {
    // Qt's font chooser has no colour part: the colour of WithColor stays as it was.
    QFontDialog dialog(QFont(Q(initial.name), initial.size > 0 ? initial.size : 12), DialogParent());
    MarkAsCommonDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FontChoice chosen = initial;
    const QFont font = dialog.selectedFont();
    chosen.name = S(font.family());
    // pointSize is -1 for a font sized in pixels, so the initial size is kept in that case.
    if (font.pointSize() > 0) chosen.size = font.pointSize();
    return chosen;
}

std::optional<PrintChoice> QtDialogService::Print(const PrintRequest &request) {
    QPrintDialog dialog(&SharedPrinter(), DialogParent());
    MarkAsCommonDialog(&dialog);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The dialog limits the user to minPage..maxPage and starts with fromPage..toPage selected.
    dialog.setMinMax(request.minPage, request.maxPage);
    dialog.setFromTo(request.fromPage, request.toPage);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Unless the user picked an explicit page range, for example "all pages", the requested range
    // is returned unchanged.
    PrintChoice choice{request.fromPage, request.toPage};
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        choice.fromPage = dialog.fromPage();
        choice.toPage = dialog.toPage();
    }
    return choice;
}

bool QtDialogService::PrinterSetup() {
    QPageSetupDialog dialog(&SharedPrinter(), DialogParent());
    MarkAsCommonDialog(&dialog);
    // Changes made in the dialog are applied to the shared printer, and the next Print dialog
    // starts from them.
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::ShowFind(const FindRequest &initial, FindNextHandler onFindNext) {
    // The dialog's parent is whichever window was active on the first call; later calls keep that
    // dialog.
    if (!Find_) Find_ = new QtFindDialog(DialogParent());
    Find_->Prepare(initial, std::move(onFindNext));
    // show, raise and activateWindow bring a hidden or buried dialog back to the front with input
    // focus.
    Find_->show();
    Find_->raise();
    Find_->activateWindow();
}

}  // namespace mervo
