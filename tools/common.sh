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
  poppler-utils
)

# What only the CI gates need on top (tools/check-tidy.sh, tools/check-format.sh).
MERVO_CI_PACKAGES=(clang-tidy clang-format)

# The compiler and sanitizer runtimes of the sanitized builds and the fuzzers.
MERVO_CLANG_PACKAGES=(clang libclang-rt-dev)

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

# Whether this build compiles and runs the engine tests too (those that link no Qt);
# .ci/run turns it off for build/, as it runs them in the sanitized build.
MERVO_ENGINE_TESTS=${MERVO_ENGINE_TESTS:-ON}
# The benchmarks (tests/bench) are built on request: MERVO_BENCHMARKS=ON ./test.sh
# (the setting stays in the build's cache until MERVO_BENCHMARKS=OFF).

# mervo_configure [-DNAME=VALUE...]: configures $MERVO_BUILD with these settings and
# the warning gate; runs cmake again only when the cache holds other values.
mervo_configure() {
  local settings=("-DMERVO_WERROR=$MERVO_WERROR" "-DMERVO_ENGINE_TESTS=$MERVO_ENGINE_TESTS"
    ${MERVO_BENCHMARKS:+"-DMERVO_BUILD_BENCHMARKS=$MERVO_BENCHMARKS"} "$@") setting name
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

# mervo_use_clang: $MERVO_BUILD is built with clang (the sanitized builds; the fuzzers
# need it). A folder configured with another compiler is configured afresh, as cmake
# cannot switch compilers in place.
mervo_use_clang() {
  mervo_ensure_packages "${MERVO_CLANG_PACKAGES[@]}"
  export CC=clang CXX=clang++
  local cache="$MERVO_BUILD/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$cache"; then
    echo "$MERVO_BUILD was configured with another compiler: configuring it afresh"
    rm -rf "$cache" "$MERVO_BUILD/CMakeFiles" "$MERVO_BUILD/build.ninja"
  fi
}

# mervo_configure_sanitized: sets MERVO_BUILD to build-sanitize/ (or
# $MERVO_SANITIZE_BUILD) and configures it: clang, AddressSanitizer and UBSan, and the
# fuzzers, so tools/check-sanitize.sh and tests/fuzz/ share one build of the libraries.
mervo_configure_sanitized() {
  MERVO_BUILD=${MERVO_SANITIZE_BUILD:-$MERVO_ROOT/build-sanitize}
  MERVO_BENCHMARKS=OFF
  mervo_use_clang
  mervo_configure -DMERVO_SANITIZE=address -DMERVO_FUZZ=ON
}

# mervo_build [cmake --build args]: configures when needed, then builds.
mervo_build() {
  mervo_configure
  cmake --build "$MERVO_BUILD" -j "$(nproc)" "$@"
}
