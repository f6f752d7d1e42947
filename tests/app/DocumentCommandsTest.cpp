// The document commands of the main window with scripted dialogs: the plain-text export,
// Save As of pages and of the results page, Print, Find, Select All and Close File.
#include <sys/stat.h>

#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/qt/QtDialogService.h"
#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

namespace fs = std::filesystem;

// Points XDG_RUNTIME_DIR at a folder of the test's own for its lifetime.
class ScopedRuntimeDir {
  public:
    // The old value is read before setenv overwrites it, so the destructor can put it back.
    explicit ScopedRuntimeDir(const std::string &dir) {
        // A null from getenv means the variable was unset, which differs from being set to an
        // empty string; Had_ records which case applies so that the destructor either restores the
        // value or removes the variable.
        if (const char *old = std::getenv("XDG_RUNTIME_DIR")) Old_ = old, Had_ = true;
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    // Puts the environment back as it was before construction: the saved value if there was one,
    // otherwise the variable is removed.
    ~ScopedRuntimeDir() {
        if (Had_)
            setenv("XDG_RUNTIME_DIR", Old_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

  private:
    // True only when XDG_RUNTIME_DIR existed at construction; Old_ holds its value only in that
    // case.
    bool Had_ = false;
    std::string Old_;
};

// Each test gets its own runtime folder, and XDG_RUNTIME_DIR points at it, so exported files land
// there and not in the shared environment.
class DocumentCommandsTest : public BrowserTest {
  protected:
    // Shows docs/name holding Html as it is written.
    std::unique_ptr<TFM_PlatForm> Showing(const std::string &name, const std::string &html) {
        // The page is written first and then opened by location, so the window reads exactly these
        // bytes, including any invalid or unusual ones.
        WriteFileText(Doc(name), html);
        auto w = Create();
        w->OpenLocation(Doc(name));
        return w;
    }
    // Exports what w shows; the exported text, or nothing when no viewer was started.
    std::optional<std::string> Export(TFM_PlatForm &w) {
        // The number of launches is counted before the click, because the launcher's list only
        // grows; a list of the same length afterwards means the export started nothing.
        const std::size_t before = launcher.Launches().size();
        w.MNU_ExportASCIIClick();
        // No new launch gives nullopt, which lets callers use EXPECT_FALSE for a refused export
        // while an empty export still has a value.
        if (launcher.Launches().size() == before) return std::nullopt;
        const LaunchRecord &started = launcher.Launches().back();
        EXPECT_EQ(started.program, "xdg-open");
        // The viewer must be xdg-open with exactly one argument, the file mervo/TMPFILE.TXT inside
        // the runtime folder.
        EXPECT_EQ(started.arguments, std::vector<std::string>{runtime.File("mervo/TMPFILE.TXT")});
        // The file is read after the launch is recorded, so the result is what the viewer was
        // given.
        return ReadFileText(runtime.File("mervo/TMPFILE.TXT"));
    }

    // Declared before runtimeDir, so it is built first and runtimeDir can take its path; members
    // are destroyed in reverse order, so the environment is restored before this folder goes.
    TempDir runtime;
    ScopedRuntimeDir runtimeDir{runtime.Path()};
};

// Each case shows how tags and line ends become text: in "a<b>c</H1>d" the <b> vanishes, the
// closing heading leaves a space and a final newline is added, giving "ac d\n"; \r\n and a lone \r
// both become \n; bytes 0xE9 and 0xE8 are expected as their two-byte UTF-8 forms; an empty file
// still exports, to "".
TEST_F(DocumentCommandsTest, ExportWritesTheTextWithoutTags) {
    struct Case {
        const char *Name;
        std::string Html;
        std::string Text;
    };
    const Case cases[] = {
        {"a tag over two lines", "<html><body>one <a\nhref=\"x.htm\">two</a>\nthree</body></html>\n",
         "one \ntwo\nthree \n"},
        {"an empty file", "", ""},
        {"a closing heading", "a<b>c</H1>d", "ac d\n"},
        {"line breaks of every kind", "<p>one\r\ntwo<br>\rthree", " one\ntwo \nthree\n"},
        {"windows-1252 bytes", "caf\xE9 <i>cr\xE8me</i>\n", "caf\xC3\xA9 cr\xC3\xA8me\n"},
    };
    // A new window for each case keeps one case's document and export from affecting the next.
    for (const Case &c : cases) {
        auto w = Showing("page.htm", c.Html);
        EXPECT_EQ(Export(*w), c.Text) << c.Name;
    }
    // None of the cases may show a message, the empty file included.
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(DocumentCommandsTest, ExportGoesToAPrivateFolderNotTheCollection) {
    auto w = Showing("page.htm", "text");
    WriteFileText(Doc("TMPFILE.TXT"), "the collection's own file");
    // With the working folder set to docs, a relative TMPFILE.TXT would overwrite the collection's
    // file; the check below shows the export uses the runtime folder instead.
    fs::current_path(home.File("docs"));
    ASSERT_TRUE(Export(*w));
    EXPECT_EQ(ReadFileText(Doc("TMPFILE.TXT")), "the collection's own file");
    // stat gives the permission bits of the mervo folder the export created; only the owner may
    // read, write or enter it (0700).
    struct stat info {};
    ASSERT_EQ(stat(runtime.File("mervo").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(DocumentCommandsTest, ExportRefusesAForeignOrOpenFolder) {
    auto w = Showing("page.htm", "text");
    // mervo is made a symbolic link to another folder before the export, and the export must not
    // write through it.
    fs::create_directory(runtime.File("elsewhere"));
    fs::create_directory_symlink(runtime.File("elsewhere"), runtime.File("mervo"));
    EXPECT_FALSE(Export(*w));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    // Besides the single error, nothing may appear in the folder the link points to.
    EXPECT_FALSE(fs::exists(runtime.File("elsewhere/TMPFILE.TXT")));
}

TEST_F(DocumentCommandsTest, ExportWithoutADocumentFileShowsAnErrorAndStartsNothing) {
    auto w = Create();
    // The results page exists only as lines in memory and has no file behind it, so the export has
    // nothing to hand over and must report an error.
    w->ResultsPageLines = {"<html><body>results</body></html>"};
    w->BT_IndexClick();
    EXPECT_FALSE(Export(*w));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
}

TEST_F(DocumentCommandsTest, SaveAsOfTheResultsPageWritesItsLinesAndShowsTheCopy) {
    auto w = Create();
    // These lines only become the shown page once BT_IndexClick runs.
    w->ResultsPageLines = {"<HTML><HEAD><TITLE>Search Results</TITLE></HEAD><BODY>",
                           "<H3><A HREF=\"MERVO\">New Search</A></H3>", "</BODY></HTML>"};
    w->BT_IndexClick();
    ASSERT_EQ(Location(*w), "MERVO Results");
    const std::string saved = Doc("found.htm");
    // The answer is queued before SaveAs1Click, which takes it when it asks for a file name.
    dialogs.AnswerSaveFile(saved);
    w->SaveAs1Click();

    ASSERT_EQ(dialogs.SaveRequests().size(), 1u);
    // The results page has no file name of its own, so the dialog proposes UNTITLED.HTM.
    EXPECT_EQ(dialogs.SaveRequests()[0].fileName, "UNTITLED.HTM");
    EXPECT_EQ(dialogs.SaveRequests()[0].filter, "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*");
    // Every line is written followed by "\n", the last one included.
    EXPECT_EQ(ReadFileText(saved),
              "<HTML><HEAD><TITLE>Search Results</TITLE></HEAD><BODY>\n"
              "<H3><A HREF=\"MERVO\">New Search</A></H3>\n</BODY></HTML>\n");
    EXPECT_EQ(Location(*w), saved);
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), saved);
    // After the save the window shows the copy, and its caption takes the page's <TITLE>.
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO - Search Results");
}

TEST_F(DocumentCommandsTest, SaveAsCopiesThePageWithItsTimeAndALongName) {
    const std::string source = WritePage("source.htm", "Source");
    // The source's time is moved three days back, so a copy stamped with the current time would
    // fail the check at the end.
    const auto stamp = fs::last_write_time(source) - std::chrono::hours(72);
    fs::last_write_time(source, stamp);
    auto w = Create();
    w->OpenLocation(source);
    // 90 letters plus ".htm" make a 94-character file name, and it must be written in full.
    const std::string copy = Doc(std::string(90, 'n') + ".htm");
    dialogs.AnswerSaveFile(copy);
    w->SaveAs1Click();

    ASSERT_EQ(dialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests()[0].fileName, "source.htm");
    // The dialog starts in the folder of the shown file, given with a trailing slash, and proposes
    // the same file name.
    EXPECT_EQ(dialogs.SaveRequests()[0].initialDir, home.File("docs/"));
    EXPECT_EQ(ReadFileText(copy), ReadFileText(source));
    EXPECT_EQ(fs::last_write_time(copy), stamp);
    EXPECT_EQ(Location(*w), copy);
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), copy);
}

// The same existing file is chosen twice: the answer No leaves it and the view alone, and the
// answer Yes replaces it and shows it.
TEST_F(DocumentCommandsTest, SaveAsAsksBeforeOverwriting) {
    const std::string source = WritePage("source.htm", "Source", "new text");
    const std::string existing = WritePage("existing.htm", "Existing", "old text");
    auto w = Create();
    w->OpenLocation(source);

    dialogs.AnswerSaveFile(existing);
    // The message answer is queued together with the file answer because the overwrite question
    // comes during the same click.
    dialogs.AnswerMessage(MessageResult::No);
    w->SaveAs1Click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "File already exists, overwrite?");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(ReadFileText(existing).find("old text"), std::string::npos);
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), source);

