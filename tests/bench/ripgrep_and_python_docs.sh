# Sourced by the benchmarks that race mervo-cli against ripgrep on Python's HTML
# documentation: checks for mervo-cli at $cli, installs ripgrep and python3.11-doc with
# apt-get when they are missing (needs root), and checks that $corpus exists.
if [ ! -x "$cli" ]; then
    echo "no mervo-cli at $cli: build it first (cmake --build build --target mervo-cli)" >&2
    exit 2
fi
source "$root/tests/bench/install_tools.sh"
bench_install ripgrep python3.11-doc
[ -d "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 2; }
