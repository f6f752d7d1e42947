// The link dispatch in its fixed order: the page toggle, remote links, helper
// applications and "(Save to disk)", sounds, programs, and the viewer's own action;
// and the link under the mouse.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <filesystem>

#include "app/HelperApplications.h"
#include "app/LinkTarget.h"
#include "platform/Clipboard.h"
#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

// This writes the file, then sets mode 0755 so it carries execute bits. The result of chmod is not
// checked.
void MakeExecutable(const std::string &path, const std::string &content) {
    WriteFileText(path, content);
    chmod(path.c_str(), 0755);
}

// Each test starts from a window that shows docs/index.htm and whose location reads "before". A
// click that rewrites the location is therefore visible.
class LinkDispatchTest : public BrowserTest {
  protected:
    // The window shows docs/index.htm, so relative links resolve in docs/.
    std::unique_ptr<TFM_PlatForm> Showing() {
        auto w = Create();
        w->OpenLocation(WritePage("index.htm", "Index"));
        // The location text is overwritten after opening, so every later Location check tells
        // whether the click replaced it.
        ED_Location(*w)->setText("before");
        return w;
    }
};

// The launcher records every launch request. The tests compare program and arguments by index, in
// the order of the clicks.
TEST_F(LinkDispatchTest, RemoteLinksGoToTheWebBrowserOrNowhere) {
    auto w = Showing();
    // Without a settings file the desktop's opener is the web browser; mail goes there too.
    EXPECT_TRUE(Click(*w, "https://example.org/"));
    // The mail link is passed on exactly as written, in capitals.
    EXPECT_TRUE(Click(*w, "MAILTO:me@example.org"));
    ASSERT_EQ(launcher.Launches().size(), 2u);
    EXPECT_EQ(launcher.Launches()[0].program, "xdg-open");
    EXPECT_EQ(launcher.Launches()[1].arguments, std::vector<std::string>{"MAILTO:me@example.org"});

    // Capital HTTP and an empty browser entry: handled, nothing started, location unchanged.
    WriteSettings("[WebBrowser]\nProgram=\n");
    // The settings file is written after the window was made, so it is read at click time. An
    // empty Program counts as handled but starts nothing.
    EXPECT_TRUE(Click(*w, "HTTP://example.org/a.htm"));
    EXPECT_EQ(launcher.Launches().size(), 2u);
    EXPECT_EQ(Location(*w), "before");

    WriteSettings("[WebBrowser]\nProgram=/opt/browser/run\n");
    // The blank, semicolon and $(...) reach the browser unchanged as a single argument.
    EXPECT_TRUE(Click(*w, "https://example.org/a b;$(x)"));
    ASSERT_EQ(launcher.Launches().size(), 3u);
    EXPECT_EQ(launcher.Launches()[2].program, "/opt/browser/run");
    EXPECT_EQ(launcher.Launches()[2].arguments, std::vector<std::string>{"https://example.org/a b;$(x)"})
        << "the whole link is one argument, no shell";
    EXPECT_EQ(Location(*w), "before");
}