    dialogs.AnswerSaveFile(existing);
    dialogs.AnswerMessage(MessageResult::Yes);
    w->SaveAs1Click();
    EXPECT_EQ(ReadFileText(existing), ReadFileText(source));
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), existing);
}

// Choosing the shown file itself still asks the question, but after Yes the content stays the same
// and no error follows.
TEST_F(DocumentCommandsTest, SaveAsOntoTheShownFileKeepsIt) {
    const std::string source = WritePage("source.htm", "Source", "kept text");
    const std::string before = ReadFileText(source);
    auto w = Create();
    w->OpenLocation(source);
    dialogs.AnswerSaveFile(source);
    dialogs.AnswerMessage(MessageResult::Yes);
    w->SaveAs1Click();
    EXPECT_EQ(ReadFileText(source), before);
    EXPECT_EQ(dialogs.Messages().size(), 1u);  // only the question
}

TEST_F(DocumentCommandsTest, SaveAsCancelledOrUnwritableChangesNothing) {
    const std::string source = WritePage("source.htm", "Source");
    auto w = Create();
    w->OpenLocation(source);
    // nullopt stands for a cancelled save dialog, which must show nothing and write nothing.
    dialogs.AnswerSaveFile(std::nullopt);
    w->SaveAs1Click();
    EXPECT_TRUE(dialogs.Messages().empty());

    // A path inside folders that do not exist cannot be written; there must be one error, and the
    // view and location stay on the source.
    dialogs.AnswerSaveFile(home.File("no/such/folder/copy.htm"));
    w->SaveAs1Click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), source);
    EXPECT_EQ(Location(*w), source);
}

