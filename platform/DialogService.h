#pragma once
// Every message box and common dialog goes through one DialogService, so that tests
// can replace it with a scripted one and never block on a modal window. The value types
// here carry no toolkit types; the Qt service (platform/qt) maps them onto Qt dialogs.
#include <functional>
#include <optional>
#include <string>

#include "platform/Color.h"

namespace mervo {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// An open or save dialog. The filter is written as description and masks in pairs,
// separated by "|", masks separated by ";": "HTML files|*.htm;*.html|All Files|*.*".
struct FileDialogRequest {
    std::string title;  // empty: the dialog's usual title
    std::string filter;
    std::string defaultExt;  // without ".", added to a name typed without extension
    std::string initialDir;
    std::string fileName;  // the proposed name
};

// A font as the font dialog shows it; size in points.
struct FontChoice {
    std::string name;
    int size = 12;
    TColor color = clBlack;
};
// WithColor also offers the colour (and keeps it when the platform cannot);
// NameAndSize offers no options at all.
enum class FontDialogKind { WithColor, NameAndSize };

struct PrintRequest {
    int minPage = 1;
    int maxPage = 1000;
    int fromPage = 1;
    int toPage = 999;
};
// The range the user chose; a choice of "all pages" gives the request's from and to.
struct PrintChoice {
    int fromPage = 1;
    int toPage = 999;
};

// The modeless find dialog: text and match-case box, and a find-next button.
struct FindRequest {
    std::string text;
    bool matchCase = false;
};
using FindNextHandler = std::function<void(const std::string &text, bool matchCase)>;

class DialogService {
  public:
    virtual ~DialogService() = default;
    // Shows a modal message box (text in UTF-8) and returns the button the user chose.
    virtual MessageResult ShowMessage(MessageKind kind, const std::string &text, MessageButtons buttons) = 0;
    // The chosen file's full name, or nothing when the user cancels.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest &request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest &request) = 0;
    // The chosen directory, or nothing when the user cancels.
    virtual std::optional<std::string> SelectDirectory(const std::string &caption,
                                                       const std::string &start) = 0;
    virtual std::optional<TColor> ChooseColor(TColor initial) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice &initial, FontDialogKind kind) = 0;
    // Runs the print dialog on the shared printer; nothing when the user cancels.
    virtual std::optional<PrintChoice> Print(const PrintRequest &request) = 0;
    // Runs the printer setup dialog on the shared printer; true when confirmed.
    virtual bool PrinterSetup() = 0;
    // Shows the modeless find dialog (or brings it forward, keeping its text and options
    // when `initial.text` is empty) and returns at once; every press of its find-next
    // button calls `onFindNext`, replacing any earlier handler.
    virtual void ShowFind(const FindRequest &initial, FindNextHandler onFindNext) = 0;
};

// The service in use; never null once the program or a test has installed one.
// Without an installed service, messages go to standard error and answer the
// default button (Ok, Cancel or No), and every dialog answers as if cancelled.
DialogService &Dialogs();
// Installs a service (not owned); nullptr restores the default.
void SetDialogs(DialogService *service);

}  // namespace mervo
