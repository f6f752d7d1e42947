// Bookmarks on the main window: the Bookmark menu from the file, Add Bookmark, the
// Bookmark Manager with its entry dialog, and bookmarks that survive a restart.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/TFM_BMMgr.h"
#include "app/TFM_BookMark.h"
#include "tests/app/BrowserFixture.h"
#include "tests/app/ModalScript.h"

namespace mervo::test {
namespace {

// Lets queued calls and window events run for a while.
void Wait(int milliseconds) {
    // The nested event loop runs until the single-shot timer quits it, so queued calls, timers and
    // activation events are delivered during the pause instead of after the test body.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class BookmarksTest : public BrowserTest {
  protected:
    // The bookmark file sits directly in the program directory as BOOKMARK.TXT, beside docs/.
    std::string BookmarkFile() const { return home.File("BOOKMARK.TXT"); }
    void WriteBookmarks(const std::string &text) { WriteFileText(BookmarkFile(), text); }
    // n lines "docs/pI.htm Page I", each naming a page that exists.
    std::string Pages(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            WritePage("p" + std::to_string(i) + ".htm", "Page " + std::to_string(i));
            // Each line is the page's full path, one blank, then the title, ended with CR LF; for
            // example, Pages(2) writes p0.htm and p1.htm and returns "<home>/docs/p0.htm Page
            // 0\r\n<home>/docs/p1.htm Page 1\r\n".
            text += Doc("p" + std::to_string(i) + ".htm") + " Page " + std::to_string(i) + "\r\n";
        }
        return text;
    }
    // The bookmark items of the menu, after its three fixed items.
    static QList<QAction *> BookmarkItems(TFM_PlatForm &w) { return MNU_BookMark(w)->actions().mid(3); }
    // Built on BookmarkItems, so the three fixed items never appear; the texts are taken as the
    // actions hold them, with any ampersand doubled.
    static std::vector<std::string> MenuTitles(TFM_PlatForm &w) {
        std::vector<std::string> titles;
        for (QAction *a : BookmarkItems(w)) titles.push_back(a->text().toStdString());
        return titles;
    }
    // The script is registered before the trigger because the manager is modal and the trigger
    // only returns once it has closed; each script here ends the dialog through Go, OK, a
    // double-click or reject.
    static void RunManager(TFM_PlatForm &w, std::function<void(TFM_BMMgr &)> script) {
        WhenShown<TFM_BMMgr>(std::move(script));
        BookmarkManager1(w)->trigger();
    }
    // Fills and confirms (or cancels) the entry dialog that `open` shows.
    static void Entry(QAbstractButton *open, const std::string &description, const std::string &location,
                      bool confirm = true) {
        // Captured by value, because the script runs later, while open->click() is showing the
        // dialog; confirm chooses between BT_OK and BT_Cancel.
        WhenShown<TFM_BookMark>([=](TFM_BookMark &d) {
            d.ED_BMDESC->setText(QString::fromStdString(description));
            d.ED_BMDEST->setText(QString::fromStdString(location));
            (confirm ? d.BT_OK : d.BT_Cancel)->click();
        });
        open->click();
    }
};

// Twelve lines in the file: the menu lists the first ten, while the manager's lists hold all
// twelve.
TEST_F(BookmarksTest, TwelveBookmarksListTenInTheMenuAndTwelveInTheManager) {
    WriteBookmarks(Pages(12));
    auto w = Create();
    EXPECT_FALSE(MNU_BMBAR(*w)->isVisible());
    // Create alone leaves the bookmark bar hidden; only GenerateBMList fills the menu and shows
    // the bar.
    w->GenerateBMList();
    EXPECT_TRUE(MNU_BMBAR(*w)->isVisible());
    const std::vector<std::string> ten = {"Page 0", "Page 1", "Page 2", "Page 3", "Page 4",
                                          "Page 5", "Page 6", "Page 7", "Page 8", "Page 9"};
    EXPECT_EQ(MenuTitles(*w), ten);
    // A second build must replace the ten items rather than add ten more, so twenty would fail
    // here.
    w->GenerateBMList();
    EXPECT_EQ(MenuTitles(*w), ten) << "a rebuild replaces the items";
    EXPECT_EQ(FM_BMMgr(*w)->Count(), 12);
    // Index 11 is the twelfth line, which the menu leaves out but the manager still keeps.
    EXPECT_EQ(FM_BMMgr(*w)->Bookmark(11), (TBookmark{Doc("p11.htm"), "Page 11"}));

    // The eighth item opens p7.htm and also puts its path into the location bar.
    BookmarkItems(*w)[7]->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("p7.htm"));
    EXPECT_EQ(Location(*w), Doc("p7.htm"));
}