TEST_F(DocumentCommandsTest, PrintAsksForPagesOneTo999AndPrints) {
    std::string body;
    // 300 paragraphs give a document longer than two printed pages, so the full range prints more
    // pages than a single-page choice.
    for (int i = 0; i < 300; ++i) body += "<p>Paragraph " + std::to_string(i);
    auto w = Create();
    w->OpenLocation(WritePage("long.htm", "Long", body));
    // The printer is shared between tests and is set to write a PDF file, so the pages can be
    // counted without a real printer.
    QPrinter &printer = SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = home.File("out.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));

    // A cancelled print dialog must still be asked exactly once and produce no output file.
    dialogs.AnswerPrint(std::nullopt);
    w->MNU_PrintClick();
    ASSERT_EQ(dialogs.PrintRequests().size(), 1u);
    const PrintRequest &asked = dialogs.PrintRequests()[0];
    EXPECT_EQ(asked.minPage, 1);
    // The dialog allows pages 1 to 1000 and proposes 1 to 999.
    EXPECT_EQ(asked.maxPage, 1000);
    EXPECT_EQ(asked.fromPage, 1);
    EXPECT_EQ(asked.toPage, 999);
    EXPECT_FALSE(fs::exists(pdf));

    // Counts the page objects of the PDF Qt writes.
    auto pages = [&] {
        const std::string text = ReadFileText(pdf);
        // "/Pages" names the page tree rather than a page, so the character after "/Page" must not
        // be 's'; "/Type /Page" followed by anything else counts as one page.
        const std::regex page("/Type\\s*/Page[^s]");
        // std::distance over the match iterators gives the number of matches.
        return std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator());
    };
    dialogs.AnswerPrint(PrintChoice{1, 999});
    w->MNU_PrintClick();
    const auto all = pages();
    EXPECT_GT(all, 2);
    // Printing only page 2 overwrites the PDF with a file that holds one page.
    dialogs.AnswerPrint(PrintChoice{2, 2});
    w->MNU_PrintClick();
    EXPECT_EQ(pages(), 1);
    EXPECT_TRUE(dialogs.Messages().empty());
    // The output file name is cleared so that later users of the shared printer do not write into
    // this test's file.
    printer.setOutputFileName({});
}

