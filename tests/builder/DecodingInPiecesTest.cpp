// A file or buffer is decoded a piece at a time and the text behind is released as the
// reader moves on. Whatever the size of the pieces, the document must be the same: no
// character cut in two at a piece's end, no value or text read after its piece is gone
// (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <string>

#include "BuiltDocument.h"

namespace mervo::test {
namespace {

std::string Built(std::string_view Bytes, std::size_t PieceBytes) {
    TBuiltDocument built;
    built.Builder.SetPieceBytes(PieceBytes);
    built.Parse(Bytes);
    built.Layout();
    return built.Describe() + built.Dump();
}

// Elements whose attributes the builder reads while it goes on reading (tables, forms,
// maps, lists, fonts, links), long values and text, comments, scripts and a text area.
constexpr std::string_view Markup =
    "<html><head><title>Pieces \xE2\x82\xAC title</title><style>p { x: y }</style>"
    "<script>if (a < b) { c = \"</p>\"; }</script></head>"
    "<body bgcolor=\"#FFFFEE\" text=#000033 link=\"blue\">\r\n"
    "<!-- a comment\r\n with <b>markup</b> -- inside --><h1 align=center>Caf\xC3\xA9 "
    "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 &eacute;&#233;&#x1F600;</h1>\n"
    "<p align=right>A <a href=\"chapter/one/with/a/very/long/path/that/goes/on/and/on.html#section\" "
    "name=top>link that runs over several words and pieces</a> and <font size=+2 color=red face=\"Arial\">"
    "bigger <b>bold <i>italic</i></b></font> text.\r\n"
    "<ul type=square><li>one<li value=5>two <img src=missing.gif alt=\"a picture's text\" width=30 "
    "height=20 align=left><li>three</ul><ol start=3><li>x<li>y</ol>\n"
    "<dl><dt>term<dd>definition</dl><pre>  pre\tformatted\r\n   lines  </pre>\n"
    "<table border=2 cellpadding=3 cellspacing=4 width=\"90%\"><caption align=bottom>cap</caption>"
    "<tr valign=top><th colspan=2 align=left bgcolor=\"#CCCCCC\">head</th></tr>"
    "<tr><td rowspan=2 width=40>a</td><td nowrap>b <table><tr><td>nested</td></tr></table></td></tr>"
    "<tr><td align=right>c</td></tr></table>\n"
    "<form action=\"/cgi-bin/find\" method=post><input type=text name=q value=\"what to look for\" size=20>"
    "<input type=checkbox name=c checked> <select name=s size=2><option value=1>first<option selected>"
    "second</select><textarea name=t rows=2 cols=10>some <b>literal</b> text\r\nover lines</textarea>"
    "<input type=submit value=\"Go there\"></form>\n"
    "<img src=map.gif usemap=\"#m\" alt=map><map name=m><area shape=rect coords=\"0,0,9,9\" "
    "href=\"area.html\"><area shape=circle coords=\"5,5,3\" href=\"circle.html\"></map>"
    "<hr size=4 width=50% noshade><br clear=all>The end.</body></html>";

TEST(DecodingInPiecesTest, DocumentIsTheSameWhateverThePieceSize) {
    struct Case {
        const char *What;
        std::string Bytes;
    } cases[] = {
        {"undeclared UTF-8", std::string(Markup)},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + std::string(Markup)},
        {"declared charset",
         "<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">" + std::string(Markup)},
        {"windows-1252, invalid as UTF-8",
         "<p>na\xEFve caf\xE9 \x93quoted\x94 \x80 5</p>" + std::string(Markup)},
        {"UTF-16LE with a surrogate pair", std::string("\xFF\xFE<\0p\0>\0=\xD8\x00\xDE \0x\0", 14)},
        {"UTF-16BE, odd length", std::string("\xFE\xFF\0<\0p\0>\xD8=\xDE\x00\0y\0", 14) + "z"},
        {"line ends across pieces", "<pre>a\r\nb\n\rc\rd\n</pre><p>e\r\n\r\nf</p>"},
    };
    for (const Case &c : cases) {
        const std::string whole = Built(c.Bytes, 1 << 20);
        for (const std::size_t piece : {1, 2, 3, 5, 64})
            EXPECT_EQ(Built(c.Bytes, piece), whole) << c.What << ", pieces of " << piece << " bytes";
    }
}

}  // namespace
}  // namespace mervo::test
