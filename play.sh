#!/usr/bin/env bash
# Installs what is missing, builds Wayhome and starts it (extra arguments go to the game,
# for example ./play.sh --windowed).
source "$(dirname "$0")/tools/dev/common.sh"
wh_install_packages
# Without precompiled headers: with them GCC 12 warns falsely of bounds in std::string at -O2.
wh_build "$WH_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWH_PCH=OFF
exec "$WH_ROOT/build/wayhome" "$@"
