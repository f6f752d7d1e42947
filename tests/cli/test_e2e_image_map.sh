#!/usr/bin/env bash
# End to end under Xvfb: mervo opens the sample collection's pictures page at its image
# map; synthesized clicks down a column through the right half of the (centred) map
# reach its upper right area, which opens the search page, whose title then shows in
# the window caption. Needs Xvfb (xvfb) and xdotool.
target="$2/samples/pictures.htm#map"
title="^MERVO - Pictures$"
source "$2/tests/cli/e2e_window.sh"

# The map (240 x 120) stands in the middle of the viewer, about 450 pixels from the
# window's left edge; x 510 runs through its upper right area (search.htm) and no link
# of the page lies above it in that column.
found=$(click_until_caption_changes "$window" 510 160 660 "MERVO - Pictures")
[ -n "$found" ] || { echo "no click on the image map opened another page"; exit 1; }
[ "$found" = "MERVO - The Local Search Engine" ] || { echo "unexpected caption after the click: $found"; exit 1; }
kill -0 $app 2>/dev/null || { echo "mervo ended after the click"; exit 1; }
echo "1 passed, 0 failed"
