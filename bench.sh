#!/usr/bin/env bash
# Builds the till in release mode and runs the benchmarks, printing their figures.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ensure_packages $TAV_RUN_PACKAGES $TAV_TEST_PACKAGES
ensure_firebird_server
build_tree "$TAV_ROOT/build-bench" Release

export TAV_BINARY="$TAV_ROOT/build-bench/app/tav"
QT_QPA_PLATFORM=offscreen "$TAV_ROOT/build-bench/bench/tav_bench" "$@"
