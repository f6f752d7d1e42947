// The table builder: HTML text in, the tables' rows, cells and paragraphs out.
#include <gtest/gtest.h>

#include "BuiltDocument.h"
#include "html/builder/TableBuilder.h"
#include "html/document/LayoutDump.h"
#include "html/paragraph/TSection.h"
#include "html/table/ThtmlTable.h"

namespace mervo::test {
namespace {

// Declared ahead because DescribeTable and DescribeCell call each other for captions, cells and
// nested tables.
void DescribeCell(const TCell &Cell, const std::string &Indent, std::string &Out);

// "table align=A caption=top|bottom", then the caption, rows and cells indented.
void DescribeTable(const ThtmlTable &T, const std::string &Indent, std::string &Out) {
    // In the expectations ALIGN=right gives 3 and a table inside CENTER gives 2; with neither the
    // number is 1.
    Out += Indent + "table align=" + std::to_string(KindNumber(T.TableAlign)) +
           (T.CaptionOnTop ? " caption=top\n" : " caption=bottom\n");
    // The caption object is always there and dereferenced; its lines are printed only when it has
    // content.
    if (T.Caption->HasContent()) {
        Out += Indent + "  caption\n";
        DescribeCell(*T.Caption->Cell, Indent + "    ", Out);
    }
    // Every row prints "tr" even with no cells, which is how EmptyTableHasOneEmptyRow shows its
    // single empty row.
    for (const auto &row : T.Rows) {
        Out += Indent + "  tr\n";
        for (const auto &cell : row->Cells) {
            Out += Indent + "    td valign=" + std::to_string(KindNumber(cell->VAlign));
            // Spans of 1 are left out, so only COLSPAN or ROWSPAN values that differ from 1
            // appear.
            if (cell->ColSpan != 1) Out += " colspan=" + std::to_string(cell->ColSpan);
            if (cell->RowSpan != 1) Out += " rowspan=" + std::to_string(cell->RowSpan);
            Out += '\n';
            DescribeCell(*cell->Cell, Indent + "      ", Out);
        }
    }
}

// One line per section: class, alignment, bold when its first run is, and the text.
void DescribeCell(const TCell &Cell, const std::string &Indent, std::string &Out) {
    for (std::int32_t i = 0; i < Cell.Count(); ++i) {
        const TSectionBase &section = Cell[i];
        // A nested table is described at the cell's own indent and then skipped, so it gets no
        // class-name line of its own.
        if (const auto *table = dynamic_cast<const ThtmlTable *>(&section)) {
            DescribeTable(*table, Indent, Out);
            continue;
        }
        // Sections that are not TSection, such as TParagraphSpace, print only their class name.
        Out += Indent + section.ClassName();
        if (const auto *p = dynamic_cast<const TSection *>(&section)) {
            Out += " align=" + std::to_string(KindNumber(p->Alignment));
            // Bold is judged by the first run alone; a section with no runs is never marked bold.
            if (!p->Runs.Items.empty() && (p->Runs.Items.front().Font->Style() & fsBold)) Out += " bold";
            Out += ' ' + DumpQuote(p->TextBuf.data(), p->TextLength());
        }
        Out += '\n';
    }
}

// Only parses, with no Layout; the document itself is the outermost cell. In every case a section
// comes before the first table, empty when the table starts the page.
std::string DescribeTables(std::string_view Html) {
    TBuiltDocument built;
    built.Parse(Html);
    std::string out;
    DescribeCell(built.Document, "", out);
    return out;
}

struct TTableCase {
    const char *Name;
    const char *Html;
    const char *Expected;
};

// In these expectations cell align 1, 2 and 3 are left, centre and right. For valign, VALIGN=top
// gives 0, middle or no VALIGN gives 1, bottom gives 2, and an unknown value such as x gives 1. A
// row's VALIGN applies to its cells unless a cell gives its own.
const TTableCase Cases[] = {
    {"CellsWithoutRowMakeOneRow", "<TABLE><TD>a<TD>b</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"a\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"b\"\n"},
    {"RowsStartWithTr", "<TABLE><TR><TD>a<TR><TD>b</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"a\"\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"b\"\n"},
    {"RowAndCellAlign", "<TABLE><TR ALIGN=right><TD>x<TD ALIGN=left>y<TD ALIGN=CENTER>z</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=3 \"x\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"y\"\n"
     "    td valign=1\n"
     "      TSection align=2 \"z\"\n"},
    {"ThBoldCentredTdAfterItPlain", "<TABLE><TR><TH>head<TD>data</TABLE>after",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=2 bold \"head\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"data\"\n"
     "TSection align=1 \"after\"\n"},
    {"BoldAndCentreRestoredAfterTable", "<CENTER><TABLE><TR><TH>h</TABLE>x</CENTER><B><TABLE><TD>c</TABLE>y",
     "TSection align=1 \"\"\n"
     "TSection align=2 \"\"\n"
     "table align=2 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=2 bold \"h\"\n"
     "TSection align=2 \"x\"\n"
     "TSection align=1 bold \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"c\"\n"
     "TSection align=1 bold \"y\"\n"},
    {"VerticalAlignFromRowAndCell",
     "<TABLE><TR VALIGN=bottom><TD>a<TD VALIGN=top>b<TR><TD VALIGN=middle>c<TD VALIGN=x>d</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=2\n"
     "      TSection align=1 \"a\"\n"
     "    td valign=0\n"
     "      TSection align=1 \"b\"\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"c\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"d\"\n"},
    {"TdInsideListEndsListAndCell", "<TABLE><TR><TD><UL><LI>item<TD>next</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TUListItem align=1 \"item\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"next\"\n"},
    {"TextBetweenCellsGoesBeforeTable", "<TABLE><TR><TD>a</TD>between<TD>b</TABLE>",
     "TSection align=1 \"\"\n"
     "TSection align=1 \"between\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"a\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"b\"\n"},
    {"CaptionBottomAndDefault",
     "<TABLE><CAPTION ALIGN=Bottom>cap</CAPTION><TD>a</TABLE><TABLE><CAPTION>top</CAPTION></TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=bottom\n"
     "  caption\n"
     "    TSection align=2 \"cap\"\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"a\"\n"
     "table align=1 caption=top\n"
     "  caption\n"
     "    TSection align=2 \"top\"\n"
     "  tr\n"},
    {"MissingEndOfTable", "text<TABLE><TR><TD>a<TD>b",
     "TSection align=1 \"text\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"a\"\n"
     "    td valign=1\n"
     "      TSection align=1 \"b\"\n"},
    {"EmptyTableHasOneEmptyRow", "<TABLE></TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"},
    {"TrBeforeCellsStartsNoEmptyRow", "<TABLE><TR><TR><TD>a</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "  tr\n"
     "    td valign=1\n"
     "      TSection align=1 \"a\"\n"},
    {"SpansAndNestedTable", "<TABLE><TR><TD COLSPAN=2 ROWSPAN=3><TABLE ALIGN=right><TD>in</TABLE>out</TABLE>",
     "TSection align=1 \"\"\n"
     "table align=1 caption=top\n"
     "  tr\n"
     "    td valign=1 colspan=2 rowspan=3\n"
     "      table align=3 caption=top\n"
     "        tr\n"
     "          td valign=1\n"
     "            TSection align=1 \"in\"\n"
     "      TSection align=1 \"out\"\n"},
};

class TableBuilder : public ::testing::TestWithParam<TTableCase> {};

TEST_P(TableBuilder, Builds) {
    EXPECT_EQ(DescribeTables(GetParam().Html), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableBuilder, ::testing::ValuesIn(Cases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// Counts the tables nested in Cell, following the first table of each cell.
std::int32_t NestingDepth(const TCell &Cell) {
    // Returns at the first table found in the cell: 1 plus the deepest depth among all of that
    // table's cells. A cell with no table gives 0, so "<TABLE><TD><TABLE><TD>x" gives 2. The
    // recursion is as deep as the nesting.
    for (std::int32_t i = 0; i < Cell.Count(); ++i)
        if (const auto *table = dynamic_cast<const ThtmlTable *>(&Cell[i])) {
            std::int32_t deepest = 0;
            for (const auto &row : table->Rows)
                for (const auto &cell : row->Cells) deepest = std::max(deepest, NestingDepth(*cell->Cell));
            return 1 + deepest;
        }
    return 0;
}

TEST(TableBuilderNesting, DeepNestingIsBoundedAndKeepsText) {
    std::string html;
    // 100000 nested tables, far past MaxTableDepth, with all their end tags after the innermost
    // text.
    for (int i = 0; i < 100000; ++i) html += "<TABLE><TR><TD>";
    html += "deepest";
    for (int i = 0; i < 100000; ++i) html += "</TABLE>";
    html += "after";
    TBuiltDocument built;
    built.Parse(html);
    // Only MaxTableDepth levels are built, yet both the innermost text and the text after all the
    // end tags survive.
    EXPECT_EQ(NestingDepth(built.Document), MaxTableDepth);
    std::string dump;
    // Dump is read after Layout, so laying out the deepest table built must also succeed.
    built.Layout();
    dump = built.Dump();
    EXPECT_NE(dump.find("\"deepest\""), std::string::npos);
    EXPECT_NE(dump.find("\"after\""), std::string::npos);
}

TEST(TableBuilderNesting, LeftOutTableEndsDoNotEndTheDeepestTable) {
    // Beyond the bound, a table's end tag closes the table that was left out, so the
    // cell after it still belongs to the deepest table built.
    std::string html;
    // Builds exactly MaxTableDepth levels, the last one left open in a cell.
    for (int i = 0; i < MaxTableDepth; ++i) html += "<TABLE><TR><TD>";
    // The TABLE one past the bound is not built. Its TD and the following TD become cells of the
    // deepest table, which gives that table three cells: the empty one from the loop, x and y.
    html += "<TABLE><TD>x</TABLE><TD>y";
    // These end tags close the built levels, so z lands after the outermost table as the
    // document's last section.
    for (int i = 0; i < MaxTableDepth; ++i) html += "</TABLE>";
    html += "z";
    TBuiltDocument built;
    built.Parse(html);
    EXPECT_EQ(NestingDepth(built.Document), MaxTableDepth);
    const TCell *cell = &built.Document;
    // Walks down through the first cell of the first row at each level, checking there is a table
    // all the way to the deepest.
    for (int depth = 0; depth < MaxTableDepth; ++depth) {
        const ThtmlTable *table = nullptr;
        for (std::int32_t i = 0; i < cell->Count() && !table; ++i)
            table = dynamic_cast<const ThtmlTable *>(&(*cell)[i]);
        ASSERT_NE(table, nullptr);
        if (depth == MaxTableDepth - 1) {
            // x and y are cells of the deepest table.
            ASSERT_EQ(table->Rows.size(), 1u);
            EXPECT_EQ(table->Rows[0]->Count(), 3);
        }
        cell = table->Rows[0]->Cells[0]->Cell.get();
    }
    const auto *last = dynamic_cast<const TSection *>(&built.Document[built.Document.Count() - 1]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->TextBuf, u"z");
}

// </BODY> inside a cell does not end the table: "c" after it is placed before the table, and the
// cell keeps "a", the paragraph space and "b".
TEST(TableBuilderErrors, BodyEndInsideACellKeepsTheCellAndItsNames) {
    TBuiltDocument built;
    built.Parse("<TABLE><TR><TD><A NAME=x>a<P>b</BODY>c</TABLE>");
    std::string out;
    DescribeCell(built.Document, "", out);
    // The cell keeps its text; what follows </BODY> goes before the table.
    EXPECT_EQ(out,
              "TSection align=1 \"\"\n"
              "TSection align=1 \"c\"\n"
              "table align=1 caption=top\n"
              "  tr\n"
              "    td valign=1\n"
              "      TSection align=1 \"a\"\n"
              "      TParagraphSpace\n"
              "      TSection align=1 \"b\"\n");
    // The anchor was written NAME=x and is found under "X"; Names finds it without regard to case
    // here.
    const TSectionBase *named = built.Names.Find(u"X");
    ASSERT_NE(named, nullptr);
    const auto *table = dynamic_cast<const ThtmlTable *>(&built.Document[built.Document.Count() - 1]);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Rows.size(), 1u);
    ASSERT_EQ(table->Rows[0]->Count(), 1);
    const TCell &cell = *table->Rows[0]->Cells[0]->Cell;
    // The name points to the cell's first section, the one holding "a", not to a copy outside the
    // table.
    EXPECT_EQ(&cell[0], named);
}

TEST(TableBuilderErrors, UnterminatedCommentKeepsTheTableBuiltSoFar) {
    TBuiltDocument built;
    // Parse throws on the comment that is never closed.
    EXPECT_ANY_THROW(built.Parse("<TABLE><TR><TD>kept<TD><!-- never closed"));
    std::string out;
    DescribeCell(built.Document, "", out);
    // The table and its first cell "kept" survive the throw; the second cell, begun before the
    // comment, is not in the result.
    EXPECT_EQ(out,
              "TSection align=1 \"\"\n"
              "table align=1 caption=top\n"
              "  tr\n"
              "    td valign=1\n"
              "      TSection align=1 \"kept\"\n");
}

}  // namespace
}  // namespace mervo::test
