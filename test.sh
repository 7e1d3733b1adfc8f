#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests. It needs no display and no GPU.
# --all adds the format check, clang-tidy, the sanitizers and the run in a simulated headset.
set -euo pipefail
cd "$(dirname "$0")"
source Tools/common.sh

case "$*" in
    "") all=false ;;
    --all) all=true ;;
    *) echo "usage: test.sh [--all]" >&2 && exit 2 ;;
esac

# run_tests PRESET FOLDER
run_tests() {
    echo "== Tests in $2"
    forget_if_moved "$2"
    cmake --preset "$1" --log-level=WARNING ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON} >/dev/null
    cmake --build "$2"
    ctest --test-dir "$2" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

sources() {
    find Engine Runtime Host Bench Tests -name "$1" -print0
}

install_missing "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev xvfb xdotool locales
run_tests test build
$all || exit 0

install_missing clang-format clang-tidy
echo "== Format"
{ sources '*.h' && sources '*.cpp'; } | xargs -0 clang-format --dry-run --Werror
echo "== clang-tidy"
sources '*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build --quiet 2>&1 |
    sed '/ generated\.$/d'

run_tests sanitize build/sanitize

echo "== Tests in a simulated headset"
Tools/headset-rig.sh build/zephrune-rig-tests
