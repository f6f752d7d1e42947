// Arbitrary bytes through every character source and both symbol readers. The lexer
// must neither crash nor hang, every symbol must consume input, and an unterminated
// comment must give exactly one error, after which only the end of input follows.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "html/reader/THtmlReader.h"
#include "text/ColorFromString.h"
#include "text/IntegerText.h"

namespace {

using namespace mervo;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

enum class TReader { Symbols, TextArea, Mixed };

void ExerciseValues(const THtmlReader &reader) {
    TColor color;
    std::int32_t number;
    ColorFromString(reader.TokenText, color);
    TextToInt(reader.TokenText, number);
    for (const TAttribute &attribute : reader.Attributes) {
        ColorFromString(attribute.Text, color);
        TextToInt(attribute.Text, number);
    }
}

// One step of the chosen reader; true when the end of input was reached.
bool Step(THtmlReader &reader, TReader kind, std::uint8_t selector, std::size_t step) {
    bool area = kind == TReader::TextArea || (kind == TReader::Mixed && ((selector >> (step % 8)) & 1));
    if (area) {
        reader.NextTextAreaSymbol();
        Check(reader.TokenText.size() <= 151);
        if (reader.Sym == syOtherTag || reader.Sym == syEndTextarea) Check(reader.TokenText[0] == u'<');
    } else {
        reader.NextSymbol();
        Check(reader.TokenText.size() <= 101);
        if (reader.Sym == syText || reader.Sym == syChar) Check(!reader.TokenText.empty());
        if (reader.Sym != syText && reader.Sym != syChar) Check(reader.TokenText.empty());
        Check(reader.HeadingLevel >= 0 && reader.HeadingLevel <= 6);
    }
    ExerciseValues(reader);
    return reader.Sym == syEof;
}

void Run(THtmlReader &reader, TReader kind, std::uint8_t selector, std::size_t limit) {
    int errors = 0;
    std::size_t steps = 0;
    try {
        reader.NextChar();
    } catch (const EParseError &) {
        ++errors;
    }
    for (;;) {
        Check(++steps <= limit);  // every symbol consumes at least one character
        try {
            if (Step(reader, kind, selector, steps)) break;
        } catch (const EParseError &) {
            ++errors;
            Check(reader.CurChar == EndOfInput);
        }
    }
    Check(errors <= 1);
    // The end is for ever.
    reader.NextSymbol();
    Check(reader.Sym == syEof);
    reader.NextTextAreaSymbol();
    Check(reader.Sym == syEof);
}

// Every symbol with its text and attributes, and the errors, as one text.
std::u16string Trace(THtmlReader &reader, std::size_t limit) {
    std::u16string trace;
    auto record = [&] {
        trace += char16_t(reader.Sym);
        trace += reader.TokenText;
        for (const TAttribute &attribute : reader.Attributes) {
            trace += u'|';
            trace += char16_t(attribute.Symbol);
            trace += attribute.Text;
        }
        trace += u'\n';
    };
    try {
        reader.NextChar();
    } catch (const EParseError &) {
        trace += u"error\n";
    }
    for (std::size_t steps = 0; steps <= limit && reader.Sym != syEof; ++steps) {
        try {
            reader.NextSymbol();
            record();
        } catch (const EParseError &) {
            trace += u"error\n";
        }
    }
    return trace;
}

std::string TempFile() {
    static std::string path = [] {
        const char *dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/fuzz_lexer." + std::to_string(::getpid()) + ".htm";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::uint8_t selector = size ? data[0] : 0;
    // Decoding never makes more UTF-16 units than there are bytes, and a line list adds
    // one line end a line; a generous bound still catches a loop that stops consuming.
    std::size_t limit = 2 * size + 16;

    for (TReader kind : {TReader::Symbols, TReader::TextArea, TReader::Mixed}) {
        THtmlReader reader;
        reader.OpenBuffer(data, size);
        Run(reader, kind, selector, limit);
    }

    // Decoded a few bytes at a time, the buffer reads the same: nothing is cut in two at
    // a piece's end, and no text is read after its piece is released.
    {
        THtmlReader whole, pieces;
        pieces.SetPieceBytes(1 + selector % 61);
        whole.OpenBuffer(data, size);
        pieces.OpenBuffer(data, size);
        Check(Trace(whole, limit) == Trace(pieces, limit));
    }

    // Lines: split at LF, once as UTF-8 text and once as raw UTF-16 units.
    std::vector<std::string> lines8(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines8.emplace_back();
        } else {
            lines8.back() += char(data[i]);
        }
    }
    {
        THtmlReader reader;
        reader.OpenStrings(lines8);
        Run(reader, TReader::Mixed, selector, limit);
    }
    std::vector<std::u16string> lines16(1);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char16_t unit = char16_t(data[i] | (data[i + 1] << 8));
        if (unit == u'\n') {
            lines16.emplace_back();
        } else {
            lines16.back() += unit;
        }
    }
    {
        THtmlReader reader;
        reader.OpenStrings(lines16);
        Run(reader, TReader::Symbols, selector, limit);
    }

    // File.
    std::string path = TempFile();
    if (FILE *file = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, file);
        std::fclose(file);
        THtmlReader reader;
        reader.OpenFile(path);
        Run(reader, TReader::Symbols, selector, limit);
        reader.Close();
        std::remove(path.c_str());
    }
    return 0;
}
