/*
 * Records each dialog request first, then takes the next answer from that dialog's own queue
 * through Take. When the queue is empty, the test fails and the answer is the one a cancelled
 * dialog would give. Message boxes follow their own rule for an empty queue. The find dialog keeps
 * its handler, so a test can press find-next later.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace mervo::test {

namespace {

// Moves the front answer out. On an empty queue it returns the caller's cancelled value, such as
// an empty optional for the file dialogs or false for printer setup, so the code under test
// carries on.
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
    // Uninstalls only when it is still the installed service, so a service installed after this
    // one stays in place.
    if (&Dialogs() == this) SetDialogs(nullptr);
}

MessageResult ScriptedDialogs::ShowMessage(MessageKind kind, const std::string &text,
                                           MessageButtons buttons) {
    Messages_.push_back({kind, text, buttons});
    // A box with only OK needs no queued answer and consumes none. When answers are queued,
    // though, it takes the next one like any other box.
    if (MessageAnswers_.empty() && buttons == MessageButtons::Ok) return MessageResult::Ok;
    if (MessageAnswers_.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text << "\"";
        // Answers as if cancelled: Cancel for OK/Cancel, No for any other set of buttons.
        return buttons == MessageButtons::OkCancel ? MessageResult::Cancel : MessageResult::No;
    }
    MessageResult r = MessageAnswers_.front();
    MessageAnswers_.pop_front();
    return r;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest &request) {
    OpenRequests_.push_back(request);
    return Take(OpenAnswers_, "open file", std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest &request) {
    SaveRequests_.push_back(request);
    return Take(SaveAnswers_, "save file", std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::SelectDirectory(const std::string &, const std::string &start) {
    DirStarts_.push_back(start);
    return Take(DirAnswers_, "select directory", std::optional<std::string>());
}

std::optional<TColor> ScriptedDialogs::ChooseColor(TColor initial) {
    ColorRequests_.push_back(initial);
    return Take(ColorAnswers_, "colour", std::optional<TColor>());
}

std::optional<FontChoice> ScriptedDialogs::ChooseFont(const FontChoice &initial, FontDialogKind kind) {
    FontRequests_.emplace_back(initial, kind);
    return Take(FontAnswers_, "font", std::optional<FontChoice>());
}

std::optional<PrintChoice> ScriptedDialogs::Print(const PrintRequest &request) {
    PrintRequests_.push_back(request);
    return Take(PrintAnswers_, "print", std::optional<PrintChoice>());
}

bool ScriptedDialogs::PrinterSetup() {
    ++SetupCount_;
    return Take(SetupAnswers_, "printer setup", false);
}

void ScriptedDialogs::ShowFind(const FindRequest &initial, FindNextHandler onFindNext) {
    FindRequests_.push_back(initial);
    // Replaces any handler from an earlier ShowFind, so find-next goes to the latest dialog.
    FindNext_ = std::move(onFindNext);
}

void ScriptedDialogs::PressFindNext(const std::string &text, bool matchCase) {
    if (!FindNext_) {
        ADD_FAILURE() << "find-next pressed, but the find dialog was never shown";
        return;
    }
    FindNext_(text, matchCase);
}

// Lets a test check that it queued no answer too many. Recorded requests and the find handler are
// not part of this check.
bool ScriptedDialogs::AllAnswersUsed() const {
    return MessageAnswers_.empty() && OpenAnswers_.empty() && SaveAnswers_.empty() && DirAnswers_.empty() &&
           ColorAnswers_.empty() && FontAnswers_.empty() && PrintAnswers_.empty() && SetupAnswers_.empty();
}

}  // namespace mervo::test
