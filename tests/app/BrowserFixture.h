#pragma once
// The main window with a small document collection in docs/ of its program directory,
// and a launcher that records what would be started.
#include <QLineEdit>

#include "app/TBrowserViewer.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/RecordingLauncher.h"

namespace mervo::test {

class BrowserTest : public MainWindowTest {
  protected:
    BrowserTest() { std::filesystem::create_directory(home.File("docs")); }

    // docs/name, a page with a title and a body.
    std::string WritePage(const std::string &name, const std::string &title,
                          const std::string &body = "text") {
        const std::string path = Doc(name);
        WriteFileText(path,
                      "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY>" + body + "</BODY></HTML>");
        return path;
    }
    std::string Doc(const std::string &name) const { return home.File("docs/" + name); }
    static std::string Location(const TFM_PlatForm &w) { return ED_Location(w)->text().toStdString(); }

    // Runs the link dispatch as a click on SRC does; true when the window handled it.
    static bool Click(TFM_PlatForm &w, const std::string &SRC) {
        bool handled = false;
        w.HTMLViewer1HotSpotClick(*HTMLViewer1(w), HTMLViewer1(w)->LinkTargetOf(SRC), handled);
        return handled;
    }

    RecordingLauncher launcher;
};

}  // namespace mervo::test
