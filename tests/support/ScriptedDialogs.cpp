#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace mervo::test {

namespace {

template <typename T>
T Take(std::deque<T> &queue, const char *what, T cancelled) {
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog: no answer was queued";
        return cancelled;
    }
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
    SetDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    if (&Dialogs() == this) SetDialogs(nullptr);
}

MessageResult ScriptedDialogs::ShowMessage(MessageKind kind, const std::string &text,
                                           MessageButtons buttons) {
    messages_.push_back({kind, text, buttons});
    if (messageAnswers_.empty() && buttons == MessageButtons::Ok) return MessageResult::Ok;
    if (messageAnswers_.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text << "\"";
        return buttons == MessageButtons::OkCancel ? MessageResult::Cancel : MessageResult::No;
    }
    MessageResult r = messageAnswers_.front();
    messageAnswers_.pop_front();
    return r;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest &request) {
    openRequests_.push_back(request);
    return Take(openAnswers_, "open file", std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest &request) {
    saveRequests_.push_back(request);
    return Take(saveAnswers_, "save file", std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::SelectDirectory(const std::string &, const std::string &start) {
    dirStarts_.push_back(start);
    return Take(dirAnswers_, "select directory", std::optional<std::string>());
}

std::optional<TColor> ScriptedDialogs::ChooseColor(TColor initial) {
    colorRequests_.push_back(initial);
    return Take(colorAnswers_, "colour", std::optional<TColor>());
}

std::optional<FontChoice> ScriptedDialogs::ChooseFont(const FontChoice &initial, FontDialogKind kind) {
    fontRequests_.emplace_back(initial, kind);
    return Take(fontAnswers_, "font", std::optional<FontChoice>());
}

std::optional<PrintChoice> ScriptedDialogs::Print(const PrintRequest &request) {
    printRequests_.push_back(request);
    return Take(printAnswers_, "print", std::optional<PrintChoice>());
}

bool ScriptedDialogs::PrinterSetup() {
    ++setupCount_;
    return Take(setupAnswers_, "printer setup", false);
}

void ScriptedDialogs::ShowFind(const FindRequest &initial, FindNextHandler onFindNext) {
    findRequests_.push_back(initial);
    findNext_ = std::move(onFindNext);
}

void ScriptedDialogs::PressFindNext(const std::string &text, bool matchCase) {
    if (!findNext_) {
        ADD_FAILURE() << "find-next pressed, but the find dialog was never shown";
        return;
    }
    findNext_(text, matchCase);
}

bool ScriptedDialogs::AllAnswersUsed() const {
    return messageAnswers_.empty() && openAnswers_.empty() && saveAnswers_.empty() && dirAnswers_.empty() &&
           colorAnswers_.empty() && fontAnswers_.empty() && printAnswers_.empty() && setupAnswers_.empty();
}

}  // namespace mervo::test
