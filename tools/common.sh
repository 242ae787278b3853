# shellcheck shell=bash
# What the project's scripts share. Source it; it changes no folder, so paths on a command line keep their meaning.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PRESET=${HARVELLE_PRESET:-default}
BUILD=$ROOT/build
[[ $PRESET != sanitize && $PRESET != fuzz ]] || BUILD=$ROOT/build-$PRESET

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Prints the comment at the top of the calling script, and ends it, when the argument asks for help.
offer_help() {
    [[ ${1:-} == -h || ${1:-} == --help ]] || return 0
    sed -n '2,/^# shellcheck/{/^# shellcheck/!s/^# //p}' "$0"
    exit 0
}

# Installs those of packages.txt, and of the arguments, that are missing.
# shellcheck disable=SC2120
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see packages.txt for what must be installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(comm -23 \
        <({ sed 's/#.*//' "$ROOT/packages.txt"; echo "$@"; } | xargs -n1 | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2 || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" >&2 || fail "could not install ${missing[*]}"
}

configure() {
    # The default and ci presets share a folder, so the note says which of them it was last set up for.
    [[ -f $BUILD/build.ninja && $(cat "$BUILD/preset" 2>/dev/null) == "$PRESET" ]] && return
    cmake -S "$ROOT" --preset "$PRESET" --log-level=WARNING >&2
    echo "$PRESET" >"$BUILD/preset"
}

# Builds one target. Progress goes to stderr, which leaves stdout to the program that runs next.
build() {
    install_packages
    configure
    cmake --build "$BUILD" --target "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
}

# The project's C++ files, each ended by a NUL.
cpp_files() {
    find "$ROOT"/{src,tests,bench,tools} \( -name '*.cpp' -o -name '*.h' \) -print0
}
