// The directory-button bar: stored values, the fixed slots, opening targets, and the
// Directory Buttons dialog with Apply, the change of button, Close and Browse.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/DirButtonEntry.h"
#include "app/TDirButtonBar.h"
#include "app/TFM_DirBtn.h"
#include "platform/IniFile.h"
#include "tests/app/BrowserFixture.h"
#include "tests/app/ModalScript.h"

namespace mervo::test {
namespace {

TEST(DirButtonValueTest, StoredValuesGiveEntries) {
    // flag is true only for "1"; "yes" counts as false.
    struct Case {
        std::string value;
        std::optional<TDirButtonEntry> expected;
    } cases[] = {
        {"x.htm,Local,1", TDirButtonEntry{"Local", "x.htm", true}},
        {"/docs/a.htm,Docs,0", TDirButtonEntry{"Docs", "/docs/a.htm", false}},
        {"/docs/a.htm,Docs,yes", TDirButtonEntry{"Docs", "/docs/a.htm", false}},
        {",,0", TDirButtonEntry{}},
        // More than three parts: the caption is everything between target and flag.
        {"a.htm,b,c,1", TDirButtonEntry{"b,c", "a.htm", true}},
        {"a.htm,a, b,0", TDirButtonEntry{"a, b", "a.htm", false}},
        {"/p%2Cq%2c.htm,Cap,0", TDirButtonEntry{"Cap", "/p,q,.htm", false}},
        {"onlytwo,parts", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
    };
    // Fewer than three comma-separated parts, or an empty or blank value, give no entry; %2C and
    // %2c in the target are decoded to commas.
    for (const Case &c : cases) EXPECT_EQ(ParseDirButtonValue(c.value), c.expected) << c.value;
}

TEST(DirButtonValueTest, WrittenValuesReadBackTheSame) {
    const TDirButtonEntry entries[] = {
        {"Docs", "/docs/a.htm", false},
        {"a, b", "/x/p,q.htm", true},
        {"", "", false},
        {std::string(300, 'c'), "/" + std::string(400, 't') + ".htm", false},
    };
    for (const TDirButtonEntry &e : entries) EXPECT_EQ(ParseDirButtonValue(DirButtonValue(e)).value_or(e), e);
    // Commas in the target are written as %2C; the caption's commas stay as they are, since the
    // caption is whatever lies between the first and the last comma.
    EXPECT_EQ(DirButtonValue({"a, b", "/x/p,q.htm", true}), "/x/p%2Cq.htm,a, b,1");
    EXPECT_EQ(DirButtonValue({}), ",,0");
}

TEST(DirButtonValueTest, ALocalTargetIsCutToItsFileName) {
    const std::pair<std::string, std::string> cases[] = {
        {"/docs/INDEX.HTM", "INDEX.HTM"},
        {"C:\\DOCS\\INDEX.HTM", "INDEX.HTM"},
        {"C:INDEX.HTM", "INDEX.HTM"},
        {"INDEX.HTM", "INDEX.HTM"},
        {"/docs/", ""},
    };
    // The name is cut after the last slash, backslash or drive colon; a target ending in a slash
    // gives an empty name.
    for (const auto &[target, name] : cases) EXPECT_EQ(DirButtonFileName(target), name) << target;
}

class DirButtonsTest : public BrowserTest {
  protected:
    static QPushButton *Button(TFM_PlatForm &w, int i) {
        // DirButtonControls holds the seven fixed slots, indexed 0 to 6.
        return PA_DIRBTN(w)->DirButtonControls[std::size_t(i)];
    }
    static void Configure(TFM_PlatForm &w, std::function<void(TFM_DirBtn &)> script) {
        WhenShown<TFM_DirBtn>(std::move(script));
        PA_DIRBTN(w)->BT_CfgDirBtn->click();
    }
    static void Fill(TFM_DirBtn &d, const std::string &caption, const std::string &target, bool local) {
        d.ED_Capt->setText(QString::fromStdString(caption));
        d.ED_HTML->setText(QString::fromStdString(target));
        d.CHK_LOCAL->setChecked(local);
    }
    std::string Value(int i) const {
        return TIniFile(IniPath()).ReadString("Directory", "Button" + std::to_string(i), "<none>");
    }
};

TEST_F(DirButtonsTest, HiddenButtonsKeepTheirSlotsAndTheConfigureButtonFollowsTheVisibleOnes) {
    WritePage("a.htm", "A");
    WriteFileText(home.File("x.htm"), "<TITLE>Local X</TITLE>");
    WriteSettings("[Directory]\nButton0=x.htm,Local,1\nButton2=" + Doc("a.htm") +
                  ",Docs,0\nButton3=nothing.htm, ,0\nButton4=onlytwo,parts\nButton5=,No target,0\n");
    auto w = Create();
    // Slot 1 and slot 6 have no value, slot 3's caption is a blank, and slot 4's value cannot be
    // parsed; slot 5 is shown although its target is empty.
    const bool shown[] = {true, false, true, false, false, true, false};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(!Button(*w, i)->isHidden(), shown[i]) << i;
        // Each slot keeps its place whether hidden or not: x = i*95+5, so slot 2 sits at 195, with
        // 95 by 25 at y 3.
        EXPECT_EQ(Button(*w, i)->geometry(), QRect(i * 95 + 5, 3, 95, 25)) << i;
    }
    // The configure button is placed after as many slots as are visible, at 10 + 95 times that
    // count: three visible give 295.
    EXPECT_EQ(PA_DIRBTN(*w)->BT_CfgDirBtn->x(), 5 + 3 * 95 + 5);
    EXPECT_EQ(PA_DIRBTN(*w)->objectName().toStdString(), "PA_DIRBTN");

    // The local target x.htm is opened from the program directory, whatever the working directory
    // was.
    std::filesystem::current_path("/");
    Button(*w, 0)->click();
    EXPECT_EQ(Location(*w), home.File("x.htm"));
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Local X");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(home.Path()).parent_path());
    Button(*w, 2)->click();
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("a.htm"));
    Button(*w, 5)->click();  // an empty target does nothing
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), Doc("a.htm"));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(DirButtonsTest, ButtonsZeroAndTwoPlaceTheConfigureButtonAt200) {
    WriteSettings("[Directory]\nButton0=a.htm,A,0\nButton2=c.htm,C,0\n");
    auto w = Create();
    // Two visible slots put the configure button at 10 + 2*95 = 200, although slot 2 itself starts
    // at 195.
    EXPECT_EQ(Button(*w, 2)->x(), 195);
    EXPECT_TRUE(Button(*w, 1)->isHidden());
    EXPECT_EQ(PA_DIRBTN(*w)->BT_CfgDirBtn->x(), 200);
}

