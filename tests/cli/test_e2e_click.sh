#!/usr/bin/env bash
# End to end under Xvfb: mervo opens the sample collection's index page; a synthesized
# mouse click on its first link opens the linked page, whose title then shows in the
# window caption. Needs Xvfb (xvfb) and xdotool.
target="$2/samples/index.htm"
title="^MERVO - MERVO Sample Collection$"
source "$2/tests/cli/e2e_window.sh"

# The page draws its links in #0000C0 (LINK); nothing above the first link has that
# colour, the logo included, so the first pixel of it from the top is on that link.
found=$(click_colour "$window" 0000c0 1 "MERVO - MERVO Sample Collection")
[ -n "$found" ] || { echo "the click on the first link opened no other page"; exit 1; }
[ "$found" = "MERVO - Browsing with MERVO" ] || { echo "unexpected caption after the click: $found"; exit 1; }
kill -0 $app 2>/dev/null || { echo "mervo ended after the click"; exit 1; }
echo "1 passed, 0 failed"
