/*
 * Provides the dialog service in use, with a fallback that prints each message to standard error
 * and answers every dialog as cancelled. Dialogs() returns the installed service. SetDialogs swaps
 * it, and null restores the fallback, so callers never receive a null reference. The installed
 * service is not owned here.
 */
#include "platform/DialogService.h"

#include <cstdio>

namespace mervo {

namespace {

// Used before the shell installs its Qt service (mervo-cli, engine tests).
class StandardErrorDialogs final : public DialogService {
  public:
    MessageResult ShowMessage(MessageKind, const std::string &text, MessageButtons buttons) override {
        // The message kind is ignored, and the text is printed with a newline added.
        std::fprintf(stderr, "%s\n", text.c_str());
        // The default button is answered: Ok for Ok, Cancel for OkCancel, and No for YesNo and
        // YesNoCancel.
        switch (buttons) {
            case MessageButtons::Ok:
                return MessageResult::Ok;
            case MessageButtons::OkCancel:
                return MessageResult::Cancel;
            default:
                return MessageResult::No;
        }
    }
    std::optional<std::string> OpenFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<std::string> SelectDirectory(const std::string &, const std::string &) override {
        return std::nullopt;
    }
    std::optional<TColor> ChooseColor(TColor) override { return std::nullopt; }
    std::optional<FontChoice> ChooseFont(const FontChoice &, FontDialogKind) override { return std::nullopt; }
    std::optional<PrintChoice> Print(const PrintRequest &) override { return std::nullopt; }
    bool PrinterSetup() override { return false; }
    // The find-next handler is dropped, so no search ever runs.
    void ShowFind(const FindRequest &, FindNextHandler) override {}
};

StandardErrorDialogs g_fallback;
DialogService *g_current = &g_fallback;

}  // namespace

DialogService &Dialogs() {
    return *g_current;
}

void SetDialogs(DialogService *service) {
    g_current = service ? service : &g_fallback;
}

}  // namespace mervo
