#include "html/document/LayoutDump.h"

#include <cstdio>

#include "html/document/TSectionList.h"
#include "html/paragraph/TInlineObj.h"
#include "text/TextConvert.h"

namespace mervo {

void DumpWriter::Line(const std::string &Text) {
    Text_.append(std::size_t(Depth_) * 2, ' ');
    Text_.append(Text);
    Text_.push_back('\n');
}

std::string DumpQuote(const char16_t *Text, std::int32_t Count) {
    std::string out = "\"";
    for (std::int32_t i = 0; i < Count; ++i) {
        char16_t c = Text[i];
        switch (c) {
            case ImageChar:
                out += "{img}";
                continue;
            case ControlChar:
                out += "{ctl}";
                continue;
            case u'\\':
                out += "\\\\";
                continue;
            case u'"':
                out += "\\\"";
                continue;
            case u'\n':
                out += "\\n";
                continue;
            case u'\r':
                out += "\\r";
                continue;
            case u'\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(c));
            out += buf;
        } else {
            // A surrogate pair goes out as one character, a lone surrogate as U+FFFD.
            const bool pair =
                c >= 0xD800 && c < 0xDC00 && i + 1 < Count && Text[i + 1] >= 0xDC00 && Text[i + 1] < 0xE000;
            AppendUtf8(out, std::u16string_view(Text + i, pair ? 2 : 1));
            i += pair ? 1 : 0;
        }
    }
    out += "\"";
    return out;
}

std::string DumpLayout(const TSectionList &Document, DumpRuns Runs) {
    DumpWriter writer(Runs);
    writer.Line("TSectionList height=" + std::to_string(Document.LayoutHeight) +
                " positions=" + std::to_string(Document.PosCount));
    writer.Indent();
    Document.DumpSections(writer);
    for (const auto &map : Document.MapList) map->Dump(writer);
    writer.Outdent();
    return writer.Text();
}

}  // namespace mervo
