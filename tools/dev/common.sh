# Shared by play.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

WH_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
WH_PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libfontconfig-dev fontconfig fonts-nanum
  libgtest-dev libgmock-dev libbenchmark-dev python3 clang-format
  xvfb xauth xdotool)
# Only tools/dev/fuzz.sh needs these (the libFuzzer build); the normal build does not.
WH_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

wh_install_packages() {
  local missing=()
  for p in "${WH_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "Please install as root: apt-get install -y ${missing[*]}" >&2; exit 1
    fi
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# wh_build DIR [cmake options...]
wh_build() {
  local dir="$1"; shift
  local opts=(-DWH_PCH=ON)
  # ccache, where installed, makes rebuilds in several checkouts of the tree cheap; it cannot
  # share precompiled headers between checkouts, so they are only used without it (a build
  # from nothing, as in CI, is about a fifth quicker with them).
  if command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
    export CCACHE_BASEDIR="$WH_ROOT"
    opts=(-DWH_PCH=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$WH_ROOT" -B "$dir" -G Ninja "${opts[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
