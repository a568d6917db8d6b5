#!/usr/bin/env bash
# Sets up this machine, builds the till, creates the demo shop on the embedded
# database on the first run, and starts the till.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ensure_packages $TAV_RUN_PACKAGES
build_tree "$TAV_ROOT/build" Release

export POS_HOME="${POS_HOME:-$TAV_ROOT/home}"
TAV="$TAV_ROOT/build/app/tav"

if [ ! -f "$POS_HOME/DATABASE/POS_STOCK_V3.FDB" ]; then
  echo "Creating the demo shop in $POS_HOME"
  mkdir -p "$POS_HOME/DATABASE"
  "$TAV" --init-db "$POS_HOME/DATABASE/POS_STOCK_V3.FDB" --demo
  [ -f "$POS_HOME/Servers.ini" ] || printf '[POS]\nDBPATH=%s\naddress=\n' "$POS_HOME/DATABASE" > "$POS_HOME/Servers.ini"
  [ -f "$POS_HOME/ORBANA.ini" ] || cp "$TAV_ROOT/db/demo-ORBANA.ini" "$POS_HOME/ORBANA.ini"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting the till under a virtual X server (xvfb-run)."
  ensure_packages xvfb xauth
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$TAV" "$@"
fi
exec "$TAV" "$@"
