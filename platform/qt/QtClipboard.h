#pragma once
// The desktop's clipboard (plain text).
#include "platform/Clipboard.h"

namespace mervo {

class QtClipboard final : public Clipboard {
  public:
    std::string Text() const override;
    void SetText(const std::string &text) override;
    void SetSelectionText(const std::string &text) override;
};

}  // namespace mervo
