#pragma once
// Every message box and common dialog goes through one DialogService, so that tests
// can replace it with a scripted one and never block on a modal window.
#include <string>

namespace mervo {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows a modal message box (text in UTF-8) and returns the button the user chose.
    virtual MessageResult ShowMessage(MessageKind kind, const std::string &text, MessageButtons buttons) = 0;
    // The common dialogs (open, save, select directory, colour, font, print, find)
    // are added here as the shell needs them.
};

// The service in use; never null once the program or a test has installed one.
// Without an installed service, messages go to standard error and answer the
// default button (Ok, Cancel or No).
DialogService &Dialogs();
// Installs a service (not owned); nullptr restores the default.
void SetDialogs(DialogService *service);

}  // namespace mervo
