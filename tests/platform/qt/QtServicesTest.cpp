// The Qt side of the platform services that can run without a person: the filter
// conversion of the file dialogs, the launcher's verdicts, the clipboard.
#include <gtest/gtest.h>

#include <QThread>
#include <filesystem>

#include "platform/Clipboard.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtProgramLauncher.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo {
namespace {

// The expected strings show the conversion: the input is read as description|patterns pairs, each
// pair becomes "description (patterns)" with the ";" between patterns turned into blanks, and
// pairs are joined by ";;". Each pattern is followed by its twin in the other case, so "*.HTM"
// gives "*.HTM *.htm" and keeps the written case first. "*.*" becomes "*", and an empty filter
// gives an empty string.
TEST(QtFileFilter, TurnsPairsIntoQtFiltersMatchingBothCases) {
    EXPECT_EQ(QtFileFilter("HTML files|*.htm;*.html|HTX Files|*.htx|All Files|*.*").toStdString(),
              "HTML files (*.htm *.HTM *.html *.HTML);;HTX Files (*.htx *.HTX);;All Files (*)");
    EXPECT_EQ(QtFileFilter("HTM Files|*.HTM").toStdString(), "HTM Files (*.HTM *.htm)");
    EXPECT_EQ(QtFileFilter("").toStdString(), "");
}

// The verdict splits on whether the program exists: a missing path, a name not found on the search
// path and an empty name give NotFound. A file that exists but cannot be run (a text file without
// execute rights, or a directory) gives Failed.
TEST(QtProgramLauncher, TellsMissingFromUnstartablePrograms) {
    test::EnsureQtApp();
    test::TempDir dir;
    QtProgramLauncher launcher;
    EXPECT_EQ(launcher.Start(dir.File("no-such-program"), {}), LaunchResult::NotFound);
    EXPECT_EQ(launcher.Start("mervo-no-such-program-on-path", {}), LaunchResult::NotFound);
    EXPECT_EQ(launcher.Start("", {}), LaunchResult::NotFound);
    test::WriteFileText(dir.File("notes.txt"), "not a program");
    EXPECT_EQ(launcher.Start(dir.File("notes.txt"), {}), LaunchResult::Failed);
    EXPECT_EQ(launcher.Start(dir.Path(), {}), LaunchResult::Failed) << "a directory is no program";
}

TEST(QtProgramLauncher, PassesArgumentsWithoutAShell) {
    test::EnsureQtApp();
    test::TempDir dir;
    // A program that writes its arguments, one a line, into a file beside it.
    const std::string program = dir.File("args.sh"), out = dir.File("args.out");
    // The script writes to "$0.tmp" and then renames it to the output file, so the output appears
    // only once it is complete and the polling loop never reads half a file.
    test::WriteFileText(program,
                        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" " + out + "\n");
    // owner_all grants read, write and execute to the owner only; without execute rights Start
    // would report Failed, as it does for notes.txt above.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // Either argument would create the marker if a shell ever read it.
    const std::string marker = dir.File("created-by-shell");
    const std::string a1 = "x; touch " + marker, a2 = "$(touch " + marker + ")";
    ASSERT_EQ(QtProgramLauncher().Start(program, {a1, a2}), LaunchResult::Started);
    // The program runs detached: wait (bounded) until its file appears.
    for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i) QThread::msleep(10);
    // One line per argument, byte for byte: the ";" and "$(...)" reach the program as plain text.
    // The loop above waits at most 1000 x 10 ms, about ten seconds.
    EXPECT_EQ(test::ReadFileText(out), a1 + "\n" + a2 + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(QtClipboard, CarriesPlainText) {
    test::EnsureQtApp();
    QtClipboard clipboard;
    clipboard.SetText("/docs/a b.htm");
    EXPECT_EQ(clipboard.Text(), "/docs/a b.htm");
    // Lines reach the desktop with its own line end.
    clipboard.SetText("first\r\nsecond\r\n");
    EXPECT_EQ(clipboard.Text(), "first\nsecond\n");
}

// Before any service is installed, Launcher() returns Failed rather than throwing,
// Dialogs().OpenFile gives no value, and TheClipboard() still holds text in memory, so code can
// run without a desktop.
TEST(DefaultServices, RefuseQuietlyUntilInstalled) {
    EXPECT_EQ(Launcher().Start("/bin/true", {}), LaunchResult::Failed);
    EXPECT_FALSE(Dialogs().OpenFile({}).has_value());
    TheClipboard().SetText("kept in memory");
    EXPECT_EQ(TheClipboard().Text(), "kept in memory");
}

TEST(TestDoubles, RecordWhatWouldHaveHappened) {
    {
        // For as long as it lives, the recording launcher is what Launcher() returns; once the
        // block closes, the default is back and Start returns Failed again.
        test::RecordingLauncher launcher;
        EXPECT_EQ(Launcher().Start("editor", {"a.htm"}), LaunchResult::Started);
        ASSERT_EQ(launcher.Launches().size(), 1u);
        EXPECT_EQ(launcher.Launches()[0].program, "editor");
        EXPECT_EQ(launcher.Launches()[0].arguments, std::vector<std::string>{"a.htm"});
    }
    EXPECT_EQ(Launcher().Start("editor", {}), LaunchResult::Failed) << "the default is back";

    // Answers are queued in advance and used up in order. Only one message answer is queued for
    // the two messages below, yet AllAnswersUsed holds at the end, so the Ok-only message returns
    // Ok without using an answer.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(MessageResult::No);
    dialogs.AnswerSaveFile(std::string("/tmp/x.htm"));
    EXPECT_EQ(Dialogs().ShowMessage(MessageKind::Warning, "overwrite?", MessageButtons::YesNo),
              MessageResult::No);
    EXPECT_EQ(Dialogs().ShowMessage(MessageKind::Error, "oops", MessageButtons::Ok), MessageResult::Ok);
    // The scripted path is returned whatever the request holds; the request itself is recorded,
    // and its fifth field is the fileName checked below.
    EXPECT_EQ(Dialogs().SaveFile({"", "All Files|*.*", "", ".", "notes.txt"}), "/tmp/x.htm");
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].text, "oops");
    EXPECT_EQ(dialogs.SaveRequests()[0].fileName, "notes.txt");
    std::string found;
    // ShowFind only registers the callback; PressFindNext then calls it with the given text and
    // flag.
    Dialogs().ShowFind({"abc", true}, [&](const std::string &t, bool) { found = t; });
    dialogs.PressFindNext("abc", true);
    EXPECT_EQ(found, "abc");
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

}  // namespace
}  // namespace mervo
