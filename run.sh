#!/bin/sh
# Installs what is missing, builds KIVREL in Release and starts it.
set -e
. "$(dirname -- "$0")/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "kivrel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session." >&2
    exit 1
fi
kivrel_install
KIVREL_TARGET=kivrel kivrel_build "$KIVREL_ROOT/build" -DCMAKE_BUILD_TYPE=Release
exec "$KIVREL_ROOT/build/kivrel" "$@"
