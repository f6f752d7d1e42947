#include "platform/DialogService.h"

#include <cstdio>

namespace mervo {

namespace {

// Used before the shell installs its Qt service (mervo-cli, engine tests).
class StandardErrorDialogs final : public DialogService {
public:
    MessageResult ShowMessage(MessageKind, const std::string &text, MessageButtons buttons) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        switch (buttons) {
            case MessageButtons::Ok: return MessageResult::Ok;
            case MessageButtons::OkCancel: return MessageResult::Cancel;
            default: return MessageResult::No;
        }
    }
};

StandardErrorDialogs g_fallback;
DialogService *g_current = &g_fallback;

}  // namespace

DialogService &Dialogs() { return *g_current; }

void SetDialogs(DialogService *service) { g_current = service ? service : &g_fallback; }

}  // namespace mervo
