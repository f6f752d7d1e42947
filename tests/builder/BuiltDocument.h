#pragma once
// Builder tests: HTML text in, a document out, described as text that shows what the
// layout dump does not (fonts of the runs, links, list item kinds, clear modes).
#include <memory>
#include <string>
#include <string_view>

#include "html/builder/THtmlBuilder.h"
#include "html/document/TSectionList.h"

namespace mervo::test {

// A document built from HTML with the fixed metrics (base font size 12, width 600).
struct TBuiltDocument {
    TSectionList Document;
    TNameList Names;
    THtmlBuilder Builder;

    // Parses Html (UTF-8 bytes) with ParseBuffer; the exception of an unterminated
    // comment passes to the caller.
    void Parse(std::string_view Html);
    // Lays the document out for Width with the fixed-metrics canvas.
    void Layout(std::int32_t Width = 600);
    // One line per section: class, level, alignment and extras, then the text; one
    // indented line per font run: start, NormalSize, style, fixed pitch, script, link.
    std::string Describe() const;
    // The layout dump (after Layout).
    std::string Dump() const;
};

// Parses and describes in one step.
std::string DescribeHtml(std::string_view Html);

}  // namespace mervo::test
