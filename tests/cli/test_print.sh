#!/usr/bin/env bash
# mervo-cli print: pages into a PDF, checked with pdfinfo and pdftotext. A short page
# gives one page; a long one gives every line once, whole, and no empty last page; a
# page range starts where the full print's page does; a long table goes on over pages.
set -uo pipefail
cli=$1
work=$3
rm -rf "$work" && mkdir -p "$work"
passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { if eval "$2"; then passed=$((passed + 1)); else fail "$1"; fi; }
for tool in pdfinfo pdftotext; do
    command -v $tool >/dev/null || { echo "no $tool (poppler-utils)"; exit 1; }
done

pages_of() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
# The non-blank text lines of page $2 of $1, blanks squeezed.
page_text() { pdftotext -layout -f "$2" -l "$2" "$1" - 2>/dev/null | tr -d '\f' | tr -s ' ' | sed 's/^ //; s/ $//' | grep -v '^$'; }
print_pdf() { "$cli" print "$@" >/dev/null 2>"$work/err.txt"; }

# Pages of numbered lines of different lengths, so that lines of a paragraph wrap too.
python3 - "$work" <<'PY'
import sys
words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu".split()
with open(sys.argv[1] + "/long.txt", "w") as text, open(sys.argv[1] + "/long.htm", "w") as html:
    html.write("<html><head><title>Long</title></head><body>\n")
    for i in range(300):
        line = "Line%03d " % i + " ".join(words[(i * 7 + k) % 12] for k in range(3 + i % 9))
        text.write(line + "\n")
        html.write("<p>" + line + "\n")
    html.write("</body></html>\n")
with open(sys.argv[1] + "/table.htm", "w") as html:
    html.write("<p>Before the table<table border=1>")
    for i in range(80):
        html.write("<tr><td>Row%03d</td><td>cell %d</td></tr>" % (i, i))
    html.write("</table><p>After the table")
PY
printf '<html><title>Short</title><body><h1>Hello</h1><p>One short paragraph.</body></html>' >"$work/short.htm"

print_pdf "$work/short.htm" --pdf "$work/short.pdf"
check "a short page prints on one page" '[ "$(pages_of "$work/short.pdf")" = 1 ]'
check "the short page's text is printed" 'page_text "$work/short.pdf" 1 | grep -q "One short paragraph."'

print_pdf "$work/long.htm" --pdf "$work/long.pdf"
full=$(pages_of "$work/long.pdf")
check "a long page prints on several pages ($full)" '[ "${full:-0}" -gt 3 ]'
: >"$work/printed.txt"
for ((p = 1; p <= ${full:-0}; p++)); do
    page_text "$work/long.pdf" $p >"$work/page$p.txt"
    check "page $p of $full holds text" '[ -s "$work/page$p.txt" ]'
    cat "$work/page$p.txt" >>"$work/printed.txt"
done
# Every line once and whole: a line cut at a page's end would show twice or in part.
check "every line is printed once, whole, in order" 'diff -q "$work/long.txt" "$work/printed.txt" >/dev/null'

print_pdf "$work/long.htm" --pdf "$work/third.pdf" --from 3 --to 3
check "pages 3 to 3 give one page" '[ "$(pages_of "$work/third.pdf")" = 1 ]'
check "page 3 alone starts where page 3 of the full print starts" \
    '[ "$(page_text "$work/third.pdf" 1 | head -1)" = "$(head -1 "$work/page3.txt")" ]'
check "page 3 alone holds what page 3 of the full print holds" \
    'diff -q <(page_text "$work/third.pdf" 1) "$work/page3.txt" >/dev/null'

print_pdf "$work/long.htm" --pdf "$work/upto.pdf" --from 2 --to 999
check "a range past the end stops at the last page" '[ "$(pages_of "$work/upto.pdf")" = $((full - 1)) ]'

print_pdf "$work/table.htm" --pdf "$work/table.pdf"
tpages=$(pages_of "$work/table.pdf")
check "a long table goes on to the next page" '[ "${tpages:-0}" -ge 2 ]'
: >"$work/rows.txt"
for ((p = 1; p <= ${tpages:-0}; p++)); do page_text "$work/table.pdf" $p >>"$work/rows.txt"; done
check "every table row is printed once, in order" \
    '[ "$(grep -o "^Row[0-9]*" "$work/rows.txt" | tr "\n" " ")" = "$(seq -f "Row%03g" 0 79 | tr "\n" " ")" ]'
check "the text after the table follows it" '[ "$(tail -1 "$work/rows.txt")" = "After the table" ]'
check "the table's second page starts with a row" 'page_text "$work/table.pdf" 2 | head -1 | grep -q "^Row"'

print_pdf "$work/short.htm" --pdf "$work/letter.pdf" --page-size Letter
check "--page-size Letter" 'pdfinfo "$work/letter.pdf" | grep -q "Page size: *612 x 792"'
check "A4 by default" 'pdfinfo "$work/short.pdf" | grep -q "Page size: *595.* x 841\|Page size: *595.* x 842"'

print_pdf "$work/missing.htm" --pdf "$work/missing.pdf"; code=$?
check "a missing file fails with exit 1" '[ $code = 1 ] && grep -q "Can'"'"'t locate file" "$work/err.txt"'
print_pdf "$work/short.htm" --pdf "$work/none/x.pdf"; code=$?
check "an unwritable PDF fails with exit 1" '[ $code = 1 ]'

# A range past the last page prints nothing and must not replace an existing file.
cp "$work/short.pdf" "$work/kept.pdf"
print_pdf "$work/short.htm" --pdf "$work/kept.pdf" --from 5; code=$?
check "a range past the last page fails with exit 2" '[ $code = 2 ] && grep -q "no page from 5" "$work/err.txt"'
check "and leaves the existing PDF as it was" 'cmp -s "$work/short.pdf" "$work/kept.pdf"'
check "and no temporary file beside it" '[ -z "$(ls "$work" | grep "kept.pdf.")" ]'

for args in "" "$work/short.htm" "--pdf x.pdf" "$work/short.htm --pdf x.pdf --from 0" \
    "$work/short.htm --pdf x.pdf --to x" "$work/short.htm --pdf x.pdf --from 3 --to 2" \
    "$work/short.htm --pdf x.pdf --page-size A3" "$work/short.htm --pdf x.pdf --bogus"; do
    # shellcheck disable=SC2086
    "$cli" print $args >/dev/null 2>"$work/err.txt"; code=$?
    check "arguments '$args' give usage and exit 2" '[ $code -eq 2 ] && grep -q "usage: mervo-cli print" "$work/err.txt"'
done

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
