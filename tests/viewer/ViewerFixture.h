#pragma once
// A viewer on the offscreen platform that lays out with the fixed metrics (every
// character of a 12-point font 6 pixels wide, rows 16 pixels high), so that positions,
// heights and hit points in the tests are exact. Files go to a fresh temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "html/viewer/THTMLViewer.h"
#include "html/viewer/TPaintPanel.h"
#include "platform/FixedMetricsCanvas.h"
#include "tests/support/qt/QtTestApp.h"

namespace mervo::test {

class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureQtApp();
        Viewer = std::make_unique<THTMLViewer>(nullptr, &Measurer);
        Viewer->SetMeasuringCanvas(&Canvas);
        Viewer->Document.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clBtnFace);
        Viewer->resize(400, 300);
        Viewer->show();
        QApplication::processEvents();
    }
    void TearDown() override { Viewer.reset(); }

    // Writes Html to Name in the temporary folder; returns the full name.
    std::string Write(const std::string &Name, const std::string &Html) {
        WriteFileText(Dir.File(Name), Html);
        return Dir.File(Name);
    }
    // Forces a paint of the panel (hit tests use the places rows were painted at).
    void Paint() { Viewer->PaintPanel()->grab(); }
    // A page of N numbered paragraphs with anchors "P<i>".
    static std::string LongPage(int N) {
        std::string html;
        for (int i = 0; i < N; ++i)
            html += "<p><a name=P" + std::to_string(i) + ">Paragraph " + std::to_string(i) + "</a> text";
        return html;
    }

    TempDir Dir;
    FixedMetricsMeasurer Measurer;
    FixedMetricsCanvas Canvas;
    std::unique_ptr<THTMLViewer> Viewer;
};

}  // namespace mervo::test
