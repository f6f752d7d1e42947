#!/usr/bin/env bash
# End to end under Xvfb: mervo opens the sample collection's index page; a synthesized
# mouse click on its first link opens the linked page, whose title then shows in the
# window caption. The link is found by clicking down a column of the page until the
# caption changes (a click on plain text only moves the selection).
# Needs Xvfb (xvfb) and xdotool.
target="$2/samples/index.htm"
title="^MERVO - MERVO Sample Collection$"
source "$2/tests/cli/e2e_window.sh"

# The viewer starts below the menu, tool, location and directory bars (about 160
# pixels); its list of contents is indented by about 40 pixels.
found=$(click_until_caption_changes "$window" 75 160 660 "MERVO - MERVO Sample Collection")
[ -n "$found" ] || { echo "no click on the page opened another page"; exit 1; }
[ "$found" = "MERVO - Browsing with MERVO" ] || { echo "unexpected caption after the click: $found"; exit 1; }
kill -0 $app 2>/dev/null || { echo "mervo ended after the click"; exit 1; }
echo "1 passed, 0 failed"
