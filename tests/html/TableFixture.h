#pragma once
// Building tables through the engine's API for the table tests: attributes from text,
// rows and cells holding one paragraph each.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "html/table/ThtmlTable.h"
#include "tests/html/LayoutFixture.h"
#include "text/TAttribute.h"

namespace mervo::test {

// Attributes as the lexer would give them: the text, and its number ("30%" is 30).
inline TAttributeList Attrs(std::initializer_list<std::pair<THtmlSymbol, std::u16string>> List) {
    TAttributeList list;
    for (const auto &[symbol, text] : List) {
        std::int32_t number = 0;
        std::size_t i = 0;
        bool negative = i < text.size() && text[i] == u'-';
        if (negative) ++i;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            number = number * 10 + (text[i] - u'0');
        list.AddOwned(symbol, negative ? -number : number, text);
    }
    return list;
}

class TableTest : public LayoutTest {
  protected:
    std::unique_ptr<ThtmlTable> MakeTable(const TAttributeList &A = {}, TAlignment Align = TAlignment::Left) {
        return std::make_unique<ThtmlTable>(&doc, A, Align);
    }
    TCellList &Row(ThtmlTable &T) {
        T.AddRow(std::make_unique<TCellList>());
        return *T.Rows.back();
    }
    // A cell holding one paragraph with Text (no paragraph for empty Text).
    TCellObj &Cell(TCellList &R, const std::u16string &Text, const TAttributeList &A = {},
                   TVerticalAlignment VAlign = TVerticalAlignment::Middle) {
        auto cell = std::make_unique<TCellObj>(&doc, VAlign, &A);
        if (!Text.empty()) {
            auto p = NewPara();
            p->AddText(Text);
            cell->Cell->Add(std::move(p));
        }
        R.Add(std::move(cell));
        return *R.Cells.back();
    }
    // A table of one row with one cell per text.
    std::unique_ptr<ThtmlTable> OneRow(std::initializer_list<std::u16string> Texts,
                                       const TAttributeList &A = {}) {
        auto t = MakeTable(A);
        TCellList &r = Row(*t);
        for (const auto &text : Texts) Cell(r, text);
        return t;
    }
    // Depth tables, each in the one cell of the next: "deepest" in the innermost, "level"
    // beside each of the others.
    std::unique_ptr<ThtmlTable> NestedChain(int Depth) {
        std::unique_ptr<ThtmlTable> inner = OneRow({u"deepest"});
        for (int depth = 1; depth < Depth; ++depth) {
            auto outer = OneRow({u"level"});
            outer->Rows[0]->Cells[0]->Cell->Add(std::move(inner));
            inner = std::move(outer);
        }
        return inner;
    }
};

}  // namespace mervo::test
