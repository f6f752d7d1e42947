/*
 * Builds a document from markup with fixed fonts, lays it out on a canvas of fixed metrics, and
 * turns it into text for comparison. Parse must come first. Layout fills the positions that Dump
 * prints, while Describe reads only what the builder stored and needs no layout.
 */
#include "BuiltDocument.h"

#include "html/blocks/BlockSections.h"
#include "html/blocks/TListItems.h"
#include "html/document/LayoutDump.h"
#include "html/paragraph/TSection.h"
#include "platform/FixedMetricsCanvas.h"

namespace mervo::test {

void TBuiltDocument::Parse(std::string_view Html) {
    // Base size 12 here is the size=12 that every expected description starts from, and the fonts
    // are set again before each parse.
    Document.SetFonts(u"Times New Roman", u"Courier New", 12, clBlack, clBlue, clWhite);
    Builder.ParseBuffer(Document, Names, Html.data(), Html.size());
}

void TBuiltDocument::Layout(std::int32_t Width) {
    FixedMetricsCanvas canvas;
    std::int32_t maxWidth = 0, curs = 0;
    Document.Layout(canvas, 0, Width, maxWidth, curs);
}

std::string TBuiltDocument::Dump() const {
    return DumpLayout(Document);
}

namespace {

// One line for a run of a paragraph: where it starts and what its font and link are.
std::string DescribeRun(const TFontObj &run) {
    const TMyFont &font = *run.Font;
    std::string out = "  @" + std::to_string(run.StartPos) + " size=" + std::to_string(font.NormalSize);
    // The style words always follow in this order, bold, italic, underline, strike, so expected
    // lines must list them the same way.
    if (font.Style() & fsBold) out += " bold";
    if (font.Style() & fsItalic) out += " italic";
    if (font.Style() & fsUnderline) out += " underline";
    if (font.Style() & fsStrikeOut) out += " strike";
    if (font.Fixed) out += " fixed";
    if (run.ScriptShift == 1) out += " sub";
    if (run.ScriptShift == 2) out += " sup";
    // Only the presence of a target is tested, not its content, so an empty HREF still prints
    // link="".
    if (run.LinkTarget)
        out += " link=" + DumpQuote((*run.LinkTarget).data(), std::int32_t((*run.LinkTarget).size()));
    return out + '\n';
}

}  // namespace

std::string TBuiltDocument::Describe() const {
    std::string out;
    for (std::int32_t i = 0; i < Document.Count(); ++i) {
        const TSectionBase &section = Document[i];
        out += section.ClassName();
        if (const auto *space = dynamic_cast<const THeadingSpace *>(&section))
            out += " level=" + std::to_string(space->HeadingLevel);
        const auto *p = dynamic_cast<const TSection *>(&section);
        // Sections that are not TSection, such as gaps and rules, show only their class name and,
        // for a heading gap, its level.
        if (!p) {
            out += '\n';
            continue;
        }
        out +=
            " level=" + std::to_string(p->ListLevel) + " align=" + std::to_string(KindNumber(p->Alignment));
        // clear= is written only when a side is set, so most lines leave it out.
        if (p->ClearSide != TClearSide::None) out += " clear=" + std::to_string(KindNumber(p->ClearSide));
        if (p->ItemKind == TItemKind::Ordered) out += " number=" + std::to_string(p->ItemNumber);
        if (p->NoBullet) out += " plain";
        out += ' ' + DumpQuote(p->TextBuf.data(), p->TextLength()) + '\n';
        for (const auto &run : p->Runs.Items) out += DescribeRun(run);
    }
    return out;
}

std::string DescribeHtml(std::string_view Html) {
    TBuiltDocument built;
    built.Parse(Html);
    return built.Describe();
}

}  // namespace mervo::test
