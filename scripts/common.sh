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

# CI sets CI=true: there a missing consumer of the program's output fails the run.
quirelle_in_ci() {
  [ "${CI:-}" = true ] || [ "${CI:-}" = 1 ]
}

# The number-text tests check independence of the C locale under a decimal-comma locale.
quirelle_ensure_comma_locale() {
  # de_DE for the decimal comma, en_US for the U.S. measurement system of the page setup.
  local sudo="" name
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  for name in de_DE en_US; do
    locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$" && continue
    if ! $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"; then
      if quirelle_in_ci; then
        echo "no $name locale: CI needs it for the number-text tests" >&2
        exit 1
      fi
      echo "no $name locale: its tests will skip"
    fi
  done
}

# Prints the sources that a "// no-unity:" line keeps out of the batched units.
quirelle_unity_alone() {
  (cd "$QUIRELLE_ROOT" && grep -rl --include='*.cpp' --exclude-dir=build '^// no-unity:' . || true) |
    sort
}

# quirelle_configure <build dir> <cmake args...>: configures a new folder, and configures again
# from a fresh cache (so that a dropped option goes too) whenever the arguments change; otherwise
# ninja re-runs cmake itself when a build file changes. A file gaining or losing its no-unity
# line changes no build file, so that reconfigures too.
quirelle_configure() {
  local dir=$1
  shift
  local stamp="$dir/quirelle-configure-args" alone_stamp="$dir/quirelle-unity-alone"
  local wanted alone fresh=()
  wanted=$(printf '%s\n' "$QUIRELLE_ROOT" "$@")
  alone=$(quirelle_unity_alone)
  if [ -f "$dir/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    if [ -f "$alone_stamp" ] && [ "$(cat "$alone_stamp")" = "$alone" ]; then
      return 0
    fi
    cmake "$dir" >/dev/null
    printf '%s\n' "$alone" >"$alone_stamp"
    return 0
  fi
  rm -f "$stamp"
  [ -f "$dir/CMakeCache.txt" ] && fresh=(--fresh)
  cmake "${fresh[@]}" -S "$QUIRELLE_ROOT" -B "$dir" -G Ninja "$@"
  printf '%s\n' "$wanted" >"$stamp"
  printf '%s\n' "$alone" >"$alone_stamp"
}

# Lets every clone share one compiler cache: paths are hashed relative to the checkout, the
# working folder is not hashed, and the cache (ccache's own, or $CCACHE_DIR) holds a few builds.
quirelle_use_ccache() {
  command -v ccache >/dev/null || return 0
  export CCACHE_BASEDIR="$QUIRELLE_ROOT" CCACHE_NOHASHDIR=1
  local max_gib
  max_gib=$(ccache -k max_size | awk '{ n = $1 + 0; u = $0; sub(/^[0-9.]+ */, "", u)
    u = toupper(substr(u, 1, 1))
    print n == 0 ? 1e9 : u == "T" ? n * 1024 : u == "M" ? n / 1024 : u == "K" ? n / 1048576 : n }')
  if awk -v m="$max_gib" 'BEGIN { exit !(m < 10) }'; then
    export CCACHE_MAXSIZE=10G
  fi
}

# Prints the tracked C++ files, NUL-separated (every C++ file outside build/ without git).
quirelle_cxx_files() {
  if git -C "$QUIRELLE_ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$QUIRELLE_ROOT" ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc'
  else
    (cd "$QUIRELLE_ROOT" && find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \
      -o -name '*.hpp' -o -name '*.cc' \) -printf '%P\0')
  fi
}

QUIRELLE_CLANG_FORMAT=clang-format-14

# Fails, listing them, when C++ files differ from what the repository's .clang-format makes of them.
quirelle_check_format() {
  local unformatted
  # A missing tool or an unreadable style would otherwise pass as "no file differs".
  (cd "$QUIRELLE_ROOT" && "$QUIRELLE_CLANG_FORMAT" --style=file --dump-config >/dev/null)
  # clang-format names each file that differs in a "code should be clang-formatted" error.
  unformatted=$(cd "$QUIRELLE_ROOT" && quirelle_cxx_files |
    xargs -0 -r -n 64 -P "$(quirelle_jobs)" "$QUIRELLE_CLANG_FORMAT" --style=file --dry-run \
      -Werror 2>&1 | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' |
    sort -u || true)
  [ -z "$unformatted" ] && return 0
  echo "These files need clang-format (run scripts/format):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  return 1
}

# quirelle_stage_done <stage>: prints the wall time since the previous call (or the script's start)
# and the CPU time its finished child processes used meanwhile, so that a CI log shows where
# its time goes.
QUIRELLE_STAGE_START=$SECONDS
QUIRELLE_STAGE_CPU=0
quirelle_stage_done() {
  local cpu times_file
  # times in a pipe or $(...) would run in a subshell, which has no children of its own.
  times_file=$(mktemp)
  times >"$times_file"
  cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] }
    printf "%d", t }' "$times_file")
  rm -f "$times_file"
  printf 'Time: %s took %ds, %ds of CPU\n' "$1" $((SECONDS - QUIRELLE_STAGE_START)) \
    $((cpu - QUIRELLE_STAGE_CPU))
  QUIRELLE_STAGE_START=$SECONDS
  QUIRELLE_STAGE_CPU=$cpu
}

# QUIRELLE_JOBS caps the parallelism on a shared machine.
quirelle_jobs() {
  if [ -n "${QUIRELLE_JOBS:-}" ]; then echo "$QUIRELLE_JOBS"; else nproc 2>/dev/null || echo 2; fi
}

# quirelle_check_disk <folder> <GiB>: warns when the folder's disk has less free space than a
# build needs, so that a full disk reads as that rather than as a linker crash.
quirelle_check_disk() {
  local free_kib
  mkdir -p "$1"
  free_kib=$(df -Pk "$1" 2>/dev/null | awk 'NR == 2 { print $4 }')
  [ -n "$free_kib" ] || return 0
  if [ "$free_kib" -lt $(($2 * 1024 * 1024)) ]; then
    echo "Warning: $(($free_kib / 1024 / 1024)) GiB free under $1; this build needs about $2 GiB" \
      "(a full disk makes the compiler or linker crash)." >&2
  fi
}
