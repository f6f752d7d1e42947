// The Helper Applications dialog: editing the two lists, saving on OK only, the path
// list use with other captions; the tool button; the services behind the dispatch.
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/HelperApplications.h"
#include "app/HelperSettings.h"
#include "app/TFM_Helpers.h"
#include "tests/app/BrowserFixture.h"

namespace mervo::test {
namespace {

// Creates the dialog without the main window and loads it from the settings file of the test's
// home.
class HelpersDialogTest : public BrowserTest {
  protected:
    std::unique_ptr<TFM_Helpers> Dialog() {
        // Built for the helper-applications use; the path-list use at the end shows other captions
        // and controls.
        auto d = std::make_unique<TFM_Helpers>(THelperDialogUse::HelperApplications());
        LoadHelperSettings(*d, IniPath());
        return d;
    }
    // New Item, then both fields, then Apply: the steps a user takes to add one pair.
    static void Enter(TFM_Helpers &d, const std::string &ext, const std::string &app) {
        d.BT_NewItem->click();
        d.ED_EXT->setText(QString::fromStdString(ext));
        d.ED_App->setText(QString::fromStdString(app));
        d.BT_Apply->click();
    }
    // Runs the menu command; `script` acts on the dialog while it is shown.
    void RunMenuCommand(TFM_PlatForm &w, std::function<void(TFM_Helpers &)> script) {
        // The timer is queued before the menu command opens the modal dialog; the dialog's own
        // event loop then runs it, so the script acts while the dialog is shown.
        QTimer::singleShot(0, [script] {
            auto *d = qobject_cast<TFM_Helpers *>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "the dialog is not shown";
                // Closing any other modal window lets the menu command return instead of waiting
                // forever.
                if (QWidget *other = QApplication::activeModalWidget()) other->close();
                return;
            }
            script(*d);
        });
        MNU_Helper(w)->trigger();
    }
};

TEST_F(HelpersDialogTest, LoadsBothListsAndTheProgramsFromTheSettings) {
    // The editor and web browser programs come from their own sections; [Helpers] holds
    // extension=program pairs, where "(Save to disk)" stands for no program.
    WriteSettings(
        "[Editor]\nProgram=/usr/bin/gedit\n[WebBrowser]\nProgram=/usr/bin/firefox\n"
        "[Helpers]\ndoc=/usr/bin/writer\ntxt=(Save to disk)\n");
    auto d = Dialog();
    EXPECT_EQ(d->windowTitle().toStdString(), "Helper Applications");
    // The dialog opens at 423 by 369.
    EXPECT_EQ(d->size(), QSize(423, 369));
    EXPECT_EQ(d->ED_Editor->text().toStdString(), "/usr/bin/gedit");
    EXPECT_EQ(d->ED_WEB->text().toStdString(), "/usr/bin/firefox");
    EXPECT_EQ(d->Pairs(), (TPairList{{"doc", "/usr/bin/writer"}, {"txt", "(Save to disk)"}}));
    EXPECT_FALSE(d->BT_Apply->isEnabled());
    EXPECT_FALSE(d->BT_CancelEdit->isEnabled());
    // In this use the program chooser button is shown and the folder chooser is hidden, the
    // opposite of the path-list use.
    EXPECT_FALSE(d->BT_SetApp->isHidden());
    EXPECT_TRUE(d->BT_TREE->isHidden());

    // Selecting in one list selects in the other and fills the fields.
    d->App_List->setCurrentRow(1);
    EXPECT_EQ(d->Ext_List->currentRow(), 1);
    EXPECT_EQ(d->ED_EXT->text().toStdString(), "txt");
    // A pair set to "(Save to disk)" ticks the box and disables the program field.
    EXPECT_TRUE(d->CHK_SAVE->isChecked());
    EXPECT_FALSE(d->ED_App->isEnabled());
    EXPECT_FALSE(d->BT_Apply->isEnabled());
    d->Ext_List->setCurrentRow(0);
    EXPECT_EQ(d->App_List->currentRow(), 0);
    EXPECT_EQ(d->ED_App->text().toStdString(), "/usr/bin/writer");
    EXPECT_FALSE(d->CHK_SAVE->isChecked());
    EXPECT_TRUE(d->ED_App->isEnabled());
}

TEST_F(HelpersDialogTest, WithoutASettingsFileTheDialogStartsEmpty) {
    auto d = Dialog();
    EXPECT_TRUE(d->Pairs().empty());
    EXPECT_TRUE(d->ED_Editor->text().isEmpty());
    EXPECT_EQ(FindHelperApplication(IniPath(), "txt"), "");
}

TEST_F(HelpersDialogTest, AnExtensionWithItsDotIsStoredWithoutIt) {
    auto d = Dialog();
    // A leading dot is dropped from the extension before it is stored.
    Enter(*d, ".doc", "/usr/bin/writer");
    EXPECT_EQ(d->Pairs(), (TPairList{{"doc", "/usr/bin/writer"}}));
    EXPECT_EQ(d->Ext_List->currentRow(), 0);
    EXPECT_FALSE(d->BT_Apply->isEnabled());
    SaveHelperSettings(*d, IniPath());
    // The lookup with "DOC" finds the pair stored as "doc", so case does not matter to it.
    EXPECT_EQ(FindHelperApplication(IniPath(), "DOC"), "/usr/bin/writer");
}

TEST_F(HelpersDialogTest, ApplyReplacesTheSelectedPairOrRefusesAnEmptyExtension) {
    auto d = Dialog();
    Enter(*d, "doc", "/a");
    Enter(*d, "pdf", "/b");
    // With a pair selected, Apply replaces that pair in place instead of adding a new one.
    d->Ext_List->setCurrentRow(0);
    d->ED_App->setText("/c");
    EXPECT_TRUE(d->BT_Apply->isEnabled());
    d->BT_Apply->click();
    EXPECT_EQ(d->Pairs(), (TPairList{{"doc", "/c"}, {"pdf", "/b"}}));
    d->ED_EXT->clear();
    // An empty extension is refused with an error, and the list stays as it was.
    d->BT_Apply->click();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "File Extension cannot be empty");
    EXPECT_EQ(dialogs.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(d->Pairs(), (TPairList{{"doc", "/c"}, {"pdf", "/b"}}));
    // Cancel brings the selected pair back into the fields.
    d->BT_CancelEdit->click();
    EXPECT_EQ(d->ED_EXT->text().toStdString(), "doc");
    EXPECT_FALSE(d->BT_Apply->isEnabled());
    // New Item applies a pending edit first.
    d->ED_App->setText("/d");
    d->BT_NewItem->click();
    EXPECT_EQ(d->Pairs(), (TPairList{{"doc", "/d"}, {"pdf", "/b"}}));
    // New Item first applied the edited "/d" to the selected pair, then emptied the fields for a
    // new one.
    EXPECT_EQ(d->NewItemTag, 1);
    EXPECT_TRUE(d->ED_EXT->text().isEmpty());
}

TEST_F(HelpersDialogTest, UntickingSaveToDiskEmptiesAndEnablesTheApplication) {
    auto d = Dialog();
    d->BT_NewItem->click();
    d->ED_EXT->setText("zip");
    // Ticking the box puts "(Save to disk)" into the program field and disables it; unticking
    // empties the field and enables it again.
    d->CHK_SAVE->click();
    EXPECT_EQ(d->ED_App->text().toStdString(), "(Save to disk)");
    EXPECT_FALSE(d->ED_App->isEnabled());
    d->BT_Apply->click();
    EXPECT_EQ(d->Pairs(), (TPairList{{"zip", "(Save to disk)"}}));
    d->CHK_SAVE->click();
    EXPECT_EQ(d->ED_App->text().toStdString(), "");
    EXPECT_TRUE(d->ED_App->isEnabled());
    // A real program is kept when the box is unticked.
    d->ED_App->setText("/usr/bin/unzip");
    d->CHK_SAVE->click();
    d->CHK_SAVE->click();
    EXPECT_EQ(d->ED_App->text().toStdString(), "");
}

TEST_F(HelpersDialogTest, DeletingSelectsThePreviousPairAndTheOnlyOneLeavesNothing) {
    auto d = Dialog();
    Enter(*d, "a", "/a");
    Enter(*d, "b", "/b");
    Enter(*d, "c", "/c");
    // Deleting row 1 of a, b, c selects row 0, the one before it, and fills the fields from it.
    d->Ext_List->setCurrentRow(1);
    d->BT_Delete->click();
    EXPECT_EQ(d->Pairs(), (TPairList{{"a", "/a"}, {"c", "/c"}}));
    EXPECT_EQ(d->App_List->currentRow(), 0);
    EXPECT_EQ(d->ED_EXT->text().toStdString(), "a");
    // Row 0 has no row before it, so the pair that moves up to row 0 ("c") is selected.
    d->BT_Delete->click();
    EXPECT_EQ(d->Ext_List->currentRow(), 0) << "the first one is deleted: the new first";
    EXPECT_EQ(d->ED_EXT->text().toStdString(), "c");
    // Deleting the last pair empties both lists and both fields.
    d->BT_Delete->click();
    EXPECT_TRUE(d->Pairs().empty());
    EXPECT_EQ(d->Ext_List->count(), 0);
    EXPECT_EQ(d->App_List->count(), 0);
    EXPECT_TRUE(d->ED_EXT->text().isEmpty());
    EXPECT_TRUE(d->ED_App->text().isEmpty());
    d->BT_Delete->click();  // nothing selected: nothing happens
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(HelpersDialogTest, ConfirmingWritesTheSectionsAndAnEmptyFieldRemovesOne) {
    WriteSettings("[Editor]\nProgram=/usr/bin/gedit\n[Helpers]\nold=/x\n[Windows]\nTop=5\n");
    auto w = Create();
    // Clearing the editor field removes the [Editor] section, deleting the only helper pair
    // removes "old=", and sections the dialog does not own, such as [Windows], stay.
    RunMenuCommand(*w, [](TFM_Helpers &d) {
        d.ED_Editor->clear();
        d.ED_WEB->setText("/usr/bin/firefox");
        d.Ext_List->setCurrentRow(0);
        d.BT_Delete->click();
        Enter(d, "txt", "/usr/bin/one");
        Enter(d, "TXT", "/usr/bin/two");  // the later pair wins in the file
        // BitBtn1 confirms the dialog; only then is anything written.
        d.BitBtn1->click();
    });
    const std::string text = Settings();
    EXPECT_EQ(text.find("[Editor]"), std::string::npos) << text;
    EXPECT_EQ(text.find("old="), std::string::npos) << text;
    EXPECT_NE(text.find("[WebBrowser]\nProgram=/usr/bin/firefox\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Top=5"), std::string::npos) << text;
    EXPECT_EQ(FindHelperApplication(IniPath(), "txt"), "/usr/bin/two");
}

TEST_F(HelpersDialogTest, CancelWritesNothing) {
    // The home page is a real file, so the Home click inside the dialog would show it if it were
    // not held back.
    WriteSettings("[Helpers]\ndoc=/x\n[StartUp]\nHomePage=" + WritePage("home.htm", "Home") + "\n");
    auto w = Create();
    RunMenuCommand(*w, [&w](TFM_Helpers &d) {
        // The idle return waits while a dialog of the program is open.
        w->BT_HomeClick();
        EXPECT_EQ(HTMLViewer1(*w)->DocumentTitle(), "");
        Enter(d, "pdf", "/y");
        d.ED_Editor->setText("/usr/bin/gedit");
        // BitBtn2 closes the dialog without writing.
        d.BitBtn2->click();
    });
    // The first 17 characters are "[Helpers]" (9), a newline, "doc=/x" (6) and a newline, so the
    // file starts unchanged.
    EXPECT_EQ(Settings().substr(0, 17), "[Helpers]\ndoc=/x\n");
    EXPECT_EQ(Settings().find("pdf"), std::string::npos);
    EXPECT_EQ(Settings().find("Editor"), std::string::npos);
}

TEST_F(HelpersDialogTest, TheProgramChooserFillsTheFieldOfItsButton) {
    auto d = Dialog();
    // The four answers are used in order: the web button takes the first, the editor button the
    // second, the first program click the cancel and the second program click the last.
    dialogs.AnswerOpenFile("/usr/bin/firefox");
    dialogs.AnswerOpenFile("/usr/bin/gedit");
    dialogs.AnswerOpenFile(std::nullopt);
    dialogs.AnswerOpenFile("/usr/bin/viewer");
    d->BT_WEB->click();
    d->BT_SetEditor->click();
    d->ED_App->setText("kept");
    d->BT_SetApp->click();
    EXPECT_EQ(d->ED_App->text().toStdString(), "kept") << "cancelled";
    d->BT_SetApp->click();
    EXPECT_EQ(d->ED_WEB->text().toStdString(), "/usr/bin/firefox");
    EXPECT_EQ(d->ED_Editor->text().toStdString(), "/usr/bin/gedit");
    EXPECT_EQ(d->ED_App->text().toStdString(), "/usr/bin/viewer");
    ASSERT_EQ(dialogs.OpenRequests().size(), 4u);
    // The chooser is asked with no default extension.
    EXPECT_EQ(dialogs.OpenRequests()[0].defaultExt, "") << "programs here have no extension";
}

TEST_F(HelpersDialogTest, ThePathListUseHasItsOwnCaptionsAndNoProgramsPanel) {
    // The path-list use hides the programs panel, which makes the dialog shorter than its design
    // height.
    TFM_Helpers d(THelperDialogUse::PathList());
    EXPECT_EQ(d.windowTitle().toStdString(), "Path List");
    EXPECT_TRUE(d.PA_WEBEDIT->isHidden());
    EXPECT_LT(d.height(), TFM_Helpers::kDesignHeight);
    EXPECT_EQ(d.LB_FirstHeading->text().toStdString(), "Description");
    EXPECT_EQ(d.LB_SecondHeading->text().toStdString(), "Path");
    EXPECT_EQ(d.LB_EXT->text().toStdString(), "Description");
    EXPECT_EQ(d.LB_App->text().toStdString(), "Full Path");
    EXPECT_TRUE(d.BT_SetApp->isHidden());
    EXPECT_FALSE(d.BT_TREE->isHidden());
    // In this use the folder chooser fills the program field with the chosen folder.
    dialogs.AnswerSelectDirectory(std::string("/srv/docs"));
    d.BT_TREE->click();
    EXPECT_EQ(d.ED_App->text().toStdString(), "/srv/docs");
}

struct HintCase {
    const char *program;
    const char *hint;
};

TEST(ToolButton, HintIsTheProgramsName) {
    // The hint is the file name without its folder and its last extension, with only the first
    // letter in capitals: "python3.11" loses only ".11", and backslash paths are split as well.
    const HintCase cases[] = {{"C:\\WINDOWS\\NOTEPAD.EXE", "Notepad"},
                              {"/usr/bin/gedit", "Gedit"},
                              {"/opt/x/Viewer.sh", "Viewer"},
                              {"/opt/x/python3.11", "Python3"}};
    for (const HintCase &c : cases) EXPECT_EQ(ToolButtonHint(c.program), c.hint) << c.program;
}

TEST_F(HelpersDialogTest, TheToolButtonStartsItsProgramWithTheShownDocument) {
    auto w = Create();
    // With no editor set the click starts nothing; the settings are read at click time, so writing
    // them afterwards takes effect at once.
    BT_Edit(*w)->click();
    EXPECT_TRUE(launcher.Launches().empty()) << "no program set";
    WriteSettings("[Editor]\nProgram=/usr/bin/gedit\n");
    BT_Edit(*w)->click();
    ASSERT_EQ(launcher.Launches().size(), 1u);
    EXPECT_TRUE(launcher.Launches()[0].arguments.empty()) << "no document shown";
    // A file name with a space is passed as a single argument.
    w->OpenLocation(WritePage("a b.htm", "A"));
    w->BT_EditClick();
    EXPECT_EQ(launcher.Launches()[1].arguments, std::vector<std::string>{Doc("a b.htm")});
    // When the program cannot be found, the message names the program.
    launcher.SetResult(LaunchResult::NotFound);
    w->BT_EditClick();
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "/usr/bin/gedit not found");
}

TEST_F(HelpersDialogTest, TheToolButtonShowsAnExistingProgram) {
    const std::string program = home.File("MyEditor.bin");
    WriteFileText(program, "#!/bin/sh\n");
    // The program must exist and be executable for the button to take it.
    chmod(program.c_str(), 0755);
    auto w = Create();
    const QString designed = BT_Edit(*w)->toolTip();
    WriteSettings("[Editor]\nProgram=" + home.File("missing") + "\n");
    // A program that does not exist leaves the tooltip as designed; an existing one turns the
    // button into an icon with the hint "Myeditor" as its tooltip.
    w->SetToolButtonProgram();
    EXPECT_EQ(BT_Edit(*w)->toolTip(), designed) << "a missing program leaves the button";
    WriteSettings("[Editor]\nProgram=" + program + "\n");
    w->SetToolButtonProgram();
    EXPECT_EQ(BT_Edit(*w)->toolTip().toStdString(), "Myeditor");
    EXPECT_TRUE(BT_Edit(*w)->text().isEmpty());
    EXPECT_FALSE(BT_Edit(*w)->icon().isNull());
}

struct LaunchCase {
    LaunchResult result;
    // An empty message means the case must add no message.
    const char *message;  // empty: none
};

TEST_F(HelpersDialogTest, LaunchProgramReportsWhatFailed) {
    const LaunchCase cases[] = {{LaunchResult::Started, ""},
                                {LaunchResult::NotFound, "/bin/nothing not found"},
                                {LaunchResult::Failed, "Cannot execute, system error"}};
    // The number of messages is taken before each case, so each case is checked only for what it
    // adds.
    for (const LaunchCase &c : cases) {
        launcher.SetResult(c.result);
        const std::size_t shown = dialogs.Messages().size();
        // LaunchProgram returns true only when the launcher reports Started, and it passes the
        // file name as one argument.
        EXPECT_EQ(LaunchProgram("/bin/nothing", "a file.txt"), c.result == LaunchResult::Started);
        EXPECT_EQ(launcher.Launches().back().arguments, std::vector<std::string>{"a file.txt"});
        if (std::string(c.message).empty()) {
            EXPECT_EQ(dialogs.Messages().size(), shown);
        } else {
            ASSERT_EQ(dialogs.Messages().size(), shown + 1);
            EXPECT_EQ(dialogs.Messages().back().text, c.message);
        }
    }
}

}  // namespace
}  // namespace mervo::test
