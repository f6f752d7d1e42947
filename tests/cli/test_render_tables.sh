#!/usr/bin/env bash
# mervo-cli render of tables: a page with a bordered table shows the border colour over
# the grid, each cell's background inside a sunken frame (shadow above and left, silver
# on a white page below and right), a raised frame around the grid, and no background
# or frame for an empty cell. Bundled samples with bordered tables render with frames.
set -uo pipefail
cli=$1
src=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
pass() { passed=$((passed + 1)); }

# check_png PNG MODE: decodes the PNG (8-bit RGB or RGBA, no imaging library) and prints
# one line per finding that is wrong; nothing when the picture is right.
#   MODE fixture: the table page written below.
#   MODE sample:  any page with a bordered table: silver frame lines are present.
check_png() {
    python3 - "$1" "$2" "$src/tests/cli" <<'PY'
import sys
sys.path.insert(0, sys.argv[3])
from png_reader import read_png
path, mode = sys.argv[1], sys.argv[2]
try:
    w, h, px = read_png(path)
except ValueError as e:
    print(e); sys.exit()

def box(colour):
    xs, ys = [], []
    for y in range(h):
        for x in range(w):
            if px(x, y) == colour:
                xs.append(x); ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None

SILVER, WHITE = 'C0C0C0', 'FFFFFF'
if mode == 'sample':
    if box(SILVER) is None:
        print('no silver frame line')
    sys.exit()

red, blue, green = box('FF0000'), box('0000FF'), box('00FF00')
if not (red and blue and green):
    print('missing colours: border %s, blue cell %s, green cell %s' % (red, blue, green)); sys.exit()
if box('FFFF00') is not None:
    print('the empty cell was filled')

def frame(name, b, top_left, bottom_right):
    # b is the box of the fill colour seen; frame lines lie just outside it.
    x0, y0, x1, y1 = b
    mx, my = (x0 + x1) // 2, (y0 + y1) // 2
    for (x, y), side, want in (((x0 - 1, my), 'left', top_left), ((mx, y0 - 1), 'top', top_left),
                               ((x1 + 1, my), 'right', bottom_right), ((mx, y1 + 1), 'bottom', bottom_right)):
        got = px(x, y)
        if want(got) is False:
            print('%s: %s line at (%d,%d) is %s' % (name, side, x, y, got))

shadow = px(blue[0] - 1, (blue[1] + blue[3]) // 2)
is_shadow = lambda c: c == shadow and c not in (SILVER, WHITE, 'FF0000', '0000FF')
is_silver = lambda c: c == SILVER
# Sunken cells: shadow above and left, silver below and right.
frame('blue cell', blue, is_shadow, is_silver)
frame('green cell', green, is_shadow, is_silver)
# Raised grid: silver above and left, shadow below and right.
frame('grid', red, is_silver, is_shadow)
# The cells lie inside the grid, with the border colour between them.
if not (red[0] < blue[0] < blue[2] < green[0] < green[2] < red[2]):
    print('cells not inside the grid in order: %s %s %s' % (red, blue, green))
if px((blue[2] + green[0]) // 2, (blue[1] + blue[3]) // 2) != 'FF0000':
    print('no border colour between the cells')
PY
}

cat > "$work/table.htm" <<'HTML'
<HTML><BODY BGCOLOR="#FFFFFF">
<TABLE BORDER=1 CELLSPACING=8 CELLPADDING=6 BORDERCOLOR="#FF0000">
<TR><TD BGCOLOR="#0000FF">blue cell<TD BGCOLOR="#FFFF00"></TD><TD BGCOLOR="#00FF00">green</TD>
</TABLE>
</BODY></HTML>
HTML
if "$cli" render "$work/table.htm" --out "$work/table.png" --width 400 --height 200 2>"$work/err.txt"; then
    problems=$(check_png "$work/table.png" fixture)
    if [ -z "$problems" ]; then pass; else fail "table page: $problems"; fi
else
    fail "render of the table page failed: $(cat "$work/err.txt")"
fi

shopt -s nullglob
for sample in "$src"/samples/*.htm "$src"/samples/*.html; do
    # Bordered tables on a white page: their frames' highlight is silver.
    grep -qi '<table[^>]*border' "$sample" || continue
    grep -qi '<body[^>]*bgcolor="\?#\?\(ffffff\|white\)' "$sample" || continue
    name=$(basename "$sample")
    if "$cli" render "$sample" --out "$work/$name.png" --width 800 --full 2>"$work/err.txt"; then
        problems=$(check_png "$work/$name.png" sample)
        if [ -z "$problems" ]; then pass; else fail "$name: $problems"; fi
    else
        fail "render of $name failed: $(cat "$work/err.txt")"
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
