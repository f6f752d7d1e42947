#!/usr/bin/env bash
# mervo-cli render paints form fields where they stand: on a yellow page, a text field
# and a list box bring white pixels (their insides) into the image, in the first row
# of the page, and the same page without the fields has none.
set -uo pipefail
cli=$1
src=$2
work=$3
rm -rf "$work" && mkdir -p "$work"

# Prints "WHITE TOP" for a PNG: the number of white pixels and the topmost row holding one.
white_facts() {
    python3 - "$1" "$src/tests/cli" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from png_reader import read_png
w, h, px = read_png(sys.argv[1])
count, top = 0, -1
for y in range(h):
    for x in range(w):
        if px(x, y) == 'FFFFFF':
            count += 1
            if top < 0: top = y
print(count, top)
PY
}

printf '<BODY BGCOLOR="#FFFF00"><P>Name <INPUT NAME=n SIZE=20> <SELECT NAME=s SIZE=3><OPTION>a<OPTION>b</SELECT>\n' \
    >"$work/form.htm"
printf '<BODY BGCOLOR="#FFFF00"><P>Name\n' >"$work/plain.htm"
failed=0
for page in form plain; do
    if ! "$cli" render "$work/$page.htm" --out "$work/$page.png" --width 400 --height 200 2>"$work/err.txt"; then
        echo "FAIL: $page: $(cat "$work/err.txt")"
        failed=1
    fi
done
[ $failed -eq 0 ] || exit 1
read -r white top < <(white_facts "$work/form.png")
read -r plain_white _ < <(white_facts "$work/plain.png")
[ "$plain_white" -eq 0 ] || { echo "FAIL: the page without fields has $plain_white white pixels"; exit 1; }
# The edit is at least 100 x 15 pixels inside its frame.
[ "$white" -gt 1500 ] || { echo "FAIL: the fields are not painted ($white white pixels)"; exit 1; }
[ "$top" -ge 0 ] && [ "$top" -lt 60 ] || { echo "FAIL: the fields are not in the first row (top $top)"; exit 1; }
echo "1 passed, 0 failed"
