# Shared set-up of the build scripts: package installation and the configure step.
set -euo pipefail

QUIRELLE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of scripts/debian-packages that are missing; no apt-get update otherwise.
quirelle_install_packages() {
  local wanted missing=()
  wanted=$(grep -v '^\s*#' "$QUIRELLE_ROOT/scripts/debian-packages" | grep -v '^\s*$')
  for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The number-text tests check independence of the C locale under a decimal-comma locale.
quirelle_ensure_comma_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "no de_DE locale: the locale tests will skip"
}

# quirelle_configure <build dir> <cmake args...>: configures once; later runs let ninja re-check.
quirelle_configure() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$QUIRELLE_ROOT" -B "$dir" -G Ninja "$@"
  fi
}

quirelle_jobs() {
  nproc 2>/dev/null || echo 2
}
