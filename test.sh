#!/usr/bin/env bash
# Sets up this machine, builds the till and runs every test.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ensure_packages $TAV_RUN_PACKAGES $TAV_TEST_PACKAGES
ensure_firebird_server
export TAV_REQUIRE_FIREBIRD_SERVER=1
build_tree "$TAV_ROOT/build-test" Debug

cd "$TAV_ROOT/build-test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
