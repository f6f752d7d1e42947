// The search page: its defaults from [MERVO] and what they hide, the directory box with
// the path list, the comparison texts, the scanner configured from the fields, STOP, the
// directory picker, the defaults dialog and the path list dialog, the viewer colours,
// and the page as a user sees it after the toggle.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <climits>
#include <functional>

#include "app/TFM_Helpers.h"
#include "app/TFM_SrhDefault.h"
#include "html/viewer/THTMLViewer.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ModalScript.h"

namespace mervo::test {
namespace {

// A main window fixture with helpers to drive modal dialogs and read back the settings file.
class SearchPageTest : public MainWindowTest {
  protected:
    // Runs a menu command whose modal dialog of type D is scripted while it is shown.
    template <class D>
    static void WithDialog(QAction *command, std::function<void(D &)> script) {
        // The script has to be registered before the trigger, because trigger blocks inside the
        // dialog's modal loop until the script closes it.
        WhenShown<D>(std::move(script));
        command->trigger();
    }
    // Reads the file fresh each time; "<missing>" marks a key that is absent, so it is not
    // confused with an empty value.
    std::string Key(const char *section, const char *key) const {
        return TIniFile(IniPath()).ReadString(section, key, "<missing>");
    }
};

// The settings lines and the expected visibility of the panel, the file type part, the directory
// part and the advanced box.
struct HideCase {
    const char *settings;
    bool userSet, fileType, directory, advance;
};

// Parameterized over HideCase, each case with its own freshly created window.
class SearchHideTest : public SearchPageTest, public ::testing::WithParamInterface<HideCase> {};

// An empty settings line shows everything. HideFT and HideDir each hide one half, and the panel
// that holds both is hidden only when both halves are.
TEST_P(SearchHideTest, TheHideFlagsHideTheirPartsAndThePanelOnlyWhenBothHalvesAre) {
    WriteSettings(std::string("[MERVO]\n") + GetParam().settings);
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    // Each visibility is compared as "not hidden", because the window itself is not shown.
    EXPECT_EQ(!p.PA_UserSet->isHidden(), GetParam().userSet);
    EXPECT_EQ(!p.LB_FFIND->isHidden(), GetParam().fileType);
    EXPECT_EQ(!p.FileToFind->isHidden(), GetParam().fileType);
    for (QWidget *c :
         std::initializer_list<QWidget *>{p.LB_TreeLimit, p.DirTreeLimit, p.IncSubDirCB, p.BT_DirTree})
        EXPECT_EQ(!c->isHidden(), GetParam().directory) << c->objectName().toStdString();
    EXPECT_EQ(!p.BOX_Advance->isHidden(), GetParam().advance);
    // The message panel is unaffected by every hide flag.
    EXPECT_FALSE(p.PA_VUNO->isHidden());
}

// Each flag is tested alone, plus the one pairing that hides the whole panel.
INSTANTIATE_TEST_SUITE_P(Flags, SearchHideTest,
                         ::testing::Values(HideCase{"", true, true, true, true},
                                           HideCase{"HideFT=1\nHideDir=1\n", false, false, false, true},
                                           HideCase{"HideFT=1\n", true, false, true, true},
                                           HideCase{"HideDir=1\n", true, true, false, true},
                                           HideCase{"HideAdv=1\n", true, true, true, false}));

// In read-only mode the box offers only path list entries, so the Directory key is not offered
// when the list is empty.
TEST_F(SearchPageTest, ReadOnlyDirectoryWithAnEmptyPathListIsAnEmptyChoice) {
    WriteSettings("[MERVO]\nDir_RO=1\nDirectory=/srv/docs\n");
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    EXPECT_FALSE(p.DirTreeLimit->isEditable());
    EXPECT_EQ(p.DirTreeLimit->count(), 0);
    EXPECT_EQ(p.DirTreeLimit->currentText().toStdString(), "");
    EXPECT_TRUE(p.BT_DirTree->isHidden());
    // An empty choice resolves to an empty directory rather than to the Directory key.
    EXPECT_EQ(p.ResolveSearchDirectory(), "") << "a search then has no directory";
}

// The caption "Find It Now!" has 12 characters, so the width is 12 * 10 = 120.
TEST_F(SearchPageTest, TheStartButtonIsTenPixelsWidePerCaptionCharacter) {
    WriteSettings("[MERVO]\nStartCpt=Find It Now!\n");
    auto w = Create();
    EXPECT_EQ(SearchPage(*w)->BT_Start->text().toStdString(), "Find It Now!");
    EXPECT_EQ(SearchPage(*w)->BT_Start->width(), 120);
    // The minimum width is set too, so the layout cannot shrink the button below 120 pixels.
    EXPECT_EQ(SearchPage(*w)->BT_Start->minimumWidth(), 120) << "the layout keeps the width";
}

// Text in the form "- Description" is looked up in [SrhPath], and any other text is taken as a
// path.
TEST_F(SearchPageTest, ADescriptionResolvesToItsStoredPath) {
    WriteSettings("[SrhPath]\nManuals=/usr/share/doc\nDocs=/srv/docs\n");
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    ASSERT_EQ(p.DirTreeLimit->count(), 2);
    EXPECT_EQ(p.DirTreeLimit->itemText(1).toStdString(), "- Docs");
    p.DirTreeLimit->setCurrentIndex(1);
    EXPECT_EQ(p.ResolveSearchDirectory(), "/srv/docs");
    // A description that is not in the list resolves to empty and is not taken as a literal path.
    p.DirTreeLimit->setEditText("- Unknown");
    EXPECT_EQ(p.ResolveSearchDirectory(), "");
    // Backslashes are converted to forward slashes, and the result is then used as a plain path.
    p.DirTreeLimit->setEditText("\\srv\\other");
    EXPECT_EQ(p.ResolveSearchDirectory(), "/srv/other") << "\"\\\" is read as \"/\"";
    // Without the space after "-" the text is not a description, so it is used as a path as
    // written.
    p.DirTreeLimit->setEditText("-Docs");
    EXPECT_EQ(p.ResolveSearchDirectory(), "-Docs");
}

// With no file there is no [SrhPath] to look in, so every description resolves to empty, and the
// box text is left untouched.
TEST_F(SearchPageTest, WithoutASettingsFileADescriptionResolvesToNothing) {
    auto w = Create();
    SearchPage(*w)->DirTreeLimit->setEditText("- Docs");
    EXPECT_EQ(SearchPage(*w)->ResolveSearchDirectory(), "");
    EXPECT_EQ(SearchPage(*w)->DirTreeLimit->currentText().toStdString(), "- Docs");
}

// ComparisonOf matches the whole text exactly, without trimming or reordering, so the combo box
// position does not matter.
TEST(ComparisonOf, MapsByTextNotByPosition) {
    // Any text other than the five exact operators, including a leading space, "=>" and "==",
    // gives fctNone.
    const std::pair<const char *, TFileCompType> cases[] = {{"=", fctEqual},
                                                            {">", fctGreaterThan},
                                                            {"<", fctLessThan},
                                                            {">=", fctGreaterThanOrEqual},
                                                            {"<=", fctLessThanOrEqual},
                                                            {"=>", fctNone},
                                                            {"", fctNone},
                                                            {" =", fctNone},
                                                            {"==", fctNone}};
    for (const auto &[text, comp] : cases) EXPECT_EQ(ComparisonOf(text), comp) << text;
}

// Request copies each field into the search request; the directory is passed in, not read from the
// box.
TEST_F(SearchPageTest, TheRequestIsMadeFromTheFields) {
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    p.ED_SearchString->setText("alpha beta");
    p.FileToFind->setText("*.htm;*.txt");
    p.IncSubDirCB->setChecked(false);
    // Index 0 of the search type box gives AllWords, index 1 AnyWord and index 2 Phrase, as the
    // loop below also checks.
    p.CB_SearchType->setCurrentIndex(0);
    p.CaseSenseCB->setChecked(true);
    p.FileSizeComp1->setEditText(">=");
    p.FileSizeLimit->setValue(1024);
    // Typed text that matches no operator switches the age filter off even though its limit is 7.
    p.FileAgeComp1->setEditText("=>");  // typed: no such comparison
    p.FileAgeLimit->setValue(7);
    // ConvertSymbol and Snippets are copied from the stored defaults, not from any widget on the
    // page.
    p.Defaults.ConvertSymbol = false;
    p.Defaults.Snippets = true;
    TSearchRequest r = p.Request("/srv/docs");
    EXPECT_EQ(r.Directory, "/srv/docs");
    EXPECT_EQ(r.KeywordText, "alpha beta");
    EXPECT_EQ(r.FileSpecs, "*.htm;*.txt");
    EXPECT_FALSE(r.IncSubDir);
    EXPECT_EQ(r.Mode, TKeywordMode::AllWords);
    EXPECT_TRUE(r.CaseSense);
    EXPECT_FALSE(r.ConvertSymbol);
    EXPECT_TRUE(r.Snippets);
    // The show-size, show-date and show-attribute flags are false in a request made from a freshly
    // created page.
    EXPECT_FALSE(r.ShowSize || r.ShowDate || r.ShowAttr);
    // 0 comes from SP_RLimit's default value of 0.
    EXPECT_EQ(r.MatchLimit, 0);
    EXPECT_EQ(r.FileSize, 1024);
    EXPECT_EQ(r.FileSizeComp, fctGreaterThanOrEqual);
    EXPECT_EQ(r.FileAgeComp, fctNone) << "\"=>\" disables the filter";

    // A limit of 0 turns its filter off whatever the comparison; the other items.
    p.FileSizeLimit->setValue(0);
    // Items 1 and 2 are checked in turn; the last selection, Phrase, remains for the PhraseSearch
    // check.
    for (const auto &[item, mode] :
         {std::pair{1, TKeywordMode::AnyWord}, std::pair{2, TKeywordMode::Phrase}}) {
        p.CB_SearchType->setCurrentIndex(item);
        r = p.Request("/srv/docs");
        EXPECT_EQ(r.Mode, mode);
        // The ">=" still in the box is ignored: a limit of 0 makes the comparison fctNone and the
        // size 0.
        EXPECT_EQ(r.FileSizeComp, fctNone);
        EXPECT_EQ(r.FileSize, 0);
    }
    // PhraseSearch follows the search type item, which is still index 2 after the loop.
    EXPECT_TRUE(p.PhraseSearch());
}

// STOP emits StopClicked for the search runner and sets SearchAborted, so the page can tell that
// the run ended early.
TEST_F(SearchPageTest, StopAsksTheRunningSearchToStopAndMarksTheRunAborted) {
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    int stops = 0;
    QObject::connect(&p, &TSearchPage::StopClicked, [&] { ++stops; });
    EXPECT_FALSE(p.SearchAborted);
    // The result panel is shown first, as it is while a search is running.
    p.PA_Result->show();
    p.BT_STOP->click();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(p.SearchAborted);
    // Escape is bound to STOP, so the keyboard can cancel a search.
    EXPECT_EQ(p.BT_STOP->shortcut(), QKeySequence(Qt::Key_Escape));
}

// The fake dialog service records the directory each picker starts from and returns the scripted
// answer.
TEST_F(SearchPageTest, TheDirectoryPickerStartsAtTheBoxOrAtHome) {
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    // An empty box makes the picker start at the home directory.
    p.DirTreeLimit->setEditText("");
    dialogs.AnswerSelectDirectory(std::string("/srv/picked"));
    p.BT_DirTree->click();
    EXPECT_EQ(p.DirTreeLimit->currentText().toStdString(), "/srv/picked");
    // std::nullopt stands for a cancelled picker.
    dialogs.AnswerSelectDirectory(std::nullopt);
    p.BT_DirTree->click();
    EXPECT_EQ(p.DirTreeLimit->currentText().toStdString(), "/srv/picked") << "cancel keeps the box";
    // Each click opens the picker once; the second start is the directory the first pick put in
    // the box.
    ASSERT_EQ(dialogs.DirectoryStarts().size(), 2u);
    EXPECT_EQ(dialogs.DirectoryStarts()[0], HomeDirectory());
    EXPECT_EQ(dialogs.DirectoryStarts()[1], "/srv/picked");
}

// The existing ConvertSymbol=0 and the [Other] section are kept in the file, so OK rewrites only
// the dialog's own keys.
TEST_F(SearchPageTest, TheDefaultsDialogShowsTheDefaultsAndOkWritesItsKeys) {
    WriteSettings("[MERVO]\nHeading=Old\nConvertSymbol=0\n[Other]\nKeep=1\n");
    auto w = Create();
    // 300 + 9 = 309 characters, so a banner longer than 255 characters reaches the file and memory
    // whole.
    const std::string banner = "<H4>" + std::string(300, 'b') + "</H4>";
    // The dialog opens filled from the current defaults: the Heading from the file, and the
    // default values elsewhere.
    WithDialog<TFM_SrhDefault>(MNU_SrhDef(*w), [&](TFM_SrhDefault &d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Search Engine Defaults");
        EXPECT_EQ(d.ED_Header->text().toStdString(), "Old");
        EXPECT_EQ(d.ED_StartCpt->text().toStdString(), "Start");
        EXPECT_EQ(d.DirTreeLimit->text().toStdString(), HomeDirectory());
        EXPECT_TRUE(d.CHK_SubDir->isChecked());
        EXPECT_FALSE(d.CHK_DirRO->isChecked());
        EXPECT_EQ(d.LB_Banner->text().toStdString(),
                  "Message displays on top of search results screen (understands HTML)");
        d.ED_Header->setText("Our Library");
        d.ED_SubHeader->setText("Sub");
        d.ED_StartCpt->setText("Go");
        d.ED_FileType->setText("*.txt");
        d.DirTreeLimit->setText("/srv/docs");
        d.ED_Banner->setPlainText(QString::fromStdString(banner));
        d.CHK_SubDir->setChecked(false);
        d.CHK_HIDEDIR->setChecked(true);
        d.CHK_HIDEFT->setChecked(true);
        d.CHK_HIDEADV->setChecked(true);
        d.CHK_DirRO->setChecked(true);
        EXPECT_EQ(d.CHK_Snippets->text().toStdString(), "Show where the words occur");
        EXPECT_TRUE(d.CHK_Snippets->isChecked()) << "on by default";
        d.CHK_Snippets->setChecked(false);
        // Button2 accepts the dialog, which writes the keys listed below.
        d.Button2->click();
    });
    // Flags are written as "0" or "1".
    const std::pair<const char *, std::string> written[] = {{"Heading", "Our Library"},
                                                            {"SubHeading", "Sub"},
                                                            {"StartCpt", "Go"},
                                                            {"FileType", "*.txt"},
                                                            {"Directory", "/srv/docs"},
                                                            {"SrhBanner", banner},
                                                            {"IncludeSub", "0"},
                                                            {"HideDir", "1"},
                                                            {"Dir_RO", "1"},
                                                            {"HideAdv", "1"},
                                                            {"HideFT", "1"},
                                                            {"Snippets", "0"}};
    for (const auto &[key, value] : written) EXPECT_EQ(Key("MERVO", key), value) << key;
    // The dialog has no ConvertSymbol field, so the value read from the file stays as it was.
    EXPECT_EQ(Key("MERVO", "ConvertSymbol"), "0") << "not written";
    EXPECT_EQ(Key("Other", "Keep"), "1");
    // Kept in memory and applied at once.
    TSearchPage &p = *SearchPage(*w);
    // The in-memory defaults take the new values at once, without reading the file again.
    EXPECT_EQ(p.Defaults.SrhBanner, banner) << "no 255-character cut";
    EXPECT_FALSE(p.Defaults.ConvertSymbol);
    EXPECT_FALSE(p.Defaults.Snippets);
    EXPECT_EQ(p.LB_SrhHead->text().toStdString(), "Our Library");
    // The new caption "Go" has 2 characters, so the button is 2 * 10 = 20 pixels wide.
    EXPECT_EQ(p.BT_Start->width(), 20);
    EXPECT_TRUE(p.PA_UserSet->isHidden());
    EXPECT_TRUE(p.BOX_Advance->isHidden());
    EXPECT_FALSE(p.DirTreeLimit->isEditable());
}

// Button3 cancels. No file existed before, and none may be created, and the page keeps its old
// state.
TEST_F(SearchPageTest, CancellingTheDefaultsDialogChangesNothing) {
    auto w = Create();
    WithDialog<TFM_SrhDefault>(MNU_SrhDef(*w), [](TFM_SrhDefault &d) {
        d.ED_Header->setText("Changed");
        d.CHK_HIDEADV->setChecked(true);
        // Button3 closes the dialog without writing anything.
        d.Button3->click();
    });
    // No settings file existed before the dialog, so the absence of one proves that nothing was
    // saved.
    EXPECT_FALSE(TIniFile(IniPath()).Exists()) << "nothing written";
    EXPECT_EQ(SearchPage(*w)->Defaults.Heading, "MERVO HyperText Information Retrieval System");
    EXPECT_FALSE(SearchPage(*w)->BOX_Advance->isHidden());
}

TEST_F(SearchPageTest, TheDefaultsDialogsDirectoryPickerFillsItsField) {
    // The dialog is created directly from empty defaults, without a main window menu.
    TFM_SrhDefault d(TSearchDefaults{});
    dialogs.AnswerSelectDirectory(std::string("/srv/picked"));
    d.SpeedButton1->click();
    EXPECT_EQ(d.DirTreeLimit->text().toStdString(), "/srv/picked");
    dialogs.AnswerSelectDirectory(std::nullopt);
    d.SpeedButton1->click();
    ASSERT_EQ(dialogs.DirectoryStarts().size(), 2u);
    // The second start is the previously picked path, now in the field; the cancelled second pick
    // leaves the field as it was.
    EXPECT_EQ(dialogs.DirectoryStarts()[0], HomeDirectory()) << "an empty field starts at home";
    EXPECT_EQ(dialogs.DirectoryStarts()[1], "/srv/picked");
}

// OK replaces the whole [SrhPath] section with the list as edited, in the list's order, and leaves
// [MERVO] alone.
TEST_F(SearchPageTest, ThePathListDialogRewritesTheSectionInListOrder) {
    WriteSettings("[SrhPath]\nManuals=/usr/share/doc\nDocs=/srv/docs\nOld=/old\n[MERVO]\nHeading=H\n");
    auto w = Create();
    WithDialog<TFM_Helpers>(MNU_PATHLIST(*w), [](TFM_Helpers &d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Path List");
        EXPECT_TRUE(d.PA_WEBEDIT->isHidden());
        EXPECT_FALSE(d.BT_TREE->isHidden());
        ASSERT_EQ(d.Ext_List->count(), 3);
        EXPECT_EQ(d.App_List->item(1)->text().toStdString(), "/srv/docs");
        // Row 2 is "Old", the last entry, so deleting it leaves Manuals and Docs in place.
        d.Ext_List->setCurrentRow(2);
        d.BT_Delete->click();
        // A new item is added by filling the name and path fields and then Apply.
        d.BT_NewItem->click();
        d.ED_EXT->setText("Archive");
        d.ED_App->setText("/srv/archive");
        d.BT_Apply->click();
        // BitBtn1 closes the dialog and saves the list.
        d.BitBtn1->click();
    });
    // "Old" is gone and "Archive" is appended last, so the section matches the list order.
    EXPECT_EQ(TIniFile(IniPath()).ReadSectionValues("SrhPath"),
              (TPathList{{"Manuals", "/usr/share/doc"}, {"Docs", "/srv/docs"}, {"Archive", "/srv/archive"}}));
    // The other section survives the rewrite unchanged.
    EXPECT_EQ(Key("MERVO", "Heading"), "H");
    TSearchPage &p = *SearchPage(*w);
    ASSERT_EQ(p.DirTreeLimit->count(), 3);
    EXPECT_EQ(p.DirTreeLimit->itemText(2).toStdString(), "- Archive");
}

// BitBtn2 discards the deletion, but the box is still reloaded from the file, so it picks up edits
// made outside the dialog.
TEST_F(SearchPageTest, CancellingThePathListWritesNothingButRefreshesTheBox) {
    WriteSettings("[SrhPath]\nManuals=/usr/share/doc\n");
    auto w = Create();
    // The script captures this because it rewrites the settings file while the dialog is open.
    WithDialog<TFM_Helpers>(MNU_PATHLIST(*w), [this](TFM_Helpers &d) {
        d.Ext_List->setCurrentRow(0);
        d.BT_Delete->click();
        // Changed by hand while the dialog is open.
        WriteSettings("[SrhPath]\nManuals=/usr/share/doc\nByHand=/srv/hand\n");
        // BitBtn2 closes the dialog without saving.
        d.BitBtn2->click();
    });
    // The deleted Manuals entry is still present, so the deletion was not written.
    EXPECT_EQ(Key("SrhPath", "Manuals"), "/usr/share/doc");
    // The box now lists both entries, including ByHand, which was read from the file after the
    // cancel.
    ASSERT_EQ(SearchPage(*w)->DirTreeLimit->count(), 2);
    EXPECT_EQ(SearchPage(*w)->DirTreeLimit->itemText(1).toStdString(), "- ByHand");
}

// ApplyViewerColors paints the panels with the background colour and the labels and fields with
// the font colour, and passes the colours on to the message viewer.
TEST_F(SearchPageTest, ThePanelsLabelsAndFieldsTakeTheViewerColours) {
    auto w = Create();
    ViewerSettings v;
    v.DefBackground = clNavy;
    v.DefFontColor = clYellow;
    v.DefFontName = "Arial";
    TSearchPage &p = *SearchPage(*w);
    p.ApplyViewerColors(v);
    for (QWidget *panel :
         std::initializer_list<QWidget *>{p.PA_VUNO, p.PA_UserSet, p.BOX_Advance, p.PA_Result}) {
        // clNavy is QColor(0, 0, 128) and clYellow is QColor(255, 255, 0).
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 0, 128))
            << panel->objectName().toStdString();
        EXPECT_TRUE(panel->autoFillBackground());
    }
    EXPECT_EQ(p.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(p.FileToFind->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(p.LB_SrhHead->font().family().toStdString(), "Arial");
    // Only the family is taken from the settings; the heading keeps its 24-pixel bold font.
    EXPECT_EQ(p.LB_SrhHead->font().pixelSize(), 24) << "the heading keeps its size";
    EXPECT_TRUE(p.LB_SrhHead->font().bold());
    EXPECT_EQ(p.HTML_MSG->DefBackground(), clNavy);
    EXPECT_EQ(p.HTML_MSG->DefFontColor(), clYellow);
    EXPECT_EQ(p.HTML_MSG->DefFontName(), u"Arial");
    // The message viewer reports a font size of 10 after the call.
    EXPECT_EQ(p.HTML_MSG->DefFontSize(), 10);
}

// The page's captions, initial values and initially hidden widgets as they are when the window is
// created.
TEST_F(SearchPageTest, ThePageHasTheDesignedCaptionsAndDefaults) {
    auto w = Create();
    TSearchPage &p = *SearchPage(*w);
    EXPECT_EQ(p.Label1->text().toStdString(), "&Keyword(s)");
    EXPECT_EQ(p.Label1->buddy(), p.ED_SearchString);
    EXPECT_EQ(p.ED_SearchString->font().pixelSize(), 24);
    EXPECT_TRUE(p.ED_SearchString->font().bold());
    EXPECT_TRUE(p.BT_Start->isDefault());
    ASSERT_EQ(p.CB_SearchType->count(), 3);
    EXPECT_EQ(p.CB_SearchType->itemText(2).toStdString(), "the phrase");
    EXPECT_EQ(p.FileSizeComp1->currentText().toStdString(), "=");
    // The minimum is INT_MIN, so the spin box itself sets no lower bound on the size limit.
    EXPECT_EQ(p.FileSizeLimit->minimum(), INT_MIN);
    EXPECT_EQ(p.SP_RLimit->value(), 0);
    EXPECT_TRUE(p.IncSubDirCB->isChecked());
    // These widgets exist on the page but are hidden from the start.
    for (QWidget *hidden : std::initializer_list<QWidget *>{p.IMG_VUNOICON, p.GroupBox1, p.FoundFilesListBox1,
                                                            p.SP_RLimit, p.ShowSizeCB, p.ShowDateCB,
                                                            p.ShowAttrCB, p.CHK_SkipTags, p.PA_Result})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Sorting is turned on even though the list is hidden.
    EXPECT_TRUE(p.FoundFilesListBox1->isSortingEnabled());
}

// What a user sees after the toggle, at a small and a large window size: heading, the
// keyword field with Start at its right on the same row, the field has the focus.
TEST_F(SearchPageTest, AfterTheToggleThePageShowsHeadingKeywordFieldAndStart) {
    // The window is shown and activated here, unlike in the other tests, so that focus and layout
    // are real.
    auto w = Create();
    w->show();
    // Focus goes only to an active window, so the window is activated before the focus is checked.
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    // BT_SearchClick switches to the search page; processEvents lets the layout and focus changes
    // take effect.
    w->BT_SearchClick();
    QApplication::processEvents();
    TSearchPage &p = *SearchPage(*w);
    for (const QSize size : {QSize(500, 400), QSize(1000, 700)}) {
        w->resize(size);
        QApplication::processEvents();
        // Grabbing paints the window, so the geometry below is the geometry of a real render.
        const QImage shot = w->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        for (QWidget *c : std::initializer_list<QWidget *>{p.LB_SrhHead, p.ED_SearchString, p.BT_Start})
            EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_EQ(p.LB_SrhHead->text().toStdString(), "MERVO HyperText Information Retrieval System");
        EXPECT_EQ(w->focusWidget(), p.ED_SearchString);
        // Both rectangles are mapped to page coordinates so that they can be compared whatever
        // their parents are.
        const QRect field(p.ED_SearchString->mapTo(&p, QPoint(0, 0)), p.ED_SearchString->size());
        const QRect start(p.BT_Start->mapTo(&p, QPoint(0, 0)), p.BT_Start->size());
        // Start begins at or after the field's right edge, and the two vertical ranges overlap,
        // which means they share a row.
        EXPECT_GE(start.left(), field.right()) << "Start is beside the field";
        EXPECT_LT(start.top(), field.bottom());
        EXPECT_GT(start.bottom(), field.top());
        // The search type box's right edge must stay inside the page at both sizes.
        EXPECT_LE(p.CB_SearchType->mapTo(&p, QPoint(p.CB_SearchType->width(), 0)).x(), p.width());
        // 100 pixels is the lowest width accepted as the field taking the free room.
        EXPECT_GE(field.width(), 100) << "the field takes the room there is";
        EXPECT_GT(p.HTML_MSG->height(), 0) << "the message area fills the rest";
    }
}

}  // namespace
}  // namespace mervo::test
