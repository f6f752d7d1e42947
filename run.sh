#!/usr/bin/env bash
# Installs what is missing, builds MERVO and starts it on the bundled sample collection.
source "$(dirname "$0")/tools/common.sh"
mervo_ensure_packages
mervo_build --target mervo
exec "$MERVO_BUILD/bin/mervo" "$MERVO_ROOT/samples/index.htm" "$@"
