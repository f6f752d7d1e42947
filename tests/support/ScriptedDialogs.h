#pragma once
// A dialog service for tests: every answer is queued beforehand, every request is
// recorded. A dialog for which no answer was queued fails the running test and answers
// as if cancelled, so a test never blocks on a modal window. A message box with only an
// OK button needs no queued answer; it is recorded all the same.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogService.h"

namespace mervo::test {

struct ShownMessage {
    MessageKind kind;
    std::string text;
    MessageButtons buttons;
};

class ScriptedDialogs final : public DialogService {
  public:
    // Installs itself as the dialog service; the destructor restores the default.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queued answers, taken in order.
    void AnswerMessage(MessageResult result) { messageAnswers_.push_back(result); }
    void AnswerOpenFile(std::optional<std::string> file) { openAnswers_.push_back(std::move(file)); }
    void AnswerSaveFile(std::optional<std::string> file) { saveAnswers_.push_back(std::move(file)); }
    void AnswerSelectDirectory(std::optional<std::string> dir) { dirAnswers_.push_back(std::move(dir)); }
    void AnswerColor(std::optional<TColor> color) { colorAnswers_.push_back(color); }
    void AnswerFont(std::optional<FontChoice> font) { fontAnswers_.push_back(std::move(font)); }
    void AnswerPrint(std::optional<PrintChoice> choice) { printAnswers_.push_back(choice); }
    void AnswerPrinterSetup(bool confirmed) { setupAnswers_.push_back(confirmed); }

    // What was asked.
    const std::vector<ShownMessage> &Messages() const { return messages_; }
    const std::vector<FileDialogRequest> &OpenRequests() const { return openRequests_; }
    const std::vector<FileDialogRequest> &SaveRequests() const { return saveRequests_; }
    const std::vector<std::string> &DirectoryStarts() const { return dirStarts_; }
    const std::vector<TColor> &ColorRequests() const { return colorRequests_; }
    const std::vector<std::pair<FontChoice, FontDialogKind>> &FontRequests() const { return fontRequests_; }
    const std::vector<PrintRequest> &PrintRequests() const { return printRequests_; }
    int PrinterSetupCount() const { return setupCount_; }
    const std::vector<FindRequest> &FindRequests() const { return findRequests_; }

    // Presses the find dialog's find-next button; fails the test when it was never shown.
    void PressFindNext(const std::string &text, bool matchCase);
    // True when every queued answer was used.
    bool AllAnswersUsed() const;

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
    std::deque<MessageResult> messageAnswers_;
    std::deque<std::optional<std::string>> openAnswers_, saveAnswers_, dirAnswers_;
    std::deque<std::optional<TColor>> colorAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::deque<std::optional<PrintChoice>> printAnswers_;
    std::deque<bool> setupAnswers_;

    std::vector<ShownMessage> messages_;
    std::vector<FileDialogRequest> openRequests_, saveRequests_;
    std::vector<std::string> dirStarts_;
    std::vector<TColor> colorRequests_;
    std::vector<std::pair<FontChoice, FontDialogKind>> fontRequests_;
    std::vector<PrintRequest> printRequests_;
    int setupCount_ = 0;
    std::vector<FindRequest> findRequests_;
    FindNextHandler findNext_;
};

}  // namespace mervo::test
