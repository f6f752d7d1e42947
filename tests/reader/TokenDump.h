#pragma once
// Token dumps: the lexer's output as text lines, one symbol a line, so tests compare
// what the lexer delivered with an expected text.
#include <string>
#include <string_view>
#include <vector>

#include "html/reader/THtmlReader.h"

namespace mervo::test {

enum class TDumpMode {
    Symbols,   // NextSymbol to the end
    TextArea,  // NextTextAreaSymbol to the end
    Chars,     // NextChar to the end: every normalised character on one line
};

/// Text with printable ASCII as it is and everything else escaped ("\r", "\u{E9}").
std::string Escape(std::u16string_view text);

/// One line for the reader's current symbol: its name, " level=N" after a numbered
/// heading, the attributes of a kept tag ("[syWidth 50 "50%"]"), and TokenText.
std::string SymbolLine(const THtmlReader &reader);

/// Loads the first character and dumps what the opened source delivers in the mode,
/// one line each, ending with "syEof" (or the characters up to the end marker). A parse
/// error is one line "EParseError: <message>"; the dump then goes on, so a second error
/// or a missing end would show.
std::string DumpOpened(THtmlReader &reader, TDumpMode mode);

/// Opens bytes as a memory buffer and dumps them.
std::string DumpBytes(std::string_view bytes, TDumpMode mode = TDumpMode::Symbols);

/// Opens UTF-8 lines as a string list and dumps them.
std::string DumpLines(const std::vector<std::string> &lines, TDumpMode mode = TDumpMode::Symbols);

}  // namespace mervo::test
