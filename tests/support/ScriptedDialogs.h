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
    void AnswerMessage(MessageResult result) { MessageAnswers_.push_back(result); }
    void AnswerOpenFile(std::optional<std::string> file) { OpenAnswers_.push_back(std::move(file)); }
    void AnswerSaveFile(std::optional<std::string> file) { SaveAnswers_.push_back(std::move(file)); }
    void AnswerSelectDirectory(std::optional<std::string> dir) { DirAnswers_.push_back(std::move(dir)); }
    void AnswerColor(std::optional<TColor> color) { ColorAnswers_.push_back(color); }
    void AnswerFont(std::optional<FontChoice> font) { FontAnswers_.push_back(std::move(font)); }
    void AnswerPrint(std::optional<PrintChoice> choice) { PrintAnswers_.push_back(choice); }
    void AnswerPrinterSetup(bool confirmed) { SetupAnswers_.push_back(confirmed); }

    // What was asked.
    const std::vector<ShownMessage> &Messages() const { return Messages_; }
    const std::vector<FileDialogRequest> &OpenRequests() const { return OpenRequests_; }
    const std::vector<FileDialogRequest> &SaveRequests() const { return SaveRequests_; }
    const std::vector<std::string> &DirectoryStarts() const { return DirStarts_; }
    const std::vector<TColor> &ColorRequests() const { return ColorRequests_; }
    const std::vector<std::pair<FontChoice, FontDialogKind>> &FontRequests() const { return FontRequests_; }
    const std::vector<PrintRequest> &PrintRequests() const { return PrintRequests_; }
    int PrinterSetupCount() const { return SetupCount_; }
    const std::vector<FindRequest> &FindRequests() const { return FindRequests_; }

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
    std::deque<MessageResult> MessageAnswers_;
    std::deque<std::optional<std::string>> OpenAnswers_, SaveAnswers_, DirAnswers_;
    std::deque<std::optional<TColor>> ColorAnswers_;
    std::deque<std::optional<FontChoice>> FontAnswers_;
    std::deque<std::optional<PrintChoice>> PrintAnswers_;
    std::deque<bool> SetupAnswers_;

    std::vector<ShownMessage> Messages_;
    std::vector<FileDialogRequest> OpenRequests_, SaveRequests_;
    std::vector<std::string> DirStarts_;
    std::vector<TColor> ColorRequests_;
    std::vector<std::pair<FontChoice, FontDialogKind>> FontRequests_;
    std::vector<PrintRequest> PrintRequests_;
    int SetupCount_ = 0;
    std::vector<FindRequest> FindRequests_;
    FindNextHandler FindNext_;
};

}  // namespace mervo::test
