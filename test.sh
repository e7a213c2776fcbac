#!/bin/sh
# Installs what is missing, builds KIVREL and runs the whole test suite headless.
# The benchmarks are built too, not run, so that a change breaking one fails
# here rather than at the next scripts/bench.
# Extra arguments go to ctest, e.g. ./test.sh -R Conversions
set -e
. "$(dirname -- "$0")/scripts/setup.sh"
kivrel_install
werror=OFF
[ -n "${CI:-}" ] && werror=ON
kivrel_build "$KIVREL_ROOT/build" -DCMAKE_BUILD_TYPE=Release -DKIVREL_WERROR=$werror -DKIVREL_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
cd "$KIVREL_ROOT/build"
exec ctest --output-on-failure --parallel "${KIVREL_JOBS:-$(nproc)}" "$@"
