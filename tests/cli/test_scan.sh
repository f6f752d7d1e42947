#!/usr/bin/env bash
# mervo-cli scan: options, result lines and usage errors on a small tree.
set -uo pipefail
cli=$1
work=$3
rm -rf "$work"
mkdir -p "$work/tree/sub.d"
t=$work/tree
printf 'Hello World' >"$t/a.htm"
printf 'hello there' >"$t/b.txt"
printf 'world only' >"$t/sub.d/c.html"
head -c 1500 /dev/zero | tr '\0' x >"$t/big.txt"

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
# Result lines of a scan, sorted, with the tree path shortened to "T/".
scan() { "$cli" scan "$@" | sed "s#^$t/#T/#" | LC_ALL=C sort; }

check "one word, any case" $'T/a.htm \nT/b.txt ' "$(scan "$t" Hello)"
check "--case" 'T/a.htm ' "$(scan "$t" --case Hello)"
check "--and" 'T/a.htm ' "$(scan "$t" --and hello world)"
check "--or" $'T/a.htm \nT/b.txt \nT/sub.d/c.html ' "$(scan "$t" --or hello world)"
check "--mask finds .html and enters dotted folders" $'T/a.htm \nT/sub.d/c.html ' "$(scan "$t" --mask '*.htm' world)"
check "two masks" $'T/a.htm \nT/b.txt \nT/sub.d/c.html ' "$(scan "$t" --mask '*.txt;*.htm' --or hello world)"
check "--size > 1000" 'T/big.txt ' "$(scan "$t" --size '>' 1000)"
check "--size le 11" $'T/a.htm \nT/b.txt \nT/sub.d/c.html ' "$(scan "$t" --size le 11)"
check "--age < 1 keeps today's files" 4 "$(scan "$t" --age '<' 1 | wc -l)"
check "--age > 3" '' "$(scan "$t" --age '>' 3)"
check "a phrase is one argument" 'T/a.htm ' "$(scan "$t" 'hello world')"
check "-- ends the options" '' "$(scan "$t" -- --case)"
out=$("$cli" scan "$t" --limit 1 x)
check "--limit 1" "  *** Search Match Limit has been meet!  Search Stopped." "$(sed -n 2p <<<"$out")"
check "--limit 1 line count" 2 "$(wc -l <<<"$out")"
check "--show-size" "T/big.txt          1,500" "$(scan "$t" --show-size --size = 1500)"
check "--show-attr" "T/big.txt   ------" "$(scan "$t" --show-attr --size = 1500)"
chmod 0444 "$t/big.txt"
check "--show-attr read-only" "T/big.txt   R-----" "$(scan "$t" --show-attr --size = 1500)"
check "--show-date" 1 "$(scan "$t" --show-date --size = 1500 | grep -cE '^T/big.txt   [0-9]{4}/[0-9]{2}/[0-9]{2}  [0-9]{2}:[0-9]{2}:[0-9]{2}$')"

for bad in "" "--mask" "$t --size >" "$t --size ~ 3 x" "$t --limit -1" "$t --bogus" "$t/a.htm" "$t/none"; do
    # shellcheck disable=SC2086
    "$cli" scan $bad >/dev/null 2>"$work/err"
    code=$?
    check "exit 2 for: scan $bad" 2 "$code"
    check "usage for: scan $bad" 1 "$(grep -c '^usage: mervo-cli scan DIR' "$work/err")"
done
# Lines that cannot be written are a failure, not an empty result.
"$cli" scan "$t" Hello >/dev/full 2>"$work/err"
check "exit 1 when the lines cannot be written" 1 "$?"
check "says so when the lines cannot be written" 1 "$(grep -c 'cannot write' "$work/err")"
# A start folder the user may not list is an error, not "nothing found". Root may list
# any folder, so it is tried as an unprivileged user where that is possible.
locked=$(mktemp -d)
mkdir "$locked/in"
printf 'Hello' >"$locked/in/a.htm"
chmod 0755 "$locked"
chmod 0700 "$locked/in"
as=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null && [ -x "$cli" ] && as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
if [ "$(id -u)" -ne 0 ] || [ ${#as[@]} -gt 0 ]; then
    chmod 0000 "$locked/in"
    # A user who cannot reach the executable cannot test it.
    if "${as[@]}" test -x "$cli"; then
        out=$("${as[@]}" "$cli" scan "$locked/in" Hello 2>"$work/err")
        check "exit 1 for a start folder that cannot be listed" 1 "$?"
        check "no lines for a start folder that cannot be listed" '' "$out"
        check "says so for a start folder that cannot be listed" 1 "$(grep -c 'cannot read directory' "$work/err")"
    fi
fi
chmod -R u+rwx "$locked"
rm -rf "$locked"

# Control characters in names are written escaped: one result stays one line, and an
# escape sequence never reaches the terminal.
odd=$work/odd
mkdir -p "$odd"
printf 'word' >"$odd/$(printf 'two\nlines\033[2J back\\slash \302\233\377 é.htm')"
check "control characters escaped" \
    "$odd/two\\nlines\\033[2J back\\\\slash \\302\\233\\377 é.htm " "$("$cli" scan "$odd" word)"

# Kernel file systems are never read: a link to an endless /proc file is an error line,
# and /proc as the start folder gives one error line.
if [ -e /proc/self/pagemap ]; then
    kern=$work/kern
    mkdir -p "$kern"
    ln -s /proc/self/pagemap "$kern/evil.htm"
    printf 'word' >"$kern/good.htm"
    check "a link to pagemap is not read" \
        "$(printf '*** Error Scanning: %s\n%s ' "$kern/evil.htm" "$kern/good.htm")" \
        "$("$cli" scan "$kern" word | LC_ALL=C sort)"
    check "/proc as the start folder" "*** Error Scanning: /proc/ (a kernel file system, not scanned)" \
        "$("$cli" scan /proc word)"
fi

check "listed in --help" 1 "$("$cli" --help | grep -c '^  scan DIR')"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
