// Hot spots under the mouse, clicks on links, the default link action and the history.
#include <QMouseEvent>
#include <QScrollBar>
#include <map>

#include "html/paragraph/TSection.h"
#include "tests/viewer/ViewerFixture.h"

namespace mervo::test {
namespace {

// Fixed metrics: the first row spans y 0..15; character i of it x 10+6i .. 15+6i.
constexpr int RowY = 8;
// Returns the middle of character i in the first row, so a hit test never lands on an edge between
// characters: CharX(4) = 10 + 24 + 3 = 37, inside 34..39, the fifth character.
constexpr int CharX(int i) {
    return 10 + 6 * i + 3;
}

// The fixture loads a page with two links and drives the viewer's panel mouse handlers directly,
// in panel coordinates, so no real events or window placement are involved.
class HotSpotTest : public ViewerTest {
  protected:
    // "one" links to a.htm (characters 0-2), "two" to b.htm (4-6), then plain text.
    void LoadLinks() {
        Viewer->LoadFromFile(Write("links.htm", "<a href=a.htm>one</a> <a href=b.htm>two</a> plain words"));
        // The page is painted after loading and before any mouse call, so the mouse calls below
        // act on the page as it is shown.
        Paint();
    }
    void Move(int x, int y, Qt::MouseButtons buttons = Qt::NoButton) {
        Viewer->PanelMouseMove(buttons, Qt::NoModifier, x, y);
    }
    // A press and a release at the same point with no move in between make a click; the drag test
    // below shows that a press and release at different points are not one.
    void Click(int x, int y) {
        Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
        Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, x, y);
    }
};

// OnHotSpotCovered fires only when the link under the mouse changes. Moves from 0 to 1 and from 4
// to 6 stay on one link, and 10 to 12 stay on plain text. So a.htm, b.htm and "" (leaving the
// links) are the only three reports.
TEST_F(HotSpotTest, CoveredIsRaisedOncePerChangeOfLink) {
    LoadLinks();
    std::vector<std::string> covered;
    Viewer->OnHotSpotCovered = [&](THTMLViewer &, const std::string &src) { covered.push_back(src); };
    Move(CharX(0), RowY);
    Move(CharX(1), RowY);  // same link: nothing
    Move(CharX(4), RowY);  // straight onto another link
    Move(CharX(6), RowY);
    Move(CharX(10), RowY);  // off links
    Move(CharX(12), RowY);
    EXPECT_EQ(covered, (std::vector<std::string>{"a.htm", "b.htm", ""}));
    // Hovering alone leaves URL() empty.
    EXPECT_EQ(Viewer->URL(), "");
}

TEST_F(HotSpotTest, CursorIsAPointingHandOverLinks) {
    LoadLinks();
    Move(CharX(1), RowY);
    EXPECT_EQ(Viewer->PaintPanel()->cursor().shape(), Qt::PointingHandCursor);
    Move(CharX(12), RowY);
    EXPECT_EQ(Viewer->PaintPanel()->cursor().shape(), Qt::IBeamCursor);
    // The cursor is set on the viewer, not on the panel, and the panel then shows it.
    Viewer->setCursor(Qt::ArrowCursor);  // the panel follows the viewer's cursor
    EXPECT_EQ(Viewer->PaintPanel()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HotSpotTest, MouseEventsOfThePanelReachTheViewer) {
    LoadLinks();
    std::string covered;
    Viewer->OnHotSpotCovered = [&](THTMLViewer &, const std::string &src) { covered = src; };
    // CharX(5) = 43 lies in "two", the link to b.htm, so the event sent to the panel widget must
    // reach the viewer's hot spot logic.
    QMouseEvent move(QEvent::MouseMove, QPointF(CharX(5), RowY), QPointF(CharX(5), RowY), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Viewer->PaintPanel(), &move);
    EXPECT_EQ(covered, "b.htm");
}

TEST_F(HotSpotTest, ClickFollowsTheLinkAfterAskingTheHost) {
    LoadLinks();
    Write("a.htm", "<title>Page A</title>a");
    std::vector<std::string> clicked;
    bool handle = true;
    // The host is asked first. Setting handled to true keeps the viewer on the current page;
    // leaving it false lets the default action load the file.
    Viewer->OnHotSpotClick = [&](THTMLViewer &, const TLinkTarget &link, bool &handled) {
        clicked.push_back(link.Link);
        // Link is the href exactly as written, and File is the same target already resolved
        // against the page's directory.
        EXPECT_EQ(link.File, Dir.File("a.htm")) << "resolved once, to the full name";
        handled = handle;
    };
    Click(CharX(1), RowY);
    // The first click was handled by the host, so the viewer did not load a.htm.
    EXPECT_EQ(Viewer->CurrentFile(), Dir.File("links.htm"));  // the host handled it
    handle = false;
    Click(CharX(1), RowY);
    EXPECT_EQ(clicked, (std::vector<std::string>{"a.htm", "a.htm"}));
    EXPECT_EQ(Viewer->CurrentFile(), Dir.File("a.htm"));
    EXPECT_EQ(Viewer->DocumentTitle(), "Page A");
}

TEST_F(HotSpotTest, DragOverTwoCharactersEndingOnALinkDoesNotFollow) {
    LoadLinks();
    Write("b.htm", "b");
    int clicks = 0;
    Viewer->OnHotSpotClick = [&](THTMLViewer &, const TLinkTarget &, bool &) { ++clicks; };
    // The press is on character 2 (the last of "one"), the drag goes through character 3 (the
    // blank), and the release is on character 4, the first of the b.htm link.
    Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, CharX(2), RowY);
    Move(CharX(3), RowY, Qt::LeftButton);
    Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, CharX(4), RowY);
    // The selection covers characters 2 and 3, two characters. A release on a link at the end of a
    // drag is therefore no click.
    EXPECT_EQ(Viewer->Document.SelE - Viewer->Document.SelB, 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Viewer->CurrentFile(), Dir.File("links.htm"));
}

