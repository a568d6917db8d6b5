#!/bin/sh
# The installed till: runs /usr/lib/tav/tav with its home folder in
# /var/lib/tav (or $POS_HOME). Starting the till on a home that has no
# database location yet makes the shop there first: the demo cafe, or an
# empty shop with TAV_NEW_SHOP=empty (environment or /etc/default/tav).
set -e
asked="${TAV_NEW_SHOP:-}" # the environment goes before the defaults file
if [ -r /etc/default/tav ]; then
  . /etc/default/tav
fi
TAV_NEW_SHOP="${asked:-${TAV_NEW_SHOP:-demo}}"
TAV="${TAV_PROGRAM:-/usr/lib/tav/tav}"
POS_HOME="${POS_HOME:-/var/lib/tav}"
export POS_HOME

# The shop's files belong to the till's user: root working on the default
# home works as that user, so the kiosk can still write every file.
if [ "$(id -u)" = 0 ] && [ "$POS_HOME" = /var/lib/tav ] && getent passwd tav >/dev/null 2>&1; then
  exec runuser -u tav -- "$0" "$@"
fi

case "${1:-}" in
  --init-db|--restore|--backup|--help|-h) exec "$TAV" "$@" ;;
esac

if [ ! -f "$POS_HOME/Servers.ini" ]; then
  database="$POS_HOME/DATABASE/POS_STOCK_V3.FDB"
  mkdir -p "$POS_HOME/DATABASE"
  if [ ! -f "$database" ]; then
    if [ "$TAV_NEW_SHOP" = empty ]; then
      echo "tav: making an empty shop in $POS_HOME (log in with the master login 9999)"
      "$TAV" --init-db "$database"
    else
      echo "tav: making the demo shop in $POS_HOME"
      "$TAV" --init-db "$database" --demo
    fi
  fi
  if [ ! -f "$POS_HOME/ORBANA.ini" ]; then
    if [ "$TAV_NEW_SHOP" = empty ]; then
      printf '[ORBANA]\nPosNo=1\n' > "$POS_HOME/ORBANA.ini"
    else
      cp /usr/share/tav/demo-ORBANA.ini "$POS_HOME/ORBANA.ini"
    fi
  fi
  printf '[POS]\nDBPATH=%s/DATABASE\naddress=\n' "$POS_HOME" > "$POS_HOME/Servers.ini"
fi
exec "$TAV" "$@"
