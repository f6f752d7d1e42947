# Sourced by run.sh, test.sh and the CI gates: installs what is missing, then configures and builds.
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
)

# What only the CI gates need on top (tools/check-tidy.sh, tools/check-format.sh).
MERVO_CI_PACKAGES=(clang-tidy clang-format)

# mervo_ensure_packages [PACKAGE...]: installs those missing (default: MERVO_PACKAGES).
mervo_ensure_packages() {
  local wanted=("$@") missing=() p
  [ ${#wanted[@]} -eq 0 ] && wanted=("${MERVO_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Warnings stop the build unless MERVO_WERROR=OFF is set for a quick experiment.
MERVO_WERROR=${MERVO_WERROR:-ON}

# mervo_configure [-DNAME=VALUE...]: configures $MERVO_BUILD with these settings and
# the warning gate; runs cmake again only when the cache holds other values.
mervo_configure() {
  local settings=("-DMERVO_WERROR=$MERVO_WERROR" "$@") setting name
  local cache="$MERVO_BUILD/CMakeCache.txt"
  if [ ! -f "$MERVO_BUILD/build.ninja" ]; then
    cmake -S "$MERVO_ROOT" -B "$MERVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}"
    return
  fi
  for setting in "${settings[@]}"; do
    name=${setting#-D}
    if ! grep -qx "${name%%=*}:[A-Z]*=${name#*=}" "$cache"; then
      cmake -S "$MERVO_ROOT" -B "$MERVO_BUILD" "${settings[@]}"
      return
    fi
  done
}

# mervo_build [cmake --build args]: configures when needed, then builds.
mervo_build() {
  mervo_configure
  cmake --build "$MERVO_BUILD" -j "$(nproc)" "$@"
}