TEST_F(HotSpotTest, DefaultActionFollowsOnlyHtmlFiles) {
    Write("target.html", "<title>T</title>" + LongPage(60) + "<a name=deep>deep</a>" + LongPage(60));
    Write("picture.gif", "GIF89a");
    struct Case {
        const char *Url;
        const char *File;  // CurrentFile afterwards
    };
    // Each case gives the href placed in start.htm and the file that must be current after the
    // click.
    const Case cases[] = {
        {"picture.gif", "start.htm"},        // other kinds are the host's business
        {"missing.htm", "start.htm"},        // a failing load is silent
        {"#nowhere", "start.htm"},           // unknown anchor: nothing
        {"target.html", "target.html"},      // ".html" is HTML as ".htm" is
        {"target.htm#DEEP", "target.html"},  // the .html twin, scrolled to the anchor
    };
    for (const Case &c : cases) {
        // start.htm is rewritten and reloaded for every case, so each click starts from the same
        // page and the cases do not depend on one another.
        Viewer->LoadFromFile(Write("start.htm", std::string("<a href=\"") + c.Url + "\">link</a>"));
        Paint();
        Click(CharX(1), RowY);
        EXPECT_EQ(Viewer->CurrentFile(), Dir.File(c.File)) << c.Url;
    }
    // The last case leaves target.html open. The anchor written as name=deep is found as DEEP, and
    // the view's top equals that section's top.
    EXPECT_EQ(Viewer->YOff(), Viewer->NameList.Find(u"DEEP")->Top);
}

// id attributes on h2, div and td are entered in NameList under upper-case names, as name anchors
// are, and a link to them scrolls there.
TEST_F(HotSpotTest, IdAttributesAreLinkTargetsOnThisAndOtherPages) {
    // IDs on a heading, a division and a table cell, far down the page.
    const std::string page = "<title>T</title>" + LongPage(40) + "<h2 id=\"Intro\">Intro</h2>" +
                             LongPage(40) + "<div id=later>later</div>" + LongPage(40) +
                             "<table><tr><td id=cell>cell</td></tr></table>" + LongPage(40);
    Write("target.htm", page);
    struct Case {
        const char *Url;
        const char16_t *Name;
        const char16_t *Text;  // what the target section starts with
    };
    const Case cases[] = {
        {"target.htm#Intro", u"INTRO", u"Intro"},
        {"target.htm#later", u"LATER", u"later"},
        {"target.htm#cell", u"CELL", u"cell"},
    };
    for (const Case &c : cases) {
        Viewer->LoadFromFile(Write("start.htm", std::string("<a href=\"") + c.Url + "\">link</a>"));
        Paint();
        Click(CharX(1), RowY);
        EXPECT_EQ(Viewer->CurrentFile(), Dir.File("target.htm")) << c.Url;
        // The cast and the text check show that the entry is the section holding that element's
        // own text, not a neighbouring one.
        auto *target = dynamic_cast<TSection *>(Viewer->NameList.Find(c.Name));
        ASSERT_NE(target, nullptr) << c.Url;
        EXPECT_EQ(target->TextBuf.substr(0, std::u16string(c.Text).size()), c.Text) << c.Url;
        // Top greater than zero makes the YOff check a real scroll, not a match at the top of the
        // page.
        EXPECT_GT(target->Top, 0) << c.Url;
        EXPECT_EQ(Viewer->YOff(), target->Top) << c.Url;
    }
    // Within the page itself.
    Viewer->LoadFromFile(
        Write("self.htm", "<a href=\"#end\">jump</a>" + LongPage(60) + "<p id=end>the end" + LongPage(30)));
    Paint();
    // The link "#end" has no file part, so the click scrolls within self.htm to the p with id=end.
    Click(CharX(1), RowY);
    ASSERT_NE(Viewer->NameList.Find(u"END"), nullptr);
    EXPECT_GT(Viewer->YOff(), 0);
    EXPECT_EQ(Viewer->YOff(), Viewer->NameList.Find(u"END")->Top);
}

