#!/usr/bin/env bash
# mervo-cli search: the results page it writes, its options and usage errors.
set -uo pipefail
cli=$1
work=$3
rm -rf "$work"
mkdir -p "$work/tree"
t=$work/tree
printf '<title>Tea</title>\nGreen tea and cake' >"$t/a.htm"
printf '<title>Cake</title>\ncake only' >"$t/b.html"
printf '<title>Caf\xe9</title>caf\xe9 noir' >"$t/c.htm"

passed=0
failed=0
check() { # name expected actual
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
    fi
}
count() { sed -n 's#.*<H1>\([0-9]*\) documents\{0,1\} found</H1>.*#\1#p'; }

page=$("$cli" search "$t" tea cake)
check "all the words by default" 1 "$(count <<<"$page")"
check "first line is the title" "<TITLE>Search Results for tea cake</TITLE>" "$(head -n 1 <<<"$page")"
check "last line is New Search" '<H3><A HREF="MERVO">New Search</A></H3>' "$(tail -n 1 <<<"$page")"
check "the entry's title line" "<B><A HREF=\"file://$t/a.htm\">Tea<BR></A></B>" "$(sed -n 4p <<<"$page")"
check "--or" 2 "$("$cli" search "$t" --or tea cake | count)"
check "*.htm;*.html lists a file once" 2 "$("$cli" search "$t" --mask '*.htm;*.html' cake | count)"
check "--phrase" 0 "$("$cli" search "$t" --phrase cake tea | count)"
check "an accented word in windows-1252" 1 "$("$cli" search "$t" café | count)"
check "the page is UTF-8" 1 "$("$cli" search "$t" café | grep -c 'Café<BR>')"
check "--snippets adds a line under the summary" '<BR>Green <B>tea</B> and cake' \
    "$("$cli" search "$t" --snippets tea | sed -n 6p)"
check "without --snippets no line is added" "$(wc -l <<<"$("$cli" search "$t" tea)")" \
    "$(($("$cli" search "$t" --snippets tea | wc -l) - 1))"
check "--banner" '<B>Hi</B>' "$("$cli" search "$t" --banner '<B>Hi</B>' tea | sed -n 2p)"
"$cli" search "$t" --out "$work/page.htm" tea
check "--out writes the page" "$page" "$("$cli" search "$t" tea cake)"
check "--out file" 1 "$(count <"$work/page.htm")"
# The page lays out.
check "the page lays out" 0 "$("$cli" layout "$work/page.htm" --fixed-metrics >/dev/null; echo $?)"

# Every result link opens its own file, whatever the file is called: names that read
# as an anchor, an escape, a reference, a tag, "\\", line ends, bytes of no UTF-8.
h=$work/hostile
mkdir -p "$h"
for name in 'notes#1.htm' 'notes%231.htm' '100%.htm' 'Q&A.htm' 'Q&amp;A.htm' '<x> y.htm' 'a\b.htm' \
    $'cr\rlf\n.htm' $'tab\t.htm' 'quote".htm' "it's.htm" 'what?.htm' $'latin1\xe9.htm' $'\xd0\xba\xd0\xb8.htm'; do
    printf '<title>T</title>word' >"$h/$name"
done
files=$(find "$h" -type f -printf x | wc -c)
"$cli" search "$h" word --out "$work/hostile.htm" >/dev/null
links=$("$cli" layout "$work/hostile.htm" --fixed-metrics --links)
check "each found file has its two links" $((2 * files + 2)) "$(wc -l <<<"$links")"
check "only the New Search links open nothing" 2 "$(grep -ac ' none$' <<<"$links")"
check "the links open as many files as were found" "$files" \
    "$(grep -av ' none$' <<<"$links" | sed 's/^link "[^"]*" //' | sort -u | wc -l)"
check "each link opens one file" "$files" "$(grep -av ' none$' <<<"$links" | sort -u | wc -l)"

# A found binary file shows as one, and the page lays out to its end: its control bytes
# once went into the page, and the HTML reader takes 0x1A for the end of its input.
b=$work/binary
mkdir -p "$b"
printf '<title>One</title>tea for one' >"$b/a.htm"
printf '\177ELF\002\001\000\000tea\032\032<title>no</title>' >"$b/b.htm"
printf '<title>Three</title>tea \032 for three' >"$b/c.htm"
"$cli" search "$b" --snippets tea >"$work/binary.htm"
check "a binary file is found" 3 "$(count <"$work/binary.htm")"
check "its summary" 1 "$(grep -c '^<BLOCKQUOTE>(binary file)$' "$work/binary.htm")"
check "no control characters in the page" 0 "$(tr -d '\n' <"$work/binary.htm" | LC_ALL=C grep -c '[[:cntrl:]]')"
check "the page lays out to its last line" '"New Search"' \
    "$("$cli" layout "$work/binary.htm" --fixed-metrics | grep -o '"[^"]*"$' | tail -n 1)"

for bad in "" "$t --out" "$t --bogus" "$t/none"; do
    # shellcheck disable=SC2086
    "$cli" search $bad >/dev/null 2>"$work/err"
    check "exit 2 for: search $bad" 2 "$?"
    check "usage for: search $bad" 1 "$(grep -c '^usage: mervo-cli search DIR' "$work/err")"
done
"$cli" search "$t" tea >/dev/full 2>"$work/err"
check "exit 1 when the page cannot be written" 1 "$?"
check "listed in --help" 1 "$("$cli" --help | grep -c '^  search DIR')"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