TEST_F(DirButtonsTest, TheDialogShowsTheFirstEntryAndKeepsOneButtonDown) {
    TDirButtonTable table;
    table[0] = {"Home", "/docs/index.htm", false};
    table[3] = {"R&D", "rd.htm", true};
    // The dialog is built directly from a table and starts on entry 0, with its fields filled from
    // it.
    TFM_DirBtn d(table);
    EXPECT_EQ(d.windowTitle().toStdString(), "Directory Buttons Maintenace");
    EXPECT_EQ(d.CurrentIndex(), 0);
    EXPECT_EQ(d.ED_Capt->text().toStdString(), "Home");
    EXPECT_EQ(d.ED_HTML->text().toStdString(), "/docs/index.htm");
    EXPECT_FALSE(d.CHK_LOCAL->isChecked());
    EXPECT_EQ(d.CHK_LOCAL->text().toStdString(), "In &Executable's Directory");
    // The button's caption doubles the ampersand, so it is shown as written.
    EXPECT_EQ(d.SpeedButtons[3]->text().toStdString(), "R&&D");
    EXPECT_TRUE(d.SpeedButtons[0]->isChecked());

    d.SpeedButtons[3]->click();
    EXPECT_EQ(d.CurrentIndex(), 3);
    EXPECT_TRUE(d.CHK_LOCAL->isChecked());
    EXPECT_EQ(d.ButtonGroup->checkedId(), 3);
    d.SpeedButtons[3]->click();  // a second click keeps it down
    EXPECT_TRUE(d.SpeedButtons[3]->isChecked());
    // Changing the current button without editing leaves the table as it was.
    EXPECT_EQ(d.Entries, table) << "nothing was changed";
}