TEST_F(LinkDispatchTest, SaveToDiskAsksBeforeOverwriting) {
    WriteSettings("[Helpers]\ntxt=(Save to disk)\n");
    auto w = Showing();
    WriteFileText(Doc("notes.txt"), "the notes");
    // The current directory moves to home. The fixture's destructor moves it back.
    std::filesystem::current_path(home.Path());
    WriteFileText(home.File("notes.txt"), "older notes");

    // The existing copy is kept when the question is declined.
    dialogs.AnswerSaveFile(home.File("notes.txt"));
    // Queued answers: the save dialog returns the existing copy, then the overwrite question is
    // answered No.
    dialogs.AnswerMessage(MessageResult::No);
    EXPECT_TRUE(Click(*w, "notes.txt"));
    ASSERT_EQ(dialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests()[0].fileName, "notes.txt");
    EXPECT_EQ(dialogs.SaveRequests()[0].filter, "All Files|*.*");
    // The save dialog starts in the current directory; the values are compared as paths, not
    // strings.
    EXPECT_EQ(std::filesystem::path(dialogs.SaveRequests()[0].initialDir), std::filesystem::current_path());
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "File already exists, overwrite?");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.Messages()[0].buttons, MessageButtons::YesNo);
    // Declining keeps the old text and also leaves the location untouched.
    EXPECT_EQ(ReadFileText(home.File("notes.txt")), "older notes");
    EXPECT_EQ(Location(*w), "before");

    // Yes copies; a cancelled dialog copies nothing but still shows the link.
    dialogs.AnswerSaveFile(home.File("notes.txt"));
    dialogs.AnswerMessage(MessageResult::Yes);
    EXPECT_TRUE(Click(*w, "notes.txt"));
    EXPECT_EQ(ReadFileText(home.File("notes.txt")), "the notes");
    // After a confirmed save, the location shows the link.
    EXPECT_EQ(Location(*w), "notes.txt");
    dialogs.AnswerSaveFile(std::nullopt);
    // The location is reset, so the cancelled save's effect on it can be seen.
    ED_Location(*w)->setText("before");
    EXPECT_TRUE(Click(*w, "notes.txt"));
    EXPECT_EQ(Location(*w), "notes.txt");
    EXPECT_TRUE(launcher.Launches().empty());
    // Every queued answer was consumed, so each dialog was asked for exactly as scripted.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// When the save target is the linked file itself, its content must survive the confirmed
// overwrite.
TEST_F(LinkDispatchTest, SavingALinkOntoItselfKeepsTheFile) {
    WriteSettings("[Helpers]\ntxt=(Save to disk)\n");
    auto w = Showing();
    WriteFileText(Doc("notes.txt"), "the notes");
    dialogs.AnswerSaveFile(Doc("notes.txt"));
    dialogs.AnswerMessage(MessageResult::Yes);
    EXPECT_TRUE(Click(*w, "notes.txt"));
    EXPECT_EQ(ReadFileText(Doc("notes.txt")), "the notes");
}

// The helper key is written as HTM, and the link uses lower case.
TEST_F(LinkDispatchTest, AHelperForHtmTakesHtmLinks) {
    WritePage("other.htm", "Other");
    WriteSettings("[Helpers]\nHTM=/usr/local/bin/editor\n");
    auto w = Showing();
    EXPECT_TRUE(Click(*w, "other.htm")) << "extensions are compared without regard to case";
    ASSERT_EQ(launcher.Launches().size(), 1u);
    EXPECT_EQ(launcher.Launches()[0].program, "/usr/local/bin/editor");
    // The helper gets the full path in docs/, and the viewer keeps showing Index.
    EXPECT_EQ(launcher.Launches()[0].arguments, std::vector<std::string>{Doc("other.htm")});
    EXPECT_EQ(Location(*w), "other.htm");
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Index") << "the viewer did not load it";
}

TEST_F(LinkDispatchTest, HelperTableIsReadAtEveryClickAndTheOpenerStandsIn) {
    auto w = Showing();
    WriteFileText(Doc("notes.pdf"), "%PDF");
    WriteSettings("[Helpers]\npdf=/usr/bin/reader\n");
    EXPECT_TRUE(Click(*w, "notes.pdf"));
    // The file still exists but has no [Helpers] section, so the same click falls back to
    // xdg-open.
    WriteSettings("[Other]\nx=1\n");
    EXPECT_TRUE(Click(*w, "notes.pdf"));
    ASSERT_EQ(launcher.Launches().size(), 2u);
    EXPECT_EQ(launcher.Launches()[0].program, "/usr/bin/reader");
    EXPECT_EQ(launcher.Launches()[1].program, "xdg-open") << "no helper: the desktop's opener";
    EXPECT_EQ(launcher.Launches()[1].arguments, std::vector<std::string>{Doc("notes.pdf")});
}

