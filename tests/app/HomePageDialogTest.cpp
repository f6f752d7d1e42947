// The Home Page dialog on the main window: filled from the stored [StartUp] values,
// the seconds field following "Load Home Page after", Browse, OK writing the five keys
// and resetting the idle timer, Cancel changing nothing; and the About box.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "app/TAboutBox.h"
#include "app/TFM_HomePage.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ModalDialogScript.h"

namespace mervo::test {
namespace {

// Adds two helpers to the main-window fixture: one opens the Home Page dialog through the window's
// own menu item, and one delivers a key press straight to a widget.
class HomePageDialogTest : public MainWindowTest {
  protected:
    // The script runs against the modal TFM_HomePage while it is open. Each script in this file
    // ends by closing the dialog, with Cancel, OK, Return or Escape.
    void RunHomePage(TFM_PlatForm &w, std::function<void(TFM_HomePage &)> script) {
        RunWithDialog<TFM_HomePage>([&w] { MNU_Home(w)->trigger(); }, std::move(script));
    }
    // QApplication::sendEvent delivers the press synchronously and sends no release, so the widget
    // has reacted to the key by the time Key returns.
    static void Key(QWidget &target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
    }
};

// One stored settings text and what the dialog must show for it. ticked is compared with each
// radio button's objectName, so it must be an object name and not a caption.
struct StoredCase {
    const char *settings;
    const char *ticked;  // the radio button shown ticked
    const char *homePage;
    bool goBack;
    int seconds;
};

class HomePageFillTest : public HomePageDialogTest, public ::testing::WithParamInterface<StoredCase> {};

// WriteSettings runs before Create, so the window finds the values when it is made.
TEST_P(HomePageFillTest, ShowsTheStoredValues) {
    const StoredCase &c = GetParam();
    WriteSettings(c.settings);
    auto w = Create();
    RunHomePage(*w, [&c](TFM_HomePage &d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Home Page");
        // Exactly the button named by ticked is checked, and the other two must be clear.
        for (QRadioButton *b : {d.RadioButton1, d.RD_ShowHome, d.RD_VUNO})
            EXPECT_EQ(b->isChecked(), b->objectName() == c.ticked) << b->objectName().toStdString();
        // The search-screen choice stays visible in every case, including the ones where it is not
        // ticked.
        EXPECT_FALSE(d.RD_VUNO->isHidden());
        EXPECT_EQ(d.ED_HomeURl->text().toStdString(), c.homePage);
        EXPECT_EQ(d.CHK_GoBack->isChecked(), c.goBack);
        // The seconds field is enabled exactly when "Load Home Page after" (CHK_GoBack) is ticked.
        EXPECT_EQ(d.ED_IdleSec->isEnabled(), c.goBack);
        EXPECT_EQ(d.ED_IdleSec->value(), c.seconds);
        d.BT_Cancel->click();
    });
}

// An empty settings text gives the defaults: first button, empty location, GoBack off, 5 seconds.
// "0x14" is read as hexadecimal 20. The clamping cases show the field's range: 300 is shown as 65
// and 2 as 5.
INSTANTIATE_TEST_SUITE_P(
    Stored, HomePageFillTest,
    ::testing::Values(StoredCase{"", "RadioButton1", "", false, 5},
                      StoredCase{"[StartUp]\nLoadHome=1\nHomePage=/docs/index.htm\nGoBack=1\nIdleSec=30\n",
                                 "RD_ShowHome", "/docs/index.htm", true, 30},
                      StoredCase{"[StartUp]\nShowVUNO=1\nIdleSec=0x14\n", "RD_VUNO", "", false, 20},
                      // Both stored: the search screen wins.
                      StoredCase{"[StartUp]\nLoadHome=1\nShowVUNO=1\n", "RD_VUNO", "", false, 5},
                      // Seconds outside the field's range are shown at its nearest end.
                      StoredCase{"[StartUp]\nIdleSec=300\n", "RadioButton1", "", false, 65},
                      StoredCase{"[StartUp]\nIdleSec=2\n", "RadioButton1", "", false, 5}));

// Timer1 is started first, so the test can see that OK stops it.
TEST_F(HomePageDialogTest, OkWritesTheFiveKeysAndRestartsTheIdleTime) {
    auto w = Create();
    Timer1(*w)->start();
    RunHomePage(*w, [](TFM_HomePage &d) {
        // These steps tick GoBack before checking the seconds field, because the field is only
        // enabled while GoBack is ticked.
        d.RD_ShowHome->setChecked(true);
        d.ED_HomeURl->setText("/docs/start.htm");
        d.CHK_GoBack->setChecked(true);
        EXPECT_TRUE(d.ED_IdleSec->isEnabled());
        d.ED_IdleSec->setValue(20);
        // Enter in the location field presses OK.
        Key(*d.ED_HomeURl, Qt::Key_Return);
    });
    // Key names compare without regard to case.
    const std::string stored = QString::fromStdString(Settings()).toLower().toStdString();
    // The settings are lower-cased before the search. showvuno=0 is expected because RD_ShowHome,
    // not RD_VUNO, was chosen.
    for (const char *line :
         {"[startup]", "loadhome=1", "showvuno=0", "homepage=/docs/start.htm", "goback=1", "idlesec=20"})
        EXPECT_NE(stored.find(line), std::string::npos) << line << " in\n" << stored;
    EXPECT_TRUE(w->LoadHome);
    EXPECT_FALSE(w->ShowVUNO);
    EXPECT_TRUE(w->GoBack);
    EXPECT_EQ(w->HomePage, "/docs/start.htm");
    // The interval is the stored seconds in milliseconds: 20 s gives 20000.
    EXPECT_FALSE(Timer1(*w)->isActive()) << "the idle time starts again";
    EXPECT_EQ(Timer1(*w)->interval(), 20000);
    // The idle hook starts the timer again, because GoBack is on.
    w->ApplicationIdleHook();
    EXPECT_TRUE(Timer1(*w)->isActive());

    // The next start reads what was written.
    auto restarted = Create();
    // A second window in the same home directory reads the file that OK wrote.
    EXPECT_TRUE(restarted->LoadHome);
    EXPECT_EQ(restarted->HomePage, "/docs/start.htm");
    EXPECT_EQ(Timer1(*restarted)->interval(), 20000);
}

TEST_F(HomePageDialogTest, WithoutLoadHomePageAfterTheSecondsAreGreyedButStillStored) {
    WriteSettings("[StartUp]\nGoBack=1\nIdleSec=10\n");
    auto w = Create();
    RunHomePage(*w, [](TFM_HomePage &d) {
        // click() toggles the stored GoBack=1 off, which greys the seconds field.
        d.CHK_GoBack->click();
        EXPECT_FALSE(d.CHK_GoBack->isChecked());
        EXPECT_FALSE(d.ED_IdleSec->isEnabled());
        // A value set while the field is disabled is still written: 42 becomes IdleSec=42 and a
        // 42000 ms interval.
        d.ED_IdleSec->setValue(42);
        d.BT_OK->click();
    });
    const std::string stored = Settings();
    EXPECT_NE(stored.find("GoBack=0"), std::string::npos) << stored;
    EXPECT_NE(stored.find("IdleSec=42"), std::string::npos) << stored;
    EXPECT_FALSE(w->GoBack);
    EXPECT_EQ(Timer1(*w)->interval(), 42000);
    // With GoBack off, the idle hook leaves the timer stopped.
    w->ApplicationIdleHook();
    EXPECT_FALSE(Timer1(*w)->isActive()) << "no return to the home page";
}

TEST_F(HomePageDialogTest, CancelChangesNothing) {
    WriteSettings("[StartUp]\nHomePage=/docs/a.htm\nIdleSec=10\n");
    // The file is captured before the window is made, so the comparison shows that neither
    // creation nor Cancel rewrote it.
    const std::string before = Settings();
    auto w = Create();
    RunHomePage(*w, [](TFM_HomePage &d) {
        d.RD_VUNO->setChecked(true);
        d.ED_HomeURl->setText("/elsewhere.htm");
        d.CHK_GoBack->setChecked(true);
        d.ED_IdleSec->setValue(60);
        // Escape in the location field closes the dialog as Cancel does, after every field was
        // changed.
        Key(*d.ED_HomeURl, Qt::Key_Escape);
    });
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(w->HomePage, "/docs/a.htm");
    EXPECT_FALSE(w->ShowVUNO);
    // The stored file sets no GoBack, so the window keeps it off; the 10 stored seconds give 10000
    // ms.
    EXPECT_FALSE(w->GoBack);
    EXPECT_EQ(Timer1(*w)->interval(), 10000);
}

// The dialog is built on its own, with no main window. The answers to the file dialog are queued
// before each Browse click.
TEST_F(HomePageDialogTest, BrowsePutsTheChosenFileIntoTheLocation) {
    TFM_HomePage d;
    d.ED_HomeURl->setText("/docs/old/index.htm");
    // A nullopt answer acts as a cancelled open dialog.
    dialogs.AnswerOpenFile(std::nullopt);
    d.BT_Browse->click();
    EXPECT_EQ(d.ED_HomeURl->text().toStdString(), "/docs/old/index.htm") << "cancelled";
    ASSERT_EQ(dialogs.OpenRequests().size(), 1u);
    const FileDialogRequest &request = dialogs.OpenRequests()[0];
    // The filter is a list of description|pattern pairs.
    EXPECT_EQ(request.filter, "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*");
    EXPECT_EQ(request.defaultExt, "HTM");
    // The open dialog starts in the directory part of the current location, with its trailing
    // slash, and offers the last path part as the file name.
    EXPECT_EQ(request.initialDir, "/docs/old/");
    EXPECT_EQ(request.fileName, "index.htm");

    dialogs.AnswerOpenFile("/docs/new/home.htm");
    d.BT_Browse->click();
    EXPECT_EQ(d.ED_HomeURl->text().toStdString(), "/docs/new/home.htm");
}

TEST_F(HomePageDialogTest, AboutShowsTheLogoAndTheVersion) {
    auto w = Create();
    RunWithDialog<TAboutBox>([&w] { AboutItem(*w)->trigger(); },
                             [](TAboutBox &box) {
                                 EXPECT_EQ(box.windowTitle().toStdString(), "MERVO");
                                 EXPECT_EQ(box.LB_Version->text().toStdString(), "v1.60 /16");
                                 // The logo is checked by its pixmap size, 144 by 45.
                                 EXPECT_EQ(box.IMG_Logo->pixmap().size(), QSize(144, 45));
                                 box.BT_OK->click();
                             });
}

}  // namespace
}  // namespace mervo::test
