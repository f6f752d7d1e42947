#!/usr/bin/env bash
# End to end under Xvfb: mervo opens the sample collection's pictures page at its image
# map; a synthesized click on the map's upper right area opens the search page, whose
# title then shows in the window caption. Needs Xvfb (xvfb) and xdotool.
target="$2/samples/pictures.htm#map"
title="^MERVO - Pictures$"
source "$2/tests/cli/e2e_window.sh"

# The map's picture (navmap.gif) paints its upper right area, which leads to
# search.htm, in a pale green (#D0FFD0) no other picture on the page shows in a block.
found=$(click_colour "$window" d0ffd0 10 "MERVO - Pictures")
[ -n "$found" ] || { echo "the click on the image map opened no other page"; exit 1; }
[ "$found" = "MERVO - The Local Search Engine" ] || { echo "unexpected caption after the click: $found"; exit 1; }
kill -0 $app 2>/dev/null || { echo "mervo ended after the click"; exit 1; }
echo "1 passed, 0 failed"
