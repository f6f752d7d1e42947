# Sourced by run.sh and test.sh: installs what is missing, then configures and builds.
set -euo pipefail

MERVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MERVO_BUILD=${MERVO_BUILD:-$MERVO_ROOT/build}

# Debian packages the build, the program and the tests need.
MERVO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins
  fonts-liberation fontconfig
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth x11-utils xdotool
  xdg-utils
  poppler-utils
)

mervo_ensure_packages() {
  local missing=()
  for p in "${MERVO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

mervo_build() {
  if [ ! -f "$MERVO_BUILD/build.ninja" ]; then
    cmake -S "$MERVO_ROOT" -B "$MERVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$MERVO_BUILD" -j "$(nproc)" "$@"
}
