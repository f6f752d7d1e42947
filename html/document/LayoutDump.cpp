#include "html/document/LayoutDump.h"

#include <cstdio>

#include "html/document/TSectionList.h"
#include "html/paragraph/TInlineObj.h"

namespace mervo {

namespace {

void AppendUtf8(std::string &Out, char32_t C) {
    if (C < 0x80) {
        Out.push_back(char(C));
    } else if (C < 0x800) {
        Out.push_back(char(0xC0 | (C >> 6)));
        Out.push_back(char(0x80 | (C & 0x3F)));
    } else if (C < 0x10000) {
        Out.push_back(char(0xE0 | (C >> 12)));
        Out.push_back(char(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(char(0x80 | (C & 0x3F)));
    } else {
        Out.push_back(char(0xF0 | (C >> 18)));
        Out.push_back(char(0x80 | ((C >> 12) & 0x3F)));
        Out.push_back(char(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(char(0x80 | (C & 0x3F)));
    }
}

}  // namespace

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
        } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < Count && Text[i + 1] >= 0xDC00 &&
                   Text[i + 1] < 0xE000) {
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(Text[i + 1]) - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            AppendUtf8(out, 0xFFFD);  // a lone surrogate
        } else {
            AppendUtf8(out, c);
        }
    }
    out += "\"";
    return out;
}

std::string DumpLayout(const TSectionList &Document) {
    DumpWriter writer;
    writer.Line("TSectionList height=" + std::to_string(Document.LayoutHeight) +
                " positions=" + std::to_string(Document.PosCount));
    writer.Indent();
    Document.DumpSections(writer);
    writer.Outdent();
    return writer.Text();
}

}  // namespace mervo
