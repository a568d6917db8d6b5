#!/usr/bin/env bash
# Builds the Debian package tav_<version>_amd64.deb in the checkout's folder
# with CPack's DEB generator.
#   ./package.sh              a release build in build-package
#   ./package.sh BUILD_DIR    packages an existing build (CI packages the build it tested)
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ensure_packages $TAV_RUN_PACKAGES $TAV_PACKAGE_PACKAGES
dir="${1:-$TAV_ROOT/build-package}"
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$TAV_ROOT" -B "$dir" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
else
  cmake -S "$TAV_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAV_BUILD_TESTS=OFF -DTAV_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" --target tav
rm -f "$dir"/tav_*_amd64.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb="$(ls "$dir"/tav_*_amd64.deb)"
cp "$deb" "$TAV_ROOT/"
echo "Built $TAV_ROOT/$(basename "$deb")"
