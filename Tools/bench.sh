#!/usr/bin/env bash
# Builds and runs the benchmark, and prints a "name value" line for each figure.
set -euo pipefail
cd "$(dirname "$0")/.."
source Tools/common.sh

build_program zephrune-bench >&2
build/zephrune-bench
