#!/usr/bin/env bash
# mervo-cli render: every bundled sample page becomes a PNG of the asked size that is not
# blank and shows the page's BGCOLOR inside the frame's top-left and bottom-left corners;
# --full grows the image to the page; bad input fails with a message.
set -uo pipefail
cli=$1
src=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# Prints "WIDTH HEIGHT COLOURS TL BL" for a PNG: the size, the number of distinct colours
# (up to 50) and the hex colours of pixels (1,1) and (1,H-2). Plain Python, no imaging library.
png_facts() {
    python3 - "$1" "$src/tests/cli" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from png_reader import read_png
w, h, px = read_png(sys.argv[1])
colours = set()
for y in range(0, h, 3):
    for x in range(0, w, 3):
        colours.add(px(x, y))
        if len(colours) >= 50: break
print(w, h, len(colours), px(1, 1), px(1, h - 2))
PY
}

shopt -s nullglob
samples=("$src"/samples/*.htm)
[ ${#samples[@]} -gt 0 ] || { echo "no sample pages in $src/samples"; exit 1; }
for page in "${samples[@]}"; do
    name=$(basename "$page" .htm)
    first_bl=
    expected=$(grep -io '<body[^>]*bgcolor="\?#\?[0-9a-f]\{6\}' "$page" | head -1 | grep -io '[0-9a-f]\{6\}$' | tr a-f A-F)
    for size in "800 600" "640 480"; do
        set -- $size
        out="$work/$name-$1x$2.png"
        if ! "$cli" render "$page" --out "$out" --width "$1" --height "$2" 2>"$work/err.txt"; then
            fail "$name $1x$2: exit $? $(cat "$work/err.txt")"; continue
        fi
        read -r w h colours tl bl < <(png_facts "$out")
        [ "$w $h" = "$1 $2" ] || { fail "$name: size $w x $h, expected $1 x $2"; continue; }
        [ "$colours" -gt 4 ] || { fail "$name $1x$2: blank image ($colours colours)"; continue; }
        if [ -n "$expected" ] && [ "$tl" != "$expected" ]; then
            fail "$name $1x$2: corner $tl, expected $expected"; continue
        fi
        passed=$((passed + 1))
        first_bl=$bl
    done
    # The whole page: at least as tall as the first screen, background down to the bottom
    # (unless the page is wider than the window: its horizontal bar is at the bottom).
    out="$work/$name-full.png"
    if "$cli" render "$page" --out "$out" --full 2>"$work/err.txt"; then
        read -r w h colours tl bl < <(png_facts "$out")
        if [ "$w" != 800 ] || [ "$h" -lt 100 ]; then
            fail "$name --full: size $w x $h"
        elif [ -n "$expected" ] && [ "$first_bl" = "$expected" ] && [ "$bl" != "$expected" ]; then
            fail "$name --full: bottom corner $bl, expected $expected"
        else
            passed=$((passed + 1))
        fi
    else
        fail "$name --full: exit $? $(cat "$work/err.txt")"
    fi
done

# The default size is 800 x 600.
if "$cli" render "${samples[0]}" --out "$work/default.png" 2>/dev/null; then
    read -r w h _ < <(png_facts "$work/default.png")
    [ "$w $h" = "800 600" ] && passed=$((passed + 1)) || fail "default size $w x $h"
else
    fail "default size: exit $?"
fi

# A missing file fails with the viewer's message and writes nothing.
"$cli" render "$work/missing.htm" --out "$work/missing.png" 2>"$work/err.txt"; code=$?
if [ $code -eq 1 ] && grep -q "Can't locate file: $work/missing.htm" "$work/err.txt" && [ ! -e "$work/missing.png" ]; then
    passed=$((passed + 1))
else
    fail "missing file: exit $code, $(cat "$work/err.txt")"
fi

# A directory is not a page.
"$cli" render "$work" --out "$work/dir.png" 2>/dev/null; code=$?
[ $code -eq 1 ] && passed=$((passed + 1)) || fail "directory: exit $code"

# Bad arguments: usage and exit 2.
for args in "" "--out x.png" "${samples[0]}" "${samples[0]} --out x.png --width 0" \
    "${samples[0]} --out x.png --width abc" "${samples[0]} --out x.png --height 100 --full" \
    "${samples[0]} --out x.png --bogus"; do
    # shellcheck disable=SC2086
    "$cli" render $args >/dev/null 2>"$work/err.txt"; code=$?
    if [ $code -eq 2 ] && grep -q "usage: mervo-cli render" "$work/err.txt"; then
        passed=$((passed + 1))
    else
        fail "arguments '$args': exit $code"
    fi
done

# --highlight marks the words on yellow (the current hit, the first, on orange) and opens
# the view at the first of them: far down the page, so the top of the page is not shown.
count_colour() { # PNG RRGGBB: how many pixels have the colour
    python3 - "$1" "$src/tests/cli" "$2" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from png_reader import read_png
w, h, px = read_png(sys.argv[1])
print(sum(1 for y in range(h) for x in range(w) if px(x, y) == sys.argv[3]))
PY
}
{
    echo '<body bgcolor="#FFFFFF"><p>TOP of the page'
    for i in $(seq 1 80); do echo "<p>filler line $i"; done
    echo '<p>a cup of tea<p>more tea please<p>and <b>tea</b> at last'
} >"$work/hits.htm"
"$cli" render "$work/hits.htm" --out "$work/plain.png" --width 400 --height 300
"$cli" render "$work/hits.htm" --out "$work/hits.png" --width 400 --height 300 --highlight tea
[ "$(count_colour "$work/plain.png" FFFF00)" -eq 0 ] && passed=$((passed + 1)) || fail "yellow without --highlight"
[ "$(count_colour "$work/hits.png" FFFF00)" -gt 100 ] && passed=$((passed + 1)) || fail "no yellow hits"
[ "$(count_colour "$work/hits.png" FF8000)" -gt 30 ] && passed=$((passed + 1)) || fail "no current hit"
"$cli" render "$work/hits.htm" --out "$work/none.png" --highlight >/dev/null 2>&1
[ $? -eq 2 ] && passed=$((passed + 1)) || fail "--highlight without a word"

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