TEST_F(DocumentCommandsTest, FindSelectsTheTextOrSaysItIsNotFound) {
    auto w = Create();
    w->OpenLocation(WritePage("page.htm", "Page", "alpha Beta gamma"));
    w->MNU_FindF2Click();
    ASSERT_EQ(dialogs.FindRequests().size(), 1u);

    // "beta" matches "Beta" with the second argument false; the selection is the 4 characters of
    // the match.
    dialogs.PressFindNext("beta", false);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(HTMLViewer1(*w)->Document.SelE - HTMLViewer1(*w)->Document.SelB, 4);

    dialogs.PressFindNext("gamma delta", false);
    // "gamma" is in the text, yet "GAMMA" with the second argument true is reported as not found,
    // so that flag makes the search compare case.
    dialogs.PressFindNext("GAMMA", true);
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].text, "\"gamma delta\" not found");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs.Messages()[1].text, "\"GAMMA\" not found");
    // The two failed searches leave the earlier selection of 4 characters in place.
    EXPECT_EQ(HTMLViewer1(*w)->Document.SelE - HTMLViewer1(*w)->Document.SelB, 4);  // unchanged
}

TEST_F(DocumentCommandsTest, SelectAllAndCloseFile) {
    const std::string page = WritePage("page.htm", "Page", "some text");
    auto w = Create();
    w->OpenLocation(page);
    w->SelectAll1Click();
    // "some text" has 9 characters, so Select All spans from 0 to 9.
    EXPECT_EQ(HTMLViewer1(*w)->Document.SelB, 0);
    EXPECT_EQ(HTMLViewer1(*w)->Document.SelE, 9);

    // Close File clears the location, the caption goes back to plain "MERVO", and the viewer holds
    // no document and no file.
    w->MNU_CloseFileClick();
    EXPECT_EQ(Location(*w), "");
    EXPECT_EQ(w->windowTitle().toStdString(), "MERVO");
    EXPECT_EQ(HTMLViewer1(*w)->Document.Count(), 0);
    EXPECT_EQ(HTMLViewer1(*w)->ShownFile(), "");
}

// The menu items and buttons call the same handlers as the direct calls; each dialog answer is
// queued before the control that takes it is used.
TEST_F(DocumentCommandsTest, MenusAndButtonsRunTheCommands) {
    auto w = Create();
    w->OpenLocation(WritePage("page.htm", "Page", "some text"));
    SelectAll1(*w)->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->Document.SelE, 9);
    BT_FindText(*w)->click();
    EXPECT_EQ(dialogs.FindRequests().size(), 1u);
    dialogs.AnswerPrint(std::nullopt);
    BT_Print(*w)->click();
    EXPECT_EQ(dialogs.PrintRequests().size(), 1u);
    dialogs.AnswerPrinterSetup(false);
    MNU_PrintSetup(*w)->trigger();
    EXPECT_EQ(dialogs.PrinterSetupCount(), 1);
    dialogs.AnswerSaveFile(std::nullopt);
    MNU_SAVE(*w)->trigger();
    EXPECT_EQ(dialogs.SaveRequests().size(), 1u);
    MNU_CloseFile(*w)->trigger();
    EXPECT_EQ(Location(*w), "");
}

}  // namespace
}  // namespace mervo::test
