// One running instance per user: a later start hands over exactly its first argument
// and ends with exit code 0, showing nothing and touching no setting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <filesystem>
#include <optional>

#include "app/LinkTarget.h"
#include "app/TInstanceChannel.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {
namespace {

// Combines the process id with a counter that rises on each call, so two test processes running at
// once, or two tests in one process, never share a channel name; each fixture takes a fresh one.
QString UniqueName() {
    static int counter = 0;
    return QString("mervo-test-%1-%2").arg(getpid()).arg(++counter);
}

// Runs the event loop until the running instance has received a hand-over, or a
// generous bound has passed (then the test fails on the missing text).
std::optional<QString> WaitForHandOver(TInstanceChannel &running, const std::function<void()> &send) {
    // The receiver is connected before send runs, so a hand-over that arrives while send is still
    // running or pumping events is not missed; received stays empty until the signal fires.
    std::optional<QString> received;
    QObject::connect(&running, &TInstanceChannel::HandOverReceived,
                     [&received](const QString &text) { received = text; });
    send();
    QElapsedTimer bound;
    bound.start();
    while (!received && bound.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return received;
}

class SingleInstanceTest : public ::testing::Test {
  protected:
    SingleInstanceTest() { EnsureQtApp(); }

    // Prepares a real second start of mervo: this test's instance name, settings in
    // Home, offscreen, started from WorkingDirectory when one is given.
    void PrepareSecondStart(QProcess &Second, const std::string &Home,
                            const std::string &WorkingDirectory = {}) {
        // Starts from the whole current environment and overrides three entries: the instance name
        // makes the child look for this test's channel, MERVO_HOME points its settings at a
        // directory the test can inspect, and the offscreen platform lets it start without a
        // display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MERVO_INSTANCE_NAME", name);
        env.insert("MERVO_HOME", QString::fromStdString(Home));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        Second.setProcessEnvironment(env);
        // Left empty, the child inherits the test's own current directory.
        if (!WorkingDirectory.empty()) Second.setWorkingDirectory(QString::fromStdString(WorkingDirectory));
    }

    QString name = UniqueName();
};

TEST_F(SingleInstanceTest, NoInstanceUntilOneListens) {
    // Finding an instance only succeeds once some channel listens under the name; listening claims
    // the name, so a second channel sees the first and cannot take the name itself.
    TInstanceChannel first(name);
    EXPECT_FALSE(first.FindRunningInstance());
    ASSERT_TRUE(first.Listen());
    TInstanceChannel second(name);
    EXPECT_TRUE(second.FindRunningInstance());
    EXPECT_FALSE(second.Listen()) << "the name belongs to the running instance";
}

TEST_F(SingleInstanceTest, TheRunningInstanceReceivesExactlyTheText) {
    TInstanceChannel running(name);
    ASSERT_TRUE(running.Listen());
    // A plain path, text with spaces, a line break and bytes outside ASCII, an empty string and
    // one of 5000 characters; each must arrive unchanged, and the running channel must stay usable
    // for the next one.
    for (const std::string &text :
         {std::string("/docs/index.htm"), std::string("a b\nc; rm -rf / \xc3\xa9.htm"), std::string(),
          std::string(5000, 'x')}) {
        // A fresh channel for each text, as each later start makes its own.
        TInstanceChannel later(name);
        auto received = WaitForHandOver(running, [&] { EXPECT_TRUE(later.HandOver(text)); });
        ASSERT_TRUE(received.has_value());
        EXPECT_EQ(received->toStdString(), text);
    }
}

TEST_F(SingleInstanceTest, MalformedMessagesAreDropped) {
    TInstanceChannel running(name);
    ASSERT_TRUE(running.Listen());
    int count = 0;
    QObject::connect(&running, &TInstanceChannel::HandOverReceived, [&count](const QString &) { ++count; });
    // These byte strings are not hand-overs as HandOver writes them; not one may raise
    // HandOverReceived, and the running channel must keep serving afterwards.
    for (const QByteArray &junk : {QByteArray("GET / HTTP/1.0\r\n\r\n"), QByteArray("MERVO -5\nabc"),
                                   QByteArray("MERVO 99999999\n"), QByteArray(100, 'z')}) {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(junk);
        socket.waitForBytesWritten(5000);
        socket.disconnectFromServer();
        // Twenty rounds of at most 10 ms give the running channel time to read and drop the junk
        // before the next connection is made.
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(count, 0);
    // Still serving afterwards.
    TInstanceChannel later(name);
    auto received = WaitForHandOver(running, [&] { later.HandOver("ok.htm"); });
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->toStdString(), "ok.htm");
}

// The expectations fix the naming rule: the user id always leads, a Wayland display is used in
// place of an X11 one when both are set, slashes and colons turn into underscores, and with no
// display the name is the id alone.
TEST_F(SingleInstanceTest, TheInstanceNameDependsOnUserAndDisplay) {
    struct Case {
        const char *wayland, *x11, *expected;
    };
    const Case cases[] = {
        {"", "", "mervo-instance-1000"},
        {"", ":0", "mervo-instance-1000-_0"},
        {"", ":1.0", "mervo-instance-1000-_1.0"},
        {"wayland-0", ":0", "mervo-instance-1000-wayland-0"},  // Wayland wins
        {"/run/user/1000/wayland-1", "", "mervo-instance-1000-_run_user_1000_wayland-1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TInstanceChannel::ServerNameFor(1000, c.wayland, c.x11).toStdString(), c.expected)
            << c.wayland << " / " << c.x11;
    EXPECT_NE(TInstanceChannel::ServerNameFor(1000, "", ":0"),
              TInstanceChannel::ServerNameFor(1001, "", ":0"));

    // Without a name of its own, a start takes the display it runs on.
    const QByteArray saved = qgetenv("MERVO_INSTANCE_NAME"), display = qgetenv("DISPLAY"),
                     wayland = qgetenv("WAYLAND_DISPLAY");
    // Cleared so DefaultServerName falls back to the display; WAYLAND_DISPLAY is cleared too,
    // since a Wayland display would be used before DISPLAY.
    qunsetenv("MERVO_INSTANCE_NAME");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":7");
    const QString onSeven = TInstanceChannel::DefaultServerName();
    qputenv("DISPLAY", ":8");
    const QString onEight = TInstanceChannel::DefaultServerName();
    // qgetenv gives a null array for an unset variable, so one that was absent before is unset
    // again instead of being set empty; all three are restored before any check, so later tests
    // see the original environment.
    auto restore = [](const char *key, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(key);
        else
            qputenv(key, value);
    };
    restore("MERVO_INSTANCE_NAME", saved);
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
    EXPECT_TRUE(onSeven.endsWith("-_7")) << onSeven.toStdString();
    EXPECT_NE(onSeven, onEight);
}

TEST_F(SingleInstanceTest, ASocketLeftByAnEndedInstanceIsReplaced) {
    {
        // The channel is destroyed at the end of the block, as by an instance that ended normally.
        TInstanceChannel ended(name);
        ASSERT_TRUE(ended.Listen());
    }
    // A stale socket file (as a crash leaves it) must not keep the next start out.
    const std::string stale = (std::filesystem::temp_directory_path() / name.toStdString()).string();
    // Writes an empty ordinary file at the path under the temp directory where the test takes the
    // socket to live, so the name is occupied by something no instance answers on.
    WriteFileText(stale, "");
    TInstanceChannel next(name);
    EXPECT_FALSE(next.FindRunningInstance());
    EXPECT_TRUE(next.Listen());
}

TEST_F(SingleInstanceTest, ASecondProgramStartHandsOverAndExitsZero) {
    // MERVO_BINARY_DIR comes from the build; where the program was not built the test is skipped,
    // not failed.
    const QString program = QString(MERVO_BINARY_DIR) + "/bin/mervo";
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "mervo is not built";
    TempDir home;
    TInstanceChannel running(name);
    ASSERT_TRUE(running.Listen());

    QProcess second;
    PrepareSecondStart(second, home.Path());
    auto received = WaitForHandOver(running, [&] {
        // Started inside send, so after the receiver is connected; two arguments are given to show
        // that only the first is handed over.
        second.start(program, {"/docs/first file.htm", "second.htm"});
        ASSERT_TRUE(second.waitForStarted(20000));
    });
    // It may have ended already while the events were processed.
    ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(20000));
    // NormalExit rules out a crash before the exit code is read.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->toStdString(), "/docs/first file.htm");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << "no setting was read into being or written";
}

TEST_F(SingleInstanceTest, ARelativeFileNameIsHandedOverAsTheFullName) {
    // The running instance has its own current directory; the name must mean the file
    // in the directory the second start was made in.
    const QString program = QString(MERVO_BINARY_DIR) + "/bin/mervo";
    if (!QFileInfo::exists(program)) GTEST_SKIP() << "mervo is not built";
    TempDir home, docs;
    std::filesystem::create_directory(docs.File("sub"));
    WriteFileText(docs.File("sub/page.htm"), "<title>Page</title>");
    TInstanceChannel running(name);
    ASSERT_TRUE(running.Listen());

    QProcess second;
    PrepareSecondStart(second, home.Path(), docs.Path());
    auto received = WaitForHandOver(running, [&] {
        // A backslash separator and a #Top fragment: the expected text has the backslash as a
        // slash, keeps the fragment, and resolves the name from the child's working directory.
        second.start(program, {"sub\\page.htm#Top"});
        ASSERT_TRUE(second.waitForStarted(20000));
    });
    ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(received.has_value());
    // canonical resolves links in the temp path, matching the full name the child builds from its
    // current directory.
    const std::string full = std::filesystem::canonical(docs.Path()).string() + "/sub/page.htm#Top";
    EXPECT_EQ(received->toStdString(), full);
}

TEST(HandOverText, OnlyRelativeNamesOfExistingFilesChange) {
    TempDir docs;
    WriteFileText(docs.File("page.htm"), "<title>Page</title>");
    const std::filesystem::path before = std::filesystem::current_path();
    // HandOverText resolves against the process's current directory, so the test moves there and
    // moves back at the end; only EXPECT checks come in between, so the move back is always
    // reached.
    std::filesystem::current_path(docs.Path());
    const std::string dir = std::filesystem::current_path().string();
    EXPECT_EQ(HandOverText("page.htm"), dir + "/page.htm");
    // The leading ./ is dropped and the file is matched without regard to case, giving the name as
    // it is on disk.
    EXPECT_EQ(HandOverText("./PAGE.HTM#a"), dir + "/page.htm#a") << "found as the location bar finds it";
    // A missing file, an absolute path, a bare word and an empty string all pass through
    // untouched.
    EXPECT_EQ(HandOverText("missing.htm"), "missing.htm");
    EXPECT_EQ(HandOverText("/docs/first file.htm"), "/docs/first file.htm");
    EXPECT_EQ(HandOverText("mervo"), "mervo");
    EXPECT_EQ(HandOverText("MERVO Results"), "MERVO Results");
    EXPECT_EQ(HandOverText(""), "");
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace mervo::test
