#pragma once
// The dialog service on Qt: message boxes, file and directory choosers, colour and font
// choosers, print and printer setup on one shared printer, and a modeless find dialog.
#include <QPointer>

#include "platform/DialogService.h"

class QDialog;
class QPrinter;
class QWidget;

namespace mervo {

class QtFindDialog;

class QtDialogService final : public DialogService {
  public:
    QtDialogService();
    ~QtDialogService() override;

    MessageResult ShowMessage(MessageKind kind, const std::string &text, MessageButtons buttons) override;
    std::optional<std::string> OpenFile(const FileDialogRequest &request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest &request) override;
    std::optional<std::string> SelectDirectory(const std::string &caption, const std::string &start) override;
    std::optional<TColor> ChooseColor(TColor initial) override;
    std::optional<FontChoice> ChooseFont(const FontChoice &initial, FontDialogKind kind) override;
    std::optional<PrintChoice> Print(const PrintRequest &request) override;
    bool PrinterSetup() override;
    void ShowFind(const FindRequest &initial, FindNextHandler onFindNext) override;

  private:
    QPointer<QtFindDialog> Find_;
};

// The printer that the print and printer setup dialogs configure and printing uses.
QPrinter &SharedPrinter();

// The name of the dynamic property that marks the platform's own dialogs (message
// boxes and common dialogs): the main window does not count their closing as coming
// back from one of the program's dialogs.
inline constexpr const char *kCommonDialogProperty = "mervoCommonDialog";
void MarkAsCommonDialog(QWidget *dialog);

// "HTML files|*.htm;*.html|All Files|*.*" in Qt's filter form, each mask also in
// upper case, since masks match without regard to letter case.
QString QtFileFilter(const std::string &filter);

}  // namespace mervo
