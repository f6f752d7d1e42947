#!/usr/bin/env bash
# mervo-cli layout: every bundled sample prints a layout dump and exits 0, with the Qt
# canvas and with the fixed metrics; a file that cannot be read gives exit 1 and one
# line on stderr; bad arguments give the usage and exit 2.
set -uo pipefail
cli=$1 root=$2 scratch=$3
mkdir -p "$scratch"
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

shopt -s nullglob
samples=("$root"/samples/*.htm "$root"/samples/*.HTM)
[ ${#samples[@]} -gt 0 ] || fail "no samples in $root/samples"
for page in "${samples[@]}"; do
  name=$(basename "$page")
  for mode in "" --fixed-metrics; do
    out=$("$cli" layout "$page" $mode --width 500 2>"$scratch/err"); code=$?
    if [ $code -ne 0 ]; then
      fail "$name $mode: exit $code: $(head -c 300 "$scratch/err")"
    elif ! head -1 <<<"$out" | grep -q '^TSectionList height=[0-9]* positions=[0-9]*$'; then
      fail "$name $mode: no dump header: $(head -1 <<<"$out")"
    elif [ "$(wc -l <<<"$out")" -lt 2 ]; then
      fail "$name $mode: the dump holds no section"
    else
      pass
    fi
  done
done

# The width and font size reach the layout: a larger font makes a taller document.
page=$scratch/words.htm
printf '<P>%s\n' "$(printf 'word %.0s' $(seq 1 200))" >"$page"
height() { "$cli" layout "$page" --fixed-metrics "$@" 2>/dev/null | sed -n '1s/.*height=\([0-9]*\).*/\1/p'; }
wide=$(height --width 2000) narrow=$(height --width 200) big=$(height --width 2000 --font-size 24)
if [ -n "$wide" ] && [ -n "$narrow" ] && [ "$narrow" -gt "$wide" ] && [ "$big" -gt "$wide" ]; then
  pass
else
  fail "width and font size: heights wide=$wide narrow=$narrow big=$big"
fi

# --no-dump prints only the height the dump would report, with either measurer.
for mode in "" --fixed-metrics; do
  header=$("$cli" layout "$page" $mode --width 300 2>/dev/null | sed -n '1s/.*height=\([0-9]*\).*/\1/p')
  only=$("$cli" layout "$page" $mode --width 300 --no-dump 2>/dev/null); code=$?
  if [ $code -eq 0 ] && [ -n "$header" ] && [ "$only" = "$header" ]; then
    pass
  else
    fail "--no-dump $mode: exit $code, printed '$only', the dump says $header"
  fi
done

# Files that cannot be read: exit 1, exactly one line on stderr, nothing on stdout.
for target in "$scratch/missing.htm" "$scratch"; do
  "$cli" layout "$target" >"$scratch/out" 2>"$scratch/err"; code=$?
  lines=$(wc -l <"$scratch/err")
  if [ $code -eq 1 ] && [ "$lines" -eq 1 ] && [ ! -s "$scratch/out" ] && grep -q 'cannot read' "$scratch/err"; then
    pass
  else
    fail "unreadable $target: exit $code, $lines stderr lines: $(cat "$scratch/err")"
  fi
done

# Files refused before reading: a link to an endless /proc file, a sparse file of 2 GiB,
# and a file over a lowered MERVO_MAX_DOCUMENT_MB. Exit 1 and one line naming the file.
refused() { # name expected-text VAR=VALUE file
  local name=$1 text=$2 setting=$3 file=$4
  env "$setting" "$cli" layout "$file" >"$scratch/out" 2>"$scratch/err"; local code=$?
  if [ $code -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] && [ ! -s "$scratch/out" ] &&
    grep -qF "$text" "$scratch/err"; then
    pass
  else
    fail "$name: exit $code: $(cat "$scratch/err")"
  fi
}
truncate -s 2G "$scratch/sparse.htm"
refused "2 GiB sparse page" "File too large to show: $scratch/sparse.htm" X=1 "$scratch/sparse.htm"
head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' a >"$scratch/two-mb.htm"
refused "over MERVO_MAX_DOCUMENT_MB" "File too large to show: $scratch/two-mb.htm" MERVO_MAX_DOCUMENT_MB=1 "$scratch/two-mb.htm"
if MERVO_MAX_DOCUMENT_MB=3 "$cli" layout "$scratch/two-mb.htm" --fixed-metrics >/dev/null; then pass; else fail "under MERVO_MAX_DOCUMENT_MB"; fi
# The limit itself is allowed; one byte more is not.
if MERVO_MAX_DOCUMENT_MB=2 "$cli" layout "$scratch/two-mb.htm" --fixed-metrics >/dev/null; then pass; else fail "at MERVO_MAX_DOCUMENT_MB"; fi
printf a >>"$scratch/two-mb.htm"
refused "a byte over MERVO_MAX_DOCUMENT_MB" "File too large to show: $scratch/two-mb.htm" MERVO_MAX_DOCUMENT_MB=2 "$scratch/two-mb.htm"
rm -f "$scratch/sparse.htm" "$scratch/two-mb.htm"
if [ -e /proc/self/pagemap ]; then
  ln -sf /proc/self/pagemap "$scratch/pagemap.htm"
  refused "link to pagemap" "$scratch/pagemap.htm" X=1 "$scratch/pagemap.htm"
fi

# Usage errors.
for args in "" "--width" "$page --width 0" "$page --width x" "$page --font-size 0" "$page --bogus" "$page $page"; do
  "$cli" layout $args >/dev/null 2>"$scratch/err"; code=$?
  if [ $code -eq 2 ] && grep -q '^usage: mervo-cli layout' "$scratch/err"; then
    pass
  else
    fail "usage error for '$args': exit $code"
  fi
done

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
