#!/bin/sh
# Shared set-up step: installs the Debian packages the build needs, then
# configures and builds into a build folder. Sourced by run.sh, test.sh
# and the scripts in scripts/; it defines kivrel_install and kivrel_build.

KIVREL_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libeigen3-dev libspectra-dev libdime-dev libfmt-dev libfast-float-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra poppler-utils"

kivrel_missing() {
    missing=""
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        case "$status" in
            *"install ok installed"*) ;;
            *) missing="$missing $pkg" ;;
        esac
    done
    echo "$missing"
}

# kivrel_install [extra packages...]: installs whatever of the build's
# packages (and the extra ones) is not installed yet.
kivrel_install() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "kivrel: this set-up needs Debian's package tools (dpkg, apt-get)." >&2
        return 1
    fi
    missing=$(kivrel_missing $KIVREL_PACKAGES "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        as_root=""
    elif command -v sudo >/dev/null 2>&1; then
        as_root="sudo"
    else
        echo "kivrel: missing packages:$missing" >&2
        echo "kivrel: run this as root or install sudo, then try again." >&2
        return 1
    fi
    echo "kivrel: installing$missing"
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing || return 1
}

# kivrel_build DIR [cmake options...]: configures and builds DIR; only the
# target KIVREL_TARGET when that is set, with KIVREL_JOBS jobs when that is
# set (several builds on one machine), else as many as the machine has.
kivrel_build() {
    dir=$1
    shift
    cmake -S "$KIVREL_ROOT" -B "$dir" -G Ninja "$@" || return 1
    cmake --build "$dir" --parallel ${KIVREL_JOBS:+"$KIVREL_JOBS"} ${KIVREL_TARGET:+--target "$KIVREL_TARGET"} || return 1
}

KIVREL_ROOT=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
case "$KIVREL_ROOT" in
    */scripts) KIVREL_ROOT=$(dirname -- "$KIVREL_ROOT") ;;
esac
