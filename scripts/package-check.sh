#!/usr/bin/env bash
# Checks the Debian package that ./package.sh built: its files and declared
# dependencies, the kiosk's restart rule, then installs it with apt-get,
# runs the installed till on new homes (the demo shop, an empty shop, a
# backup and its restore), and removes the package again: the shop's data
# must stay. Run as root (CI does).
set -euo pipefail
source "$(dirname "$0")/common.sh"

fail() {
  echo "package-check: FAILED: $*" >&2
  exit 1
}
step() { echo "package-check: $*"; }

deb="$(ls "$TAV_ROOT"/tav_*_amd64.deb 2>/dev/null | tail -n 1)"
[ -n "$deb" ] || fail "no tav_*_amd64.deb in $TAV_ROOT (run ./package.sh first)"
step "checking $(basename "$deb")"

# ---- Files --------------------------------------------------------------
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for file in ./usr/bin/tav ./usr/lib/tav/tav ./usr/lib/tav/tav-kiosk ./usr/lib/tav/tav-kiosk-session \
            ./lib/systemd/system/tav-kiosk.service ./etc/default/tav ./usr/share/tav/demo-ORBANA.ini \
            ./usr/share/doc/tav/README.md; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done
if grep -q '^\./var/lib/tav' <<<"$contents"; then
  fail "the package owns files in /var/lib/tav: removing it would remove the shop"
fi
dpkg-deb -I "$deb" conffiles | grep -qx /etc/default/tav || fail "/etc/default/tav is no conffile"
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture is not amd64"
[ "$(basename "$deb")" = "tav_$(dpkg-deb -f "$deb" Version)_amd64.deb" ] || fail "file name does not match the version"

# ---- Dependencies -------------------------------------------------------
depends="$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-ibase libqt6printsupport6 \
               libqt6serialport6 libqt6multimedia6 libfbclient2 firebird3.0-server-core firebird3.0-utils \
               qt6-qpa-plugins adduser libqt6sql6-odbc unixodbc tdsodbc; do
  grep -qx -- "$package" <<<"$depends" || fail "Depends lacks $package: $(dpkg-deb -f "$deb" Depends)"
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
for package in xinit xserver-xorg; do
  grep -qw -- "$package" <<<"$recommends" || fail "Recommends lacks $package"
done
# The package's tools are on the packaging machine: the program itself links
# nothing outside its declared dependencies.
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT
dpkg-deb -x "$deb" "$workdir/root"
if ldd "$workdir/root/usr/lib/tav/tav" | grep -q 'not found'; then
  fail "the program needs libraries that are not installed: $(ldd "$workdir/root/usr/lib/tav/tav" | grep 'not found')"
fi

# ---- The kiosk ------------------------------------------------------------
unit="$workdir/root/lib/systemd/system/tav-kiosk.service"
grep -qx 'Restart=on-failure' "$unit" || fail "the kiosk unit does not restart a failed till"
grep -qx 'ExecStart=/usr/lib/tav/tav-kiosk' "$unit" || fail "the kiosk unit starts something else"
grep -qx 'User=tav' "$unit" || fail "the kiosk does not run as the user tav"
# xinit passes on no status of its own: the kiosk script must end with the
# till's. A stand-in X server runs the session directly, a stand-in till
# ends with the status under test.
cat > "$workdir/xinit" <<'STANDIN'
#!/bin/sh
"$1"
exit 0
STANDIN
chmod +x "$workdir/xinit"
session="$workdir/root/usr/lib/tav/tav-kiosk-session"
sed "s#/usr/lib/tav/tav-kiosk-session#$session#" "$workdir/root/usr/lib/tav/tav-kiosk" > "$workdir/tav-kiosk"
chmod +x "$workdir/tav-kiosk"
for status in 0 1 3 139; do
  printf '#!/bin/sh\nexit %s\n' "$status" > "$workdir/till"
  chmod +x "$workdir/till"
  got=0
  RUNTIME_DIRECTORY="$workdir" TAV_XINIT="$workdir/xinit" TAV_BIN="$workdir/till" "$workdir/tav-kiosk" || got=$?
  [ "$got" = "$status" ] || fail "the kiosk ended with $got for a till status $status"
done
step "files, dependencies and the kiosk's exit status are right"

# ---- Install, run, remove ------------------------------------------------
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
[ -x /usr/bin/tav ] || fail "/usr/bin/tav is not installed"
getent passwd tav >/dev/null || fail "the user tav was not made"
[ -d /var/lib/tav ] || fail "/var/lib/tav was not made"
step "installed"
if command -v systemd-analyze >/dev/null 2>&1; then
  verified="$(systemd-analyze verify /lib/systemd/system/tav-kiosk.service 2>&1 | grep 'tav-kiosk' || true)"
  [ -z "$verified" ] || fail "systemd-analyze finds faults in the kiosk unit: $verified"
fi

home="$workdir/home"
cat > "$workdir/login.txt" <<'SCRIPT'
click edID
type 1000
key Enter
type 1234
key Enter
expect TfmMain/lAccept *
click SpeedButton28
click SpeedButton4
SCRIPT
POS_HOME="$home/demo" QT_QPA_PLATFORM=offscreen timeout 120 tav --script "$workdir/login.txt" \
  || fail "the installed till did not start and end on the demo shop"
[ -f "$home/demo/DATABASE/POS_STOCK_V3.FDB" ] && [ -f "$home/demo/Servers.ini" ] && [ -f "$home/demo/ORBANA.ini" ] \
  || fail "the first start did not make the demo shop"

printf 'click sbClose\n' > "$workdir/close.txt"
TAV_NEW_SHOP=empty POS_HOME="$home/empty" QT_QPA_PLATFORM=offscreen timeout 120 tav --script "$workdir/close.txt" \
  || fail "the installed till did not start on an empty shop"
[ -f "$home/empty/DATABASE/POS_STOCK_V3.FDB" ] || fail "the first start did not make the empty shop"

POS_HOME="$home/demo" tav --backup "$workdir/backups" || fail "tav --backup failed"
backup="$(ls "$workdir"/backups/POS_STOCK_V3_*.fbk | grep -v FAILED | head -n 1)"
[ -n "$backup" ] || fail "tav --backup made no backup"
restored="$(POS_HOME="$home/demo" tav --restore "$backup" "$workdir/restored/POS_STOCK_V3.FDB")" \
  || fail "tav --restore failed"
grep -q 'Restored .*bills' <<<"$restored" || fail "tav --restore did not say what it restored: $restored"
if POS_HOME="$home/demo" tav --restore "$backup" "$workdir/restored/POS_STOCK_V3.FDB" 2>/dev/null; then
  fail "tav --restore overwrote an existing database"
fi
step "the installed till runs, backs up and restores"

marker="/var/lib/tav/package-check-$$"
touch "$marker"
as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tav >/dev/null
[ ! -e /usr/bin/tav ] || fail "/usr/bin/tav is still there after the purge"
[ -f "$marker" ] || fail "purging the package removed the shop's data in /var/lib/tav"
rm -f "$marker"
step "removed; /var/lib/tav is kept"
echo "package-check: passed"