// With no BOOKMARK.TXT the bar stays hidden, the menu has no items, and reading does not create
// the file.
TEST_F(BookmarksTest, WithoutAFileThereAreNoBookmarks) {
    auto w = Create();
    w->GenerateBMList();
    EXPECT_FALSE(MNU_BMBAR(*w)->isVisible());
    EXPECT_TRUE(BookmarkItems(*w).isEmpty());
    EXPECT_FALSE(std::filesystem::exists(BookmarkFile())) << "reading creates nothing";
}

TEST_F(BookmarksTest, TitlesKeepTheirBlanksAndALineWithoutABlankOpensNothing) {
    WritePage("a.htm", "A");
    // Relative locations are taken from the program directory.
    WriteBookmarks("docs/a.htm My Three Words\r\nNoBlank\r\ndocs/a.htm R&D\r\n");
    auto w = Create();
    w->GenerateBMList();
    // The title is everything after the first blank, so the blanks inside it are kept.
    EXPECT_EQ(FM_BMMgr(*w)->Bookmark(0), (TBookmark{"docs/a.htm", "My Three Words"}));
    EXPECT_EQ(FM_BMMgr(*w)->Bookmark(1), (TBookmark{"", "NoBlank"}));
    EXPECT_EQ(BookmarkItems(*w)[2]->text().toStdString(), "R&&D") << "shown as written, not as a key mark";

    // The working directory is moved away first, so the check after the click shows that opening
    // the relative docs/a.htm sets the working directory back from the program directory.
    std::filesystem::current_path("/");
    BookmarkItems(*w)[0]->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("a.htm"));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(home.Path()).parent_path());
    // The entry with an empty location opens nothing: the location bar keeps the previous page and
    // no message appears.
    BookmarkItems(*w)[1]->trigger();
    EXPECT_EQ(Location(*w), "docs/a.htm");
    EXPECT_TRUE(dialogs.Messages().empty());
}

// Add Bookmark appends to both the menu and the file with no limit of ten; only the next
// GenerateBMList trims the menu back to ten.
TEST_F(BookmarksTest, AddBookmarkTwiceInARowGoesBeyondTenUntilTheNextRebuild) {
    const std::string ten = Pages(10);
    WriteBookmarks(ten);
    auto w = Create();
    w->GenerateBMList();
    // The new page is shown first, so Add Bookmark takes its path and its title.
    w->OpenLocation(WritePage("new.htm", "New Page"));
    AddBookmark1(*w)->trigger();
    AddBookmark1(*w)->trigger();
    ASSERT_EQ(BookmarkItems(*w).size(), 12);
    EXPECT_EQ(MenuTitles(*w)[10], "New Page");
    EXPECT_EQ(MenuTitles(*w)[11], "New Page");
    // The item's data is the entry's index in the manager's full list, 11 for the twelfth entry.
    EXPECT_EQ(BookmarkItems(*w)[11]->data().toInt(), 11);
    // Both adds are written, so a duplicate line is kept.
    EXPECT_EQ(ReadFileText(BookmarkFile()),
              ten + Doc("new.htm") + " New Page\r\n" + Doc("new.htm") + " New Page\r\n");
    EXPECT_EQ(FM_BMMgr(*w)->Count(), 12);

    // Another page is opened first, so the trigger below can be seen changing the page.
    w->OpenLocation(Doc("p0.htm"));
    BookmarkItems(*w)[11]->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("new.htm"));
    // The rebuild reads the twelve-line file again and keeps ten items.
    w->GenerateBMList();
    EXPECT_EQ(BookmarkItems(*w).size(), 10);
}

// With nothing open, path and title are both empty, so the line is only the separating blank plus
// CR LF; it still counts as a bookmark and shows the bar.
TEST_F(BookmarksTest, AddBookmarkWithNoDocumentWritesALineOfOneBlank) {
    auto w = Create();
    AddBookmark1(*w)->trigger();
    EXPECT_EQ(ReadFileText(BookmarkFile()), " \r\n");
    EXPECT_TRUE(MNU_BMBAR(*w)->isVisible());
    EXPECT_EQ(MenuTitles(*w), std::vector<std::string>{""});
    EXPECT_EQ(FM_BMMgr(*w)->Bookmark(0), (TBookmark{"", ""}));
}

TEST_F(BookmarksTest, AnUnsavedResultsPageIsNotBookmarked) {
    auto w = Create();
    // A location with this text stands for unsaved search results; Add Bookmark must refuse it
    // with one OK-only confirmation, write nothing and add nothing.
    ED_Location(*w)->setText("Mervo Results");
    AddBookmark1(*w)->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "Please save your search results first before bookmarking");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(dialogs.Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(std::filesystem::exists(BookmarkFile()));
    EXPECT_TRUE(BookmarkItems(*w).isEmpty());
    EXPECT_FALSE(MNU_BMBAR(*w)->isVisible());
    EXPECT_EQ(FM_BMMgr(*w)->Count(), 0);
}