// Five long pages, A to E, each titled with its letter. Changes counts every OnHistoryChange call.
class HistoryTest : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        for (const char *name : {"A", "B", "C", "D", "E"})
            Files[name] =
                Write(std::string(name) + ".htm", "<title>" + std::string(name) + "</title>" + LongPage(60));
        Viewer->OnHistoryChange = [this](THTMLViewer &) { ++Changes; };
    }
    // Takes the single character that follows Dir.Path() in each name, which is the page letter.
    // Dir.File("B.htm") gives "B".
    std::vector<std::string> Names(const std::vector<std::string> &files) {
        std::vector<std::string> out;
        for (const std::string &f : files) out.push_back(f.substr(Dir.Path().size(), 1));
        return out;
    }
    std::map<std::string, std::string> Files;
    int Changes = 0;
};

// With no history limit set, loads record nothing and raise no change event.
TEST_F(HistoryTest, DisabledByDefault) {
    Viewer->LoadFromFile(Files["A"]);
    Viewer->LoadFromFile(Files["B"]);
    EXPECT_TRUE(Viewer->History().empty());
    EXPECT_EQ(Changes, 0);
}

TEST_F(HistoryTest, LimitKeepsTheNewestEntries) {
    Viewer->SetHistoryMaxCount(3);
    for (const char *name : {"A", "B", "C", "D"}) Viewer->LoadFromFile(Files[name]);
    // The newest entry comes first and index 0 is the current page. A fell off when D came in over
    // the limit of 3.
    EXPECT_EQ(Names(Viewer->History()), (std::vector<std::string>{"D", "C", "B"}));
    EXPECT_EQ(Viewer->TitleHistory(), (std::vector<std::string>{"D", "C", "B"}));
    EXPECT_EQ(Viewer->HistoryIndex(), 0);
    // Four loads give four change events, including the one that dropped A.
    EXPECT_EQ(Changes, 4);
}

TEST_F(HistoryTest, GoingBackThenLoadingDropsTheForwardEntries) {
    Viewer->SetHistoryMaxCount(3);
    for (const char *name : {"A", "B", "C", "D"}) Viewer->LoadFromFile(Files[name]);
    // D is scrolled before it is left, so its entry must store this position.
    Viewer->ScrollTo(160);  // where D is left
    const TPositionWord leftAt = Viewer->Position();
    Viewer->SetHistoryIndex(2);
    EXPECT_EQ(Viewer->CurrentFile(), Files["B"]);
    EXPECT_EQ(Viewer->HistoryIndex(), 2);
    EXPECT_EQ(Viewer->HistoryPosition(0), leftAt);  // D's entry learnt where it was left
    Viewer->LoadFromFile(Files["E"]);
    // History was D, C, B with B current at index 2. Loading E drops D and C, the entries in front
    // of B, and puts E first.
    EXPECT_EQ(Names(Viewer->History()), (std::vector<std::string>{"E", "B"}));
    EXPECT_EQ(Viewer->HistoryIndex(), 0);
}

TEST_F(HistoryTest, HistoryJumpRestoresTheReadingPosition) {
    Viewer->SetHistoryMaxCount(10);
    Viewer->LoadFromFile(Files["A"]);
    // A is left at 240. Jumping back to A through the history must restore it.
    Viewer->ScrollTo(240);
    Viewer->LoadFromFile(Files["B"]);
    Viewer->SetHistoryIndex(1);
    EXPECT_EQ(Viewer->CurrentFile(), Files["A"]);
    EXPECT_EQ(Viewer->YOff(), 240);
    Viewer->SetHistoryIndex(0);
    EXPECT_EQ(Viewer->CurrentFile(), Files["B"]);
    // Out of range and equal indices change nothing.
    const int before = Changes;
    // Index 0 is already current, 5 is past the end and -1 is negative, so none of these raise a
    // change event.
    Viewer->SetHistoryIndex(0);
    Viewer->SetHistoryIndex(5);
    Viewer->SetHistoryIndex(-1);
    EXPECT_EQ(Changes, before);
}

