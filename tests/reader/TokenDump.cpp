/*
 * Turns the HTML reader's output into text lines that tests can compare. DumpBytes and DumpLines
 * each open a fresh THtmlReader on their input and pass it to DumpOpened. DumpOpened loads the
 * first character, then pulls characters or symbols until the end marker and writes one SymbolLine
 * per symbol. Escape keeps every line printable ASCII. Each EParseError becomes its own line, and
 * the dump carries on after it.
 */
#include "TokenDump.h"

#include <cstdio>

#include "html/reader/TagTable.h"

namespace mervo::test {

std::string Escape(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c == 13) {
            out += "\\r";
        } else if (c == 10) {
            out += "\\n";
        } else if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\u{%X}", unsigned(c));
            out += buffer;
        }
    }
    return out;
}

std::string SymbolLine(const THtmlReader &reader) {
    std::string line = SymbolName(reader.Sym);
    // The check on Sym means no other symbol ever gets a level suffix, whatever HeadingLevel still
    // holds.
    if (reader.HeadingLevel != 0 && (reader.Sym == syH || reader.Sym == syEndH)) {
        line += " level=" + std::to_string(reader.HeadingLevel);
    }
    if (KeepsAttributes(reader.Sym)) {
        for (const TAttribute &attribute : reader.Attributes) {
            line += std::string(" [") + SymbolName(attribute.Symbol) + " " +
                    std::to_string(attribute.Number) + " \"" + Escape(attribute.Text) + "\"]";
        }
    }
    if (!reader.TokenText.empty()) line += " \"" + Escape(reader.TokenText) + "\"";
    return line;
}

std::string DumpOpened(THtmlReader &reader, TDumpMode mode) {
    std::string out;
    // Every symbol consumes input, so a dump longer than this means the lexer is stuck.
    int budget = 1000000;
    // Runs one reader call and turns an EParseError into an output line, returning false so no
    // symbol line follows it. Any other exception passes straight through to the caller.
    auto step = [&](auto &&action) {
        try {
            action();
            return true;
        } catch (const EParseError &error) {
            out += std::string("EParseError: ") + error.what() + "\n";
            return false;
        }
    };
    // Primes CurChar; an error here is recorded and the dump still goes on.
    step([&] { reader.NextChar(); });
    if (mode == TDumpMode::Chars) {
        std::u16string chars;
        while (reader.CurChar != EndOfInput && --budget > 0) {
            chars += reader.CurChar;
            step([&] { reader.NextChar(); });
        }
        // Error lines collected in out come before the single escaped character line.
        return out + Escape(chars) + "\n";
    }
    while (--budget > 0) {
        bool ok = step([&] {
            if (mode == TDumpMode::TextArea) {
                reader.NextTextAreaSymbol();
            } else {
                reader.NextSymbol();
            }
        });
        // A failed call still used up one unit of budget, so a reader that throws on every call
        // also ends.
        if (!ok) continue;
        out += SymbolLine(reader) + "\n";
        // Breaking after the write makes the syEof line the last one.
        if (reader.Sym == syEof) break;
    }
    return out;
}

std::string DumpBytes(std::string_view bytes, TDumpMode mode) {
    THtmlReader reader;
    reader.OpenBuffer(bytes.data(), bytes.size());
    return DumpOpened(reader, mode);
}

std::string DumpLines(const std::vector<std::string> &lines, TDumpMode mode) {
    THtmlReader reader;
    reader.OpenStrings(lines);
    return DumpOpened(reader, mode);
}

}  // namespace mervo::test