// Moving entries in the manager and then using Goto reorders the menu, but the file is not
// written.
TEST_F(BookmarksTest, UpThenGotoChangesTheMenuOrderButNotTheFile) {
    const std::string file = Pages(3);
    WriteBookmarks(file);
    auto w = Create();
    w->GenerateBMList();
    RunManager(*w, [](TFM_BMMgr &m) {
        EXPECT_EQ(m.windowTitle().toStdString(), "BookMark Manager");
        m.BT_Up->click();  // nothing selected: nothing happens
        m.List_BMS->setCurrentRow(0);
        m.BT_Up->click();  // the first cannot go up
        EXPECT_EQ(m.List_BMS->item(0)->text().toStdString(), "Page 0");
        // Row 2 is the last entry, so Down has no effect; Up then moves Page 2 to row 1.
        m.List_BMS->setCurrentRow(2);
        m.BT_Down->click();  // the last cannot go down
        m.BT_Up->click();
        EXPECT_EQ(m.List_BMS->currentRow(), 1) << "the moved entry stays selected";
        // Go opens the selected entry, now p2.htm, and closes the manager without writing the
        // file.
        m.BT_Go->click();
    });
    EXPECT_FALSE(FM_BMMgr(*w)->isVisible());
    EXPECT_EQ(MenuTitles(*w), (std::vector<std::string>{"Page 0", "Page 2", "Page 1"}));
    // Index 1 now holds p2.htm, so titles and targets were swapped as a pair.
    EXPECT_EQ(FM_BMMgr(*w)->BookmarkTargets[1], Doc("p2.htm")) << "both lists move together";
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("p2.htm"));
    EXPECT_EQ(ReadFileText(BookmarkFile()), file);

    // A double-click is Goto as well.
    RunManager(*w, [](TFM_BMMgr &m) {
        // After the move, row 2 is Page 1, so the double-click has to open p1.htm.
        m.List_BMS->setCurrentRow(2);
        emit m.List_BMS->itemDoubleClicked(m.List_BMS->item(2));
    });
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("p1.htm"));
}

TEST_F(BookmarksTest, GotoWinsOverTheHomePageOfTheReturningActivation) {
    // Closing the manager gives the activation back to the main window, whose activation
    // routine opens the home page again; the chosen bookmark must be what stays on show.
    WriteBookmarks(Pages(2));
    // These settings load p0.htm as the home page, at start and on each activation.
    WriteSettings("[StartUp]\nLoadHome=1\nHomePage=" + Doc("p0.htm") + "\n");
    auto w = Create();
    w->show();
    // The window is activated and left to settle, so the activation routine has loaded p0.htm
    // before the manager opens.
    QApplication::setActiveWindow(w.get());
    Wait(50);
    ASSERT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("p0.htm"));
    RunManager(*w, [](TFM_BMMgr &m) {
        // The manager takes the activation away, so the later activation of the main window is a
        // return that reloads the home page.
        QApplication::setActiveWindow(&m);
        Wait(20);
        m.List_BMS->setCurrentRow(1);
        m.BT_Go->click();
    });
    // This return runs the home-page reload; after the wait p1.htm must still be the page on show.
    QApplication::setActiveWindow(w.get());
    Wait(50);
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("p1.htm"));
    EXPECT_EQ(Location(*w), Doc("p1.htm"));
}