// HelperForFile is called directly with the settings path, the lower-cased extension and the full
// path. It returns a program name, or an empty string when nothing should be started.
TEST_F(LinkDispatchTest, TheDesktopsOpenerTakesOnlyFilesMervoDoesNotShowItself) {
    WriteFileText(Doc("notes.pdf"), "%PDF");
    WriteFileText(Doc("page.html"), "<p>page");
    MakeExecutable(Doc("tool"),
                   "\x7f"
                   "ELF and more");
    MakeExecutable(Doc("photo.jpg"), "\xff\xd8");  // marked executable, but no program
    // A directory whose name ends in .pdf gets no opener, and missing.pdf is never created.
    std::filesystem::create_directory(Doc("folder.pdf"));
    struct Case {
        const char *file;
        bool opener;
    };
    // Only pdf and jpg go to the opener. bell.wav does not exist yet at this point.
    const Case cases[] = {
        {"notes.pdf", true}, {"photo.jpg", true},   {"page.html", false},   {"tool", false},
        {"bell.wav", false}, {"folder.pdf", false}, {"missing.pdf", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HelperForFile(IniPath(), LinkExtension(c.file), Doc(c.file)), c.opener ? "xdg-open" : "")
            << c.file;
    WriteFileText(Doc("bell.wav"), "RIFF");
    WriteSettings("[Helpers]\nwav=/usr/bin/player\n");
    // A configured helper is chosen over the default result for the same extension.
    EXPECT_EQ(HelperForFile(IniPath(), ".wav", Doc("bell.wav")), "/usr/bin/player") << "a set helper wins";
}

TEST_F(LinkDispatchTest, ALinkToAMissingFileSaysSoInTheStatusBar) {
    WriteSettings("[Helpers]\npdf=/usr/bin/reader\n");
    auto w = Showing();
    for (const char *link : {"gone.htm", "gone.htm#part", "gone.pdf", "gone.wav", "sub/gone.txt"}) {
        // The status text is set before each click, so its replacement can be seen.
        w->SetStatusText(" the link");
        EXPECT_TRUE(Click(*w, link)) << link;
        // The expected name drops everything from '#' on: "gone.htm#part" gives Doc("gone.htm").
        // With no '#', find returns npos and substr keeps the whole link.
        EXPECT_EQ(w->StatusText(),
                  "Can't locate file: " + Doc(std::string(link).substr(0, std::string(link).find('#'))))
            << link;
    }
    // A missing file starts nothing, opens no message box and leaves the viewer on Index.
    EXPECT_TRUE(launcher.Launches().empty());
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Index");
}

struct FailureCase {
    LaunchResult result;
    const char *message;
};

TEST_F(LinkDispatchTest, AHelperThatCannotStartIsReported) {
    WriteSettings("[Helpers]\npdf=/no/such/reader\n");
    auto w = Showing();
    WriteFileText(Doc("a.pdf"), "%PDF");
    // NotFound names the helper's path in its message. Failed gives a fixed system-error text.
    const FailureCase cases[] = {{LaunchResult::NotFound, "/no/such/reader not found"},
                                 {LaunchResult::Failed, "Cannot execute, system error"}};
    for (const FailureCase &c : cases) {
        // SetResult sets the launcher's answer for the launches that follow.
        launcher.SetResult(c.result);
        EXPECT_TRUE(Click(*w, "a.pdf"));
        // This is an ASSERT because back() on an empty vector would be undefined.
        ASSERT_FALSE(dialogs.Messages().empty());
        EXPECT_EQ(dialogs.Messages().back().text, c.message);
        EXPECT_EQ(dialogs.Messages().back().kind, MessageKind::Error);
    }
}

struct ProgramCase {
    const char *link;
    const char *program;  // in docs/ or on PATH; empty: nothing started
    std::vector<std::string> arguments;
};

TEST_F(LinkDispatchTest, ProgramLinksStartWithTheirParameterText) {
    auto w = Showing();
    // run is an executable script in docs/. picture.gif is executable but, by its case, is shown
    // by the opener instead.
    MakeExecutable(Doc("run"), "#!/bin/sh\nexit 0\n");
    MakeExecutable(Doc("picture.gif"), "GIF89a");  // media that mark every file executable
    // A link splits into a program and parameters. Repeated blanks collapse, and shell characters
    // stay literal words because no shell is used.
    const ProgramCase cases[] = {
        {"tool.exe?abc", "tool.exe", {"abc"}},
        {"tool.exe", "tool.exe", {}},
        {"TOOL.EXE x  y", "TOOL.EXE", {"x", "y"}},
        {"tool.exe a;rm -rf $HOME", "tool.exe", {"a;rm", "-rf", "$HOME"}},
        {"run?one", "run", {"one"}},
        {"picture.gif", "xdg-open", {}},  // no program: the desktop's opener shows it
    };
    for (const ProgramCase &c : cases) {
        // The count is taken before each click, so each case must add exactly one launch.
        const std::size_t before = launcher.Launches().size();
        const bool handled = Click(*w, c.link);
        // The location shows the link text as clicked in every case.
        EXPECT_EQ(Location(*w), c.link);
        if (std::string(c.program).empty()) {
            EXPECT_FALSE(handled) << c.link;
            EXPECT_EQ(launcher.Launches().size(), before) << c.link;
            continue;
        }
        EXPECT_TRUE(handled) << c.link;
        ASSERT_EQ(launcher.Launches().size(), before + 1) << c.link;
        // Expected programs are the opener by name, or else the full path in docs/. The opener's
        // arguments are not compared.
        const std::string program = std::string(c.program) == "xdg-open" ? c.program : Doc(c.program);
        EXPECT_EQ(launcher.Launches().back().program, program) << c.link;
        if (program == "xdg-open") continue;
        EXPECT_EQ(launcher.Launches().back().arguments, c.arguments) << c.link;
    }
    // Cut at the blank, the address "tool.exe?a" names no file.
    EXPECT_TRUE(Click(*w, "tool.exe?a b"));
    // The status names the whole link text, blank included, under docs/.
    EXPECT_EQ(w->StatusText(), "Can't locate file: " + Doc("tool.exe?a b"));
    // A program that cannot be started is not reported.
    launcher.SetResult(LaunchResult::Failed);
    // Unlike a helper failure, a program that fails to start produces no message box.
    EXPECT_TRUE(Click(*w, "tool.exe"));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(LinkDispatchTest, MervoInAnyCaseTogglesThePages) {
    auto w = Showing();
    for (const char *link : {"MERVO", "mervo", "MeRvO"}) {
        const int page = NB_MAIN(*w)->currentIndex();
        // Click returns false, yet the page index flips between 0 and 1 each time, which 1 - page
        // tracks.
        EXPECT_FALSE(Click(*w, link)) << "the viewer's own action follows, and leads nowhere";
        EXPECT_EQ(NB_MAIN(*w)->currentIndex(), 1 - page) << link;
        EXPECT_EQ(Location(*w), link);
    }
    EXPECT_TRUE(launcher.Launches().empty());
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Index");
}

TEST_F(LinkDispatchTest, SoundLinksArePlayed) {
    auto w = Showing();
    // Two files differing only in the case of their extension both exist.
    WriteFileText(Doc("bell.WAV"), "RIFF");
    WriteFileText(Doc("bell.wav"), "RIFF");
    EXPECT_TRUE(Click(*w, "bell.WAV"));
    ASSERT_EQ(launcher.Launches().size(), 1u);
    // The player gets the full path of the clicked file.
    EXPECT_EQ(launcher.Launches()[0].program, "paplay");
    EXPECT_EQ(launcher.Launches()[0].arguments, std::vector<std::string>{Doc("bell.WAV")});
    EXPECT_EQ(Location(*w), "bell.WAV");
    // No PulseAudio player: the ALSA one; no player at all: silence, no message.
    launcher.SetResult(LaunchResult::NotFound);
    EXPECT_TRUE(Click(*w, "bell.wav"));
    ASSERT_EQ(launcher.Launches().size(), 3u);
    EXPECT_EQ(launcher.Launches()[2].program, "aplay");
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(LinkDispatchTest, HtmlLinksAreLeftToTheViewer) {
    WritePage("other.htm", "Other");
    auto w = Showing();
    EXPECT_FALSE(Click(*w, "other.htm"));
    EXPECT_FALSE(Click(*w, "other.htm#part"));
    EXPECT_FALSE(Click(*w, "#top"));
    EXPECT_EQ(Location(*w), "#top");
    // Click returns false for the empty link, and nothing is launched.
    EXPECT_FALSE(Click(*w, "")) << "an empty link names the directory, which is no program";
    EXPECT_TRUE(launcher.Launches().empty());
}

TEST_F(LinkDispatchTest, TheLinkUnderTheMouseShowsInTheStatusBar) {
    auto w = Showing();
    w->HTMLViewer1HotSpotCovered(*HTMLViewer1(*w), "other.htm#part");
    // The status text carries a leading blank. The hidden EDIT_Clipboard field holds the bare link
    // for the Copy Link item.
    EXPECT_EQ(w->StatusText(), " other.htm#part");
    EXPECT_EQ(EDIT_Clipboard(*w)->text().toStdString(), "other.htm#part");
    EXPECT_TRUE(POP_CopyLink(*w)->isVisible());
    POP_CopyLink(*w)->trigger();
    EXPECT_EQ(TheClipboard().Text(), "other.htm#part");
    // An empty link leaves a single blank in the status, hides Copy Link and clears the field.
    w->HTMLViewer1HotSpotCovered(*HTMLViewer1(*w), "");
    EXPECT_EQ(w->StatusText(), " ");
    EXPECT_FALSE(POP_CopyLink(*w)->isVisible());
    EXPECT_EQ(EDIT_Clipboard(*w)->text().toStdString(), "");
}

struct ExtensionCase {
    const char *link;
    const char *extension;
};

// The extension is lower-cased and taken from the last '.' after the last '/' or '\'. It is cut to
// ten characters, dot included, so "abcdefghijkl" gives ".abcdefghi". An anchor stays attached, as
// in ".htm#top".
TEST(LinkTarget, ExtensionFollowsTheLastSeparator) {
    const ExtensionCase cases[] = {
        {"a.HTM", ".htm"},
        {"dir.d/file", ""},
        {"c:\\x.y\\file", ""},
        {"a.b.Wav", ".wav"},
        {"noext", ""},
        {"x.abcdefghijkl", ".abcdefghi"},
        {"page.htm#top", ".htm#top"},
        {"http://h/a.gif", ".gif"},
        {"", ""},
    };
    for (const ExtensionCase &c : cases) EXPECT_EQ(LinkExtension(c.link), c.extension) << c.link;
}

// With a blank present, the split is at the first blank even when a '?' comes earlier. Without
// one, it is at the first '?', so "x?y" stays a single parameter text.
TEST(LinkTarget, ProgramLinksSplitAtTheFirstBlankElseTheFirstQuestionMark) {
    EXPECT_EQ(SplitProgramLink("a.exe?x y").Address, "a.exe?x");
    EXPECT_EQ(SplitProgramLink("a.exe?x y").Parameters, "y");
    EXPECT_EQ(SplitProgramLink("a.exe?x?y").Parameters, "x?y");
    EXPECT_EQ(SplitProgramLink("a.exe").Parameters, "");
    // Leading, trailing and repeated blanks produce no empty parameters.
    EXPECT_EQ(SplitParameters("  a  b "), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SplitParameters("").empty());
}

}  // namespace
}  // namespace mervo::test
