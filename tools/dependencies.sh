# Sourced by tools/play and tools/test: makes sure the build tools and libraries are there.
# On Debian as root the missing packages are installed with apt-get; otherwise the exact
# command to run is printed and the script stops.

# needs_packages PACKAGE... : the Debian packages missing for a build (and for the tests
# when VORDA_NEED_TEST_TOOLS=1).
vorda_missing_packages() {
    local missing=()
    command -v cmake >/dev/null 2>&1 || missing+=(cmake)
    command -v g++ >/dev/null 2>&1 || missing+=(g++)
    command -v ninja >/dev/null 2>&1 || command -v make >/dev/null 2>&1 || missing+=(ninja-build)
    [ -e /usr/include/ncursesw/curses.h ] || [ -e /usr/include/ncursesw/ncurses.h ] || missing+=(libncurses-dev)
    # the CMake configuration needs GoogleTest even for the game alone
    [ -e /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    if [ "${VORDA_NEED_TEST_TOOLS:-0}" = 1 ]; then
        [ -e /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
        command -v tmux >/dev/null 2>&1 || missing+=(tmux)
    fi
    echo "${missing[@]}"
}

vorda_ensure_dependencies() {
    local missing
    missing=$(vorda_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
        echo "Installing: $missing"
        apt-get update -qq
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
        missing=$(vorda_missing_packages)
        [ -z "$missing" ] && return 0
        echo "Still missing after apt-get: $missing" >&2
        return 1
    fi
    echo "Missing build dependencies. Run this first:" >&2
    echo "    sudo apt-get install -y $missing" >&2
    return 1
}

# The CMake generator to use: Ninja when there, else Makefiles.
vorda_generator() {
    if command -v ninja >/dev/null 2>&1; then echo Ninja; else echo "Unix Makefiles"; fi
}
