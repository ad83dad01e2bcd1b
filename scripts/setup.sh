# Sourced by test.sh and run.sh: installs the Debian packages the build needs
# (only those missing, quietly when none is) and configures a build folder.

ROVINDEL_PACKAGES=(
  g++ cmake ninja-build pkg-config mold
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libxlsxwriter-dev libzip-dev libpugixml-dev python3-openpyxl
  locales
  qt6-base-dev libxcb1-dev libcurl4-openssl-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-data-exchange-dev
)

rovindel_install_packages() {
  local missing=()
  local pkg
  for pkg in "${ROVINDEL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || return 1
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || return 1
}

# How many compilers and tests run side by side: ROVINDEL_JOBS, or one a
# core.
ROVINDEL_JOBS=${ROVINDEL_JOBS:-$(nproc)}

# rovindel_build <folder> <cmake options...>: every target, or only those
# ROVINDEL_TARGETS names (separated by blanks).
rovindel_build() {
  local dir=$1
  shift
  local targets=()
  [ -n "${ROVINDEL_TARGETS:-}" ] && read -r -a targets <<<"--target $ROVINDEL_TARGETS"
  cmake -S "$ROVINDEL_ROOT" -B "$ROVINDEL_ROOT/$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$ROVINDEL_ROOT/$dir" -j "$ROVINDEL_JOBS" "${targets[@]}" || return 1
}
