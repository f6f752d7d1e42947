#pragma once
// The clipboard as the shell uses it: plain text only.
#include <string>

namespace mervo {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // The clipboard's plain text (UTF-8), empty when it holds no text.
    virtual std::string Text() const = 0;
    // Replaces the clipboard's content with plain text.
    virtual void SetText(const std::string &text) = 0;
    // Offers text as the desktop's primary selection (what a middle click pastes in
    // other programs); nothing where the desktop has none.
    virtual void SetSelectionText(const std::string &text) = 0;
};

// A clipboard that lives in memory: the default before the shell installs the
// desktop's clipboard, and what tests use.
class MemoryClipboard final : public Clipboard {
  public:
    std::string Text() const override { return Text_; }
    void SetText(const std::string &text) override { Text_ = text; }
    void SetSelectionText(const std::string &text) override { Selection_ = text; }
    const std::string &SelectionText() const { return Selection_; }

  private:
    std::string Text_;
    std::string Selection_;
};

// The clipboard in use; a process-wide memory clipboard until one is installed.
Clipboard &TheClipboard();
// Installs a clipboard (not owned); nullptr restores the memory clipboard.
void SetClipboard(Clipboard *clipboard);

}  // namespace mervo