// Done (BT_OK) writes the file anew from the manager's lists, with their deletions, edits and
// additions.
TEST_F(BookmarksTest, DoneRewritesTheFileFromTheManagersLists) {
    WriteBookmarks(Pages(4));
    auto w = Create();
    RunManager(*w, [this](TFM_BMMgr &m) {
        m.List_BMS->setCurrentRow(0);
        m.POP_Delete->trigger();  // the pop-up deletes like the button
        EXPECT_EQ(m.List_BMS->currentRow(), 0) << "the next entry takes the selection";
        // After the first delete the list is Page 1, Page 2, Page 3; row 2 is Page 3, the last
        // entry, so deleting it leaves Page 1, Page 2 with row 1 selected.
        m.List_BMS->setCurrentRow(2);
        m.BT_Delete->click();
        EXPECT_EQ(m.List_BMS->currentRow(), 1) << "after the last, the new last is selected";
        // Edit fills the entry dialog from the selected entry, Page 2, and OK puts the changed
        // title back in the same row.
        WhenShown<TFM_BookMark>([this](TFM_BookMark &d) {
            EXPECT_EQ(d.ED_BMDESC->text().toStdString(), "Page 2");
            EXPECT_EQ(d.ED_BMDEST->text().toStdString(), Doc("p2.htm"));
            d.ED_BMDESC->setText("Second, edited");
            d.BT_OK->click();
        });
        m.BT_Edit->click();
        EXPECT_EQ(m.List_BMS->currentRow(), 1);
        // The blanks in this location are written as %20, so the first blank in the line still
        // separates location from title.
        Entry(m.BT_Add, "Added", "/tmp/x/My Docs/a b.htm");
        // A cancelled entry dialog adds nothing.
        Entry(m.BT_Add, "Cancelled", "/nowhere.htm", false);
        // The empty entry is written as " \r\n", as an Add Bookmark with nothing open would write
        // it.
        Entry(m.BT_Add, "", "");  // empty fields are accepted
        m.BT_OK->click();
    });
    EXPECT_EQ(ReadFileText(BookmarkFile()),
              Doc("p1.htm") + " Page 1\r\n" + Doc("p2.htm") +
                  " Second, edited\r\n/tmp/x/My%20Docs/a%20b.htm Added\r\n \r\n");
    EXPECT_EQ(MenuTitles(*w), (std::vector<std::string>{"Page 1", "Second, edited", "Added", ""}));
}

TEST_F(BookmarksTest, ClosingTheManagerOtherwiseKeepsTheChangesButWritesNothing) {
    const std::string file = Pages(2);
    WriteBookmarks(file);
    auto w = Create();
    RunManager(*w, [](TFM_BMMgr &m) {
        m.BT_Edit->click();  // nothing selected: no dialog
        m.List_BMS->setCurrentRow(0);
        m.BT_Delete->click();
        // reject leaves the deletion in the lists the menu is built from, but the file keeps both
        // lines.
        m.reject();  // the close box
    });
    EXPECT_EQ(ReadFileText(BookmarkFile()), file);
    EXPECT_EQ(MenuTitles(*w), std::vector<std::string>{"Page 1"});
    EXPECT_EQ(Location(*w), "") << "no Goto, nothing opened";
}

TEST_F(BookmarksTest, ABookmarkWithBlanksSurvivesARestartAndOpens) {
    std::filesystem::create_directory(home.File("My Docs"));
    const std::string page = home.File("My Docs/a b.htm");
    // The title holds an entity; it is stored decoded as "Blanks & more", and the menu doubles the
    // ampersand.
    WriteFileText(page, "<TITLE>Blanks &amp; more</TITLE>text");
    {
        // The inner scope destroys the first window before the second is created, so the second
        // one has to read the file again.
        auto w = Create();
        w->OpenLocation(page);
        AddBookmark1(*w)->trigger();
        EXPECT_EQ(MenuTitles(*w), std::vector<std::string>{"Blanks && more"});
    }
    auto w = Create();
    w->GenerateBMList();
    ASSERT_EQ(BookmarkItems(*w).size(), 1);
    // The location comes back with real blanks, so the %20 written for them is decoded on reading.
    EXPECT_EQ(FM_BMMgr(*w)->Bookmark(0), (TBookmark{page, "Blanks & more"}));
    BookmarkItems(*w)[0]->trigger();
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), page);
    EXPECT_EQ(Location(*w), page);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(BookmarksTest, AFileThatCannotBeWrittenIsReportedAndNothingIsAdded) {
    // A directory in place of BOOKMARK.TXT can be neither read nor written; reading it at start
    // gives the first message.
    std::filesystem::create_directory(BookmarkFile());
    auto w = Create();
    ASSERT_EQ(dialogs.Messages().size(), 1u) << "the unreadable file at start";
    w->OpenLocation(WritePage("a.htm", "A"));
    // The failed write gives an error message that names the file, and neither the menu nor the
    // manager's lists gain an entry.
    AddBookmark1(*w)->trigger();
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].kind, MessageKind::Error);
    EXPECT_NE(dialogs.Messages()[1].text.find(BookmarkFile()), std::string::npos);
    EXPECT_TRUE(BookmarkItems(*w).isEmpty());
    EXPECT_EQ(FM_BMMgr(*w)->Count(), 0);

    // In the manager the added entry stays in the list, but Done's write fails with a third
    // message; the manager stays open until reject, and the menu is still built from the list that
    // holds B.
    RunManager(*w, [this](TFM_BMMgr &m) {
        Entry(m.BT_Add, "B", "/b.htm");
        m.BT_OK->click();
        EXPECT_EQ(dialogs.Messages().size(), 3u);
        EXPECT_TRUE(m.isVisible()) << "a failed Done keeps the manager open";
        m.reject();
    });
    EXPECT_EQ(MenuTitles(*w), std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace mervo::test
