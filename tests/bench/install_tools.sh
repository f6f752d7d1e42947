# Sourced by the benchmarks: bench_install PACKAGE... installs the Debian packages that
# are missing (the peers raced against, the documentation used as input) with the
# build's own installer, in a subshell so its shell options stay out of the benchmark.
bench_install() {
    bash -c 'source "$1/tools/common.sh"; shift; mervo_ensure_packages "$@"' _ "$root" "$@" >&2 ||
        { echo "could not install $*: run as root, or install them first" >&2; exit 2; }
}
