#!/usr/bin/env bash
# Installs what is missing, builds Wayhome and starts it (extra arguments go to the game,
# for example ./play.sh --windowed).
source "$(dirname "$0")/tools/dev/common.sh"
wh_install_packages
wh_build "$WH_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$WH_ROOT/build/wayhome" "$@"
