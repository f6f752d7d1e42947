# Sourced by the benchmarks that race mervo-cli against ripgrep on Python's HTML
# documentation: checks for mervo-cli at $cli, installs ripgrep and python3.11-doc with
# apt-get when they are missing (needs root), and checks that $corpus exists.
if [ ! -x "$cli" ]; then
    echo "no mervo-cli at $cli: build it first (cmake --build build --target mervo-cli)" >&2
    exit 2
fi
missing=()
command -v rg >/dev/null || missing+=(ripgrep)
[ -d /usr/share/doc/python3.11/html ] || missing+=(python3.11-doc)
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        echo "run as root, or install ${missing[*]} first" >&2
        exit 2
    fi
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >/dev/null ||
        { echo "apt-get install ${missing[*]} failed" >&2; exit 2; }
fi
[ -d "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 2; }