TEST_F(HistoryTest, LoweringTheLimitEmptiesRaisingKeeps) {
    Viewer->SetHistoryMaxCount(10);
    for (const char *name : {"A", "B", "C"}) Viewer->LoadFromFile(Files[name]);
    Viewer->SetHistoryMaxCount(12);
    EXPECT_EQ(Viewer->History().size(), 3u);
    const int before = Changes;
    // Going from 12 down to 5 empties the history even though it holds only 3 entries. It raises
    // one change event and resets the index to 0.
    Viewer->SetHistoryMaxCount(5);
    EXPECT_TRUE(Viewer->History().empty());
    EXPECT_TRUE(Viewer->TitleHistory().empty());
    EXPECT_EQ(Viewer->HistoryIndex(), 0);
    EXPECT_EQ(Changes, before + 1);
    // A negative limit is ignored and the limit stays 5.
    Viewer->SetHistoryMaxCount(-1);
    EXPECT_EQ(Viewer->HistoryMaxCount(), 5);
}

TEST_F(HistoryTest, AnchorLinkWithinTheDocumentAddsAnEntry) {
    Viewer->SetHistoryMaxCount(10);
    Viewer->LoadFromFile(Write("jump.htm", "<a href=#P30>jump</a>" + LongPage(60)));
    Paint();
    // This is the same press and release at CharX(1) as Click, done inline because HistoryTest has
    // no Click helper.
    Viewer->PanelMouseDown(Qt::LeftButton, Qt::NoModifier, CharX(1), RowY);
    Viewer->PanelMouseUp(Qt::LeftButton, Qt::NoModifier, CharX(1), RowY);
    ASSERT_EQ(Viewer->History().size(), 2u);
    EXPECT_EQ(Viewer->History()[0], Dir.File("jump.htm"));
    // The in-page jump adds a second entry for the same file. The older entry, at index 1, keeps
    // the position 0 it was left at.
    EXPECT_EQ(Viewer->History()[1], Dir.File("jump.htm"));
    EXPECT_EQ(Viewer->HistoryPosition(1), 0);
    EXPECT_EQ(Viewer->YOff(), Viewer->NameList.Find(u"P30")->Top);
    // PositionTo by itself adds nothing.
    Viewer->PositionTo("P10");
    EXPECT_EQ(Viewer->History().size(), 2u);
}

TEST_F(HistoryTest, PagesFromStringsAreNotRecorded) {
    Viewer->SetHistoryMaxCount(10);
    Viewer->LoadFromFile(Files["A"]);
    // The page built from strings has no file and gets no entry, so the history goes straight from
    // A to B.
    Viewer->LoadStrings({"<title>results</title>x"});
    Viewer->LoadFromFile(Files["B"]);
    EXPECT_EQ(Names(Viewer->History()), (std::vector<std::string>{"B", "A"}));
}

TEST_F(HistoryTest, FormSubmissionArrivesThroughTheEventQueue) {
    std::vector<std::string> got;
    Viewer->SetOnFormSubmit([&](THTMLViewer &, const std::string &action, const std::string &method,
                                const std::vector<std::string> &results) {
        got = {action, method};
        got.insert(got.end(), results.begin(), results.end());
    });
    ASSERT_TRUE(Viewer->Document.OnFormSubmit);
    // The document's callback takes UTF-16 strings. The viewer passes them on as std::string only
    // once the event queue runs, which is why got stays empty until processEvents.
    Viewer->Document.OnFormSubmit(u"go.cgi", u"POST", {u"a=1", u"b=2"});
    EXPECT_TRUE(got.empty());  // not yet: queued
    QCoreApplication::processEvents();
    EXPECT_EQ(got, (std::vector<std::string>{"go.cgi", "POST", "a=1", "b=2"}));
    Viewer->SetOnFormSubmit(nullptr);
    // Passing nullptr removes the document's callback as well.
    EXPECT_FALSE(Viewer->Document.OnFormSubmit);
}

TEST_F(HistoryTest, BitmapRequestIsHandedToTheDocument) {
    EXPECT_FALSE(Viewer->Document.OnGetBitmap);
    std::string asked;
    Viewer->SetOnBitmapRequest(
        [&](THTMLViewer &, const std::string &src, std::unique_ptr<Bitmap> &, TColor &) { asked = src; });
    ASSERT_TRUE(Viewer->Document.OnGetBitmap);
    std::unique_ptr<Bitmap> picture;
    TColor color = -1;
    // Unlike form submission, the bitmap request reaches the host during the call, with no event
    // processing in between.
    Viewer->Document.OnGetBitmap(u"pic.gif", picture, color);
    EXPECT_EQ(asked, "pic.gif");
}

}  // namespace
}  // namespace mervo::test
