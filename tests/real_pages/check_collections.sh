#!/usr/bin/env bash
# check_collections.sh MERVO_CLI [LIMIT]: lays out every page of two documentation
# collections that Debian ships (Python's HTML documentation and the Debian
# Administrator's Handbook) and reports each section holding more than LIMIT characters
# (default 20000): such a section is a page whose blocks ran together. Not part of
# ./test.sh: it installs the two packages itself (apt-get, as root or through sudo) and
# takes minutes. It also prints where the heading of Python's library/os.html lands.
# Exit 0 when no section is over the limit, 1 when one is, 2 on a usage or set-up error.
set -uo pipefail
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 MERVO_CLI [LIMIT]" >&2
  exit 2
fi
cli=$(realpath "$1")
limit=${2:-20000}
packages=(python3.11-doc debian-handbook)
roots=(/usr/share/doc/python3.11/html /usr/share/doc/debian-handbook/html)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null || {
    echo "check_collections: cannot install ${missing[*]}" >&2
    exit 2
  }
fi

export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
pages=0 failed=0 over=0 largest=0 largestPage=
for root in "${roots[@]}"; do
  if [ ! -d "$root" ]; then
    echo "check_collections: $root is missing" >&2
    exit 2
  fi
  while IFS= read -r -d '' page; do
    pages=$((pages + 1))
    # The character count of a section does not depend on font metrics, and the
    # fixed metrics need no display fonts.
    if ! dump=$("$cli" layout "$page" --fixed-metrics 2>/dev/null); then
      echo "FAILED  $page"
      failed=$((failed + 1))
      continue
    fi
    big=$(printf '%s\n' "$dump" | sed -n 's/^ *\(T[A-Za-z]*\) .* count=\([0-9]*\) .*/\2 \1/p' | sort -rn | head -1)
    count=${big%% *}
    [ -n "$count" ] || continue
    if [ "$count" -gt "$largest" ]; then
      largest=$count
      largestPage=$page
    fi
    if [ "$count" -gt "$limit" ]; then
      echo "OVER    $count characters in one ${big#* }: $page"
      over=$((over + 1))
    fi
  done < <(find "$root" -name '*.html' -print0 | sort -z)
done
seconds=$(($(date +%s) - start))

echo "pages laid out: $pages, failed: $failed, with a section over $limit characters: $over"
echo "largest section: $largest characters, in $largestPage"
echo "time: ${seconds} s"

# Where the os module heading lands: the heading's paragraph with its rows and font
# runs, and the position of its "#module-os" target, laid out 800 pixels wide with the
# fixed metrics.
os=/usr/share/doc/python3.11/html/library/os.html
echo "library/os.html heading:"
"$cli" layout "$os" --fixed-metrics --width 800 --runs |
  awk 'inside && /^    / { block = block "\n" $0; if ($0 ~ /"os — /) keep = 1; next }
       inside { inside = 0; if (keep) { print block; found = 1 } }
       /^  THeadingSpace/ { heading = 1; next }
       heading && /^  T/ { block = $0; keep = 0; heading = 0; inside = 1; next }
       /^anchor "MODULE-OS"/ { print }
       END { if (!found) print "(no heading starting with \"os — \")" }'

[ "$failed" -eq 0 ] && [ "$over" -eq 0 ]
