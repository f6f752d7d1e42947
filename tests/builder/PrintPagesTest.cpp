// Printing's page loop on built documents with the fixed metrics (rows 16 pixels high):
// which lines land on which sheet, and that no line or sheet is lost or cut.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuiltDocument.h"
#include "html/document/PrintPages.h"
#include "platform/FixedMetricsCanvas.h"
#include "text/TextConvert.h"

namespace mervo::test {
namespace {

constexpr TPageBox kPage{400, 200};
// Text at 12 points: 13 pixels above the base line, 3 below.
constexpr std::int32_t kAscent = 13, kDescent = 3;

// A drawn line of text with its top on the sheet.
struct DrawnLine {
    std::string Text;
    std::int32_t Top;
};

struct PrintResult {
    std::vector<std::vector<DrawnLine>> Sheets;  // lines per sheet, in drawing order
    std::int32_t Printed = 0;
    std::size_t BesideOps = 0;  // drawing calls that went beside the paper
};

// Prints a printing copy of Html, as the viewer does.
PrintResult Print(const std::string &Html, TPageRange Range = {}) {
    TBuiltDocument built;
    built.Parse(Html);
    built.Layout();
    std::unique_ptr<TSectionList> copy = TSectionList::CreateCopy(built.Document);
    copy->Printing = true;
    FixedMetricsCanvas paper, beside;
    std::int32_t maxWidth = 0, curs = 0;
    copy->Layout(paper, 0, kPage.Width, maxWidth, curs);

    PrintResult result;
    result.Sheets.emplace_back();
    auto collect = [&] {
        for (const DrawOp &op : paper.Ops)
            if (op.What == DrawOp::Text)
                result.Sheets.back().push_back({ToUtf8(op.Chars), op.R.Top - kAscent});
        paper.Ops.clear();
    };
    result.Printed = PrintPages(*copy, paper, beside, kPage, Range, [&] {
        collect();
        result.Sheets.emplace_back();
    });
    collect();
    result.BesideOps = beside.Ops.size();
    return result;
}

// N paragraphs "Line 0" ... each one row, 30 pixels apart (16 of text, 14 of space),
// the first at 14.
std::string Lines(int N) {
    std::string html;
    for (int i = 0; i < N; ++i) html += "<p>Line " + std::to_string(i);
    return html;
}

TEST(PrintPages, EveryLineLandsWholeOnExactlyOneSheet) {
    const PrintResult result = Print(Lines(40));
    ASSERT_GT(result.Sheets.size(), 3u);
    EXPECT_EQ(result.Printed, std::int32_t(result.Sheets.size()));
    int next = 0;
    for (const auto &sheet : result.Sheets) {
        ASSERT_FALSE(sheet.empty()) << "an empty sheet";
        for (const DrawnLine &line : sheet) {
            EXPECT_EQ(line.Text, "Line " + std::to_string(next++));
            // The top may sit one pixel above the sheet: a page starts one pixel below
            // where the last one ended.
            EXPECT_GE(line.Top, -1) << line.Text;
            EXPECT_LE(line.Top + kAscent + kDescent, kPage.Height)
                << line.Text << " is cut at the sheet's end";
        }
    }
    EXPECT_EQ(next, 40);
}

TEST(PrintPages, ARangeStartsWherePagesOfTheFullPrintStart) {
    const PrintResult full = Print(Lines(40));
    ASSERT_GE(full.Sheets.size(), 4u);
    const PrintResult third = Print(Lines(40), {3, 3});
    ASSERT_EQ(third.Sheets.size(), 1u);
    EXPECT_EQ(third.Printed, 1);
    ASSERT_EQ(third.Sheets[0].size(), full.Sheets[2].size());
    for (std::size_t i = 0; i < third.Sheets[0].size(); ++i) {
        EXPECT_EQ(third.Sheets[0][i].Text, full.Sheets[2][i].Text);
        EXPECT_EQ(third.Sheets[0][i].Top, full.Sheets[2][i].Top);
    }
    // Pages 1 and 2 were drawn, but beside the paper.
    EXPECT_GT(third.BesideOps, 0u);
    EXPECT_EQ(full.BesideOps, 0u);
}

TEST(PrintPages, StopsAfterTheLastPageWithContent) {
    struct Case {
        const char *Name;
        std::string Html;
        std::size_t Sheets;
    };
    const Case cases[] = {
        {"short document", "<h1>Title</h1><p>One paragraph.", 1},
        {"empty document", "", 1},
        // Six lines fit on the first sheet (the last ends at 180); the blank space of the
        // empty headings and paragraphs that follow reaches beyond it, but must not make
        // a sheet of its own.
        {"trailing space", Lines(6) + "<p><p><h2></h2><h3></h3><p><p><p><p>", 1},
        {"a line after the space", Lines(6) + "<p><p><h2></h2><h3></h3><p><p><p><p>end", 2},
    };
    for (const Case &c : cases) {
        const PrintResult result = Print(c.Html, {1, 999});
        EXPECT_EQ(result.Sheets.size(), c.Sheets) << c.Name;
        EXPECT_EQ(result.Printed, std::int32_t(c.Sheets)) << c.Name;
        EXPECT_FALSE(result.Sheets.back().empty() && !c.Html.empty()) << c.Name << ": empty last sheet";
    }
}

TEST(PrintPages, ARangeBeyondTheDocumentPrintsNothing) {
    const PrintResult result = Print(Lines(3), {5, 9});
    EXPECT_EQ(result.Printed, 0);
    EXPECT_TRUE(result.Sheets[0].empty());
}

TEST(PrintPages, ALongTableContinuesOnTheNextSheet) {
    std::string html = "<p>Before<table border=1>";
    for (int i = 0; i < 30; ++i) html += "<tr><td>Row " + std::to_string(i) + "</td></tr>";
    html += "</table><p>After";
    const PrintResult result = Print(html);
    ASSERT_GT(result.Sheets.size(), 1u);
    std::vector<std::string> texts;
    for (const auto &sheet : result.Sheets)
        for (const DrawnLine &line : sheet) {
            texts.push_back(line.Text);
            EXPECT_LE(line.Top + kAscent + kDescent, kPage.Height) << line.Text << " is cut";
        }
    std::vector<std::string> expected{"Before"};
    for (int i = 0; i < 30; ++i) expected.push_back("Row " + std::to_string(i));
    expected.push_back("After");
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(result.Sheets[0].front().Text, "Before");
    EXPECT_EQ(result.Sheets[1].front().Text.substr(0, 4), "Row ");
}

}  // namespace
}  // namespace mervo::test