TEST_F(DirButtonsTest, CloseWithoutApplyLosesOnlyTheCurrentEdit) {
    WriteSettings("[Directory]\nButton3=/old.htm,Old,0\n");
    auto w = Create();
    Configure(*w, [](TFM_DirBtn &d) {
        // Changing to another button applies the fields to the button being left; Close then drops
        // the unapplied edit of the current one and writes all seven slots.
        Fill(d, "First", "/first.htm", false);
        d.SpeedButtons[3]->click();  // applies button 0's fields
        EXPECT_EQ(d.SpeedButtons[0]->text().toStdString(), "First");
        EXPECT_EQ(d.ED_Capt->text().toStdString(), "Old");
        d.ED_Capt->setText("Changed");
        d.BT_Close->click();
    });
    EXPECT_EQ(Value(0), "/first.htm,First,0");
    EXPECT_EQ(Value(3), "/old.htm,Old,0");
    for (int i : {1, 2, 4, 5, 6}) EXPECT_EQ(Value(i), ",,0") << "all seven are written";
    EXPECT_EQ(Button(*w, 0)->text().toStdString(), "First");
    EXPECT_FALSE(Button(*w, 0)->isHidden());
    EXPECT_EQ(Button(*w, 3)->text().toStdString(), "Old");
    // Slots 0 and 3 are visible, so the configure button is at 200.
    EXPECT_EQ(PA_DIRBTN(*w)->BT_CfgDirBtn->x(), 200);

    // Apply keeps the edit, also when the window's close box ends the dialog.
    Configure(*w, [](TFM_DirBtn &d) {
        // Applying an empty caption hides slot 0; with only slot 3 visible, the configure button
        // moves to 10 + 95 = 105.
        d.ED_Capt->setText("");
        d.BT_APPLY->click();
        d.reject();
    });
    EXPECT_EQ(Value(0), "/first.htm,,0");
    EXPECT_TRUE(Button(*w, 0)->isHidden());
    EXPECT_EQ(PA_DIRBTN(*w)->BT_CfgDirBtn->x(), 105);
}

TEST_F(DirButtonsTest, TheLocalFlagCutsTheTargetAndOpensItFromTheProgramDirectory) {
    WriteFileText(home.File("INDEX.HTM"), "<TITLE>Program Index</TITLE>");
    auto w = Create();
    Configure(*w, [](TFM_DirBtn &d) {
        d.SpeedButtons[1]->click();
        // With the local flag set, Apply cuts the target to its file name and shows the cut value
        // in the field.
        Fill(d, "Index", "/docs/INDEX.HTM", true);
        d.BT_APPLY->click();
        EXPECT_EQ(d.ED_HTML->text().toStdString(), "INDEX.HTM");
        d.BT_Close->click();
    });
    EXPECT_EQ(Value(1), "INDEX.HTM,Index,1");
    // The working directory becomes docs/, yet the button opens INDEX.HTM from the program
    // directory.
    std::filesystem::current_path(Doc(""));
    Button(*w, 1)->click();
    EXPECT_EQ(HTMLViewer1(*w)->CurrentFile(), home.File("INDEX.HTM"));
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Program Index");
}

TEST_F(DirButtonsTest, CommasInCaptionAndTargetSurviveARestart) {
    std::filesystem::create_directory(home.File("p,q"));
    WriteFileText(home.File("p,q/a.htm"), "<TITLE>Comma</TITLE>");
    {
        auto w = Create();
        Configure(*w, [this](TFM_DirBtn &d) {
            Fill(d, "a, b", home.File("p,q/a.htm"), false);
            d.BT_APPLY->click();
            d.BT_Close->click();
        });
    }
    // The comma in the target is stored as %2C; the caption's comma is stored raw.
    EXPECT_EQ(Value(0), home.File("p%2Cq/a.htm") + ",a, b,0");
    auto w = Create();
    EXPECT_EQ(Button(*w, 0)->text().toStdString(), "a, b");
    EXPECT_FALSE(Button(*w, 0)->isHidden());
    Button(*w, 0)->click();
    EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "Comma");
}

TEST_F(DirButtonsTest, BrowsePutsTheChosenFileIntoTheField) {
    TFM_DirBtn d(TDirButtonTable{});
    d.ED_HTML->setText("/docs/old.htm");
    // Two answers are queued: the first Browse gets a path, the second a cancel.
    dialogs.AnswerOpenFile(std::string("/docs/new.html"));
    dialogs.AnswerOpenFile(std::nullopt);
    d.Button1->click();
    EXPECT_EQ(d.ED_HTML->text().toStdString(), "/docs/new.html");
    d.Button1->click();
    EXPECT_EQ(d.ED_HTML->text().toStdString(), "/docs/new.html") << "a cancel keeps the field";
    // Each request carries the current field as the file name, together with the default extension
    // and the filter.
    ASSERT_EQ(dialogs.OpenRequests().size(), 2u);
    EXPECT_EQ(dialogs.OpenRequests()[0].fileName, "/docs/old.htm");
    EXPECT_EQ(dialogs.OpenRequests()[0].defaultExt, "HTM");
    EXPECT_EQ(dialogs.OpenRequests()[0].filter, "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*");
    EXPECT_EQ(d.Entries, TDirButtonTable{}) << "Browse does not apply";
}

}  // namespace
}  // namespace mervo::test
