# Shared by run.sh, test.sh and bench.sh: package installation and the build.
# Sourced, not run.

TAV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# firebird3.0-server-core is the embedded engine; firebird3.0-utils brings gbak
# (backups and their checks) and isql-fb.
TAV_RUN_PACKAGES="g++ cmake ninja-build ccache qt6-base-dev qt6-serialport-dev qt6-multimedia-dev libqt6multimedia6 libqt6multimediawidgets6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav qt6-l10n-tools qt6-tools-dev libqt6sql6-ibase
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils qt6-qpa-plugins fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  libqt6sql6-odbc unixodbc tdsodbc"
# Building the Debian package: dpkg-shlibdeps finds the libraries the program needs.
TAV_PACKAGE_PACKAGES="dpkg-dev file"
TAV_TEST_PACKAGES="googletest libgtest-dev libbenchmark-dev socat xvfb xauth firebird3.0-server
  poppler-utils libsqliteodbc"

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are not installed yet; skips apt-get
# entirely when everything is there.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# Configures and builds into $1 (build type $2).
build_tree() {
  local dir="$1" type="$2"
  cmake -S "$TAV_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

# Starts a Firebird server on loopback port 3050 when none is listening.
ensure_firebird_server() {
  if (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then return 0; fi
  as_root mkdir -p /run/firebird3.0
  as_root chown firebird:firebird /run/firebird3.0
  as_root su -s /bin/sh firebird -c "/usr/sbin/fbguard -daemon -forever"
  for _ in $(seq 1 50); do
    if (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then return 0; fi
    sleep 0.2
  done
  echo "The Firebird server did not start on port 3050" >&2
  return 1
}
