#!/usr/bin/env bash
# Builds the .deb with cpack, lists it with dpkg-deb -c and checks that it holds the
# executables, the links to them, the .desktop file, the icon and the program files;
# then unpacks it and runs the unpacked mervo-cli through its link.
set -uo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"; echo "cpack failed"; exit 1
fi
deb=$(ls "$work"/mervo_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "no mervo_*.deb in $work"; ls "$work"; exit 1; }

listing=$(dpkg-deb -c "$deb")
failed=0
for entry in \
    ./usr/lib/mervo/mervo ./usr/lib/mervo/mervo-cli ./usr/lib/mervo/mervo-cli-qt.so ./usr/lib/mervo/mervo-cli-layout.so \
    ./usr/lib/mervo/MERVOMSG.HTM ./usr/lib/mervo/MERVO.GIF \
    "./usr/bin/mervo -> ../lib/mervo/mervo" "./usr/bin/mervo-cli -> ../lib/mervo/mervo-cli" \
    ./usr/share/applications/mervo.desktop ./usr/share/icons/hicolor/scalable/apps/mervo.svg \
    ./usr/share/mervo/samples/index.htm; do
  grep -qF -- "$entry" <<<"$listing" || { echo "missing in the package: $entry"; failed=1; }
done
grep -q 'CMakeLists.txt' <<<"$listing" && { echo "the package holds build files"; failed=1; }

control=$(dpkg-deb -f "$deb")
grep -q '^Package: mervo$' <<<"$control" || { echo "control: no Package: mervo"; failed=1; }
grep -q '^Depends:.*libqt6widgets6' <<<"$control" || { echo "control: Qt is not a dependency"; failed=1; }

dpkg-deb -x "$deb" "$work/root"
desktop="$work/root/usr/share/applications/mervo.desktop"
for line in 'Exec=mervo %f' 'Icon=mervo' 'MimeType=text/html;'; do
  grep -qxF "$line" "$desktop" || { echo "desktop file lacks: $line"; failed=1; }
done
grep -qx 'Categories=Office;Viewer;' "$desktop" || { echo "desktop file categories"; failed=1; }

# The unpacked program runs through its link and finds its module beside itself.
sample="$work/root/usr/share/mervo/samples/index.htm"
"$work/root/usr/bin/mervo-cli" layout "$sample" --fixed-metrics >"$work/layout.txt" 2>&1 \
  || { cat "$work/layout.txt"; echo "the packaged mervo-cli did not run"; failed=1; }

[ $failed -eq 0 ] || exit 1
echo "1 passed, 0 failed"
