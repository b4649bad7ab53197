# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Sourced by the project's scripts (scripts/, .ci/, bench/, packaging/tests/): installing the
# Debian packages a script needs, a virtual X display, and clean-up when the script ends.
#   source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

# Runs a command as root: directly when the script already is, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# A new machine has empty package lists: apt finds nothing until they are read once.
ensure_package_lists() {
    if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -print -quit 2>/dev/null)" ]; then
        as_root apt-get update
    fi
}

# Installs those of the named Debian packages that are not installed yet.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    # Another apt may be running (an unattended upgrade, a parallel job): wait for its lock.
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600
        install -y --no-install-recommends "${missing[@]}")
    ensure_package_lists
    as_root "${install[@]}" || { as_root apt-get update && as_root "${install[@]}"; }
}

# What runs when the script ends, however it ends: the last action registered runs first.
_exit_actions=()
at_exit() {
    _exit_actions+=("$(printf '%q ' "$@")")
}
_run_exit_actions() {
    local i
    for ((i = ${#_exit_actions[@]} - 1; i >= 0; i--)); do
        eval "${_exit_actions[i]}" || true
    done
}
trap _run_exit_actions EXIT

# Ends a background process and waits for it, if it is still there.
stop_process() {
    kill "$1" 2>/dev/null || return 0
    wait "$1" 2>/dev/null || true
}

# Waits for the background process PID of this shell to end, at most SECONDS; returns its exit
# status, or 124 when it is still running then (it is then stopped).
#   wait_for_exit PID SECONDS
wait_for_exit() {
    local status=0
    if ! timeout "$2" tail --pid="$1" --sleep-interval=0.1 --follow /dev/null; then
        stop_process "$1"
        return 124
    fi
    wait "$1" || status=$?
    return "$status"
}

# A scratch folder removed when the script ends; its path goes to the named variable.
make_scratch() {
    local folder
    folder=$(mktemp -d)
    at_exit rm -rf "$folder"
    printf -v "$1" '%s' "$folder"
}

# Starts Xvfb on a free display and exports DISPLAY; the server stops when the script ends.
#   start_xvfb [SCREEN]     SCREEN as WIDTHxHEIGHTxDEPTH, 1280x1024x24 by default
start_xvfb() {
    local screen=${1:-1280x1024x24} scratch display=
    make_scratch scratch
    mkfifo "$scratch/display"
    # Xvfb writes the display's number once it accepts clients: reading it waits for exactly that.
    # It never resets: by default the server starts anew each time its last client leaves, and a
    # client connecting meanwhile (the program, while find_window's searches come and go) is
    # refused.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$scratch/display" 2>"$scratch/xvfb.log" &
    at_exit stop_process $!
    read -r -t 30 display <"$scratch/display" || true
    if [ -z "$display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$scratch/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$display"
}

# Builds into build/ as the README's test command does (with the tests) when one of the named
# programs of build/bin/ is missing, dorvix by default.
#   build_if_missing [PROGRAM...]
build_if_missing() {
    local program
    for program in "${@:-dorvix}"; do
        [ -x "$_dorvix_root/build/bin/$program" ] && continue
        cmake -S "$_dorvix_root" -B "$_dorvix_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        cmake --build "$_dorvix_root/build" --parallel "$(nproc)"
        return
    done
}

# The title of the program's main window, as the regular expression find_window takes.
dorvix_window_title='^Calcul du Jour de P'

# Prints the id of the first visible X window whose title matches the regular expression TITLE,
# of the process PID when one is given, once it is mapped; fails when none is within 30 seconds,
# or as soon as the process has ended.
#   find_window TITLE [PID]
find_window() {
    local search=(xdotool search --all --onlyvisible) window deadline=$((SECONDS + 30))
    [ -z "${2:-}" ] || search+=(--pid "$2")
    while [ "$SECONDS" -le "$deadline" ]; do
        # The pattern comes last, after every option.
        window=$("${search[@]}" --name "$1" 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || { printf '%s\n' "$window"; return 0; }
        [ -z "${2:-}" ] || kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# CI's builds make the compiler's warnings on our own code errors (CI=true, as CI sets it); a
# user's build never does, so that a newer compiler's new warning does not stop it.
if [ "${CI:-}" = true ]; then
    warnings_as_errors=ON
else
    warnings_as_errors=OFF
fi

# Configures and builds build-clang/: the whole tree with clang, every warning on our code an
# error, and the compile commands clang-tidy reads (.ci/clang, .ci/tidy).
build_with_clang() {
    install_missing clang-14 libclang-rt-14-dev
    CC=clang-14 CXX=clang++-14 cmake -S "$_dorvix_root" -B "$_dorvix_root/build-clang" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVIX_BUILD_BENCHMARKS=ON \
        -DDORVIX_WARNINGS_AS_ERRORS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    cmake --build "$_dorvix_root/build-clang" --parallel "$(nproc)"
}

# The compiler flags of an instrumented build, and the run-time options of its runs: every
# report stops the run and fails it, leaks are detected too. Qt's and fontconfig's allocations
# that live until the end stay reachable, so they need no suppressions. strict_string_checks is
# left off: it takes strndup() of a bounded buffer without a final NUL, which is correct, for an
# overflow, and libxkbcommon-x11 does that at every start of a window on X11.
sanitizer_flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
export_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
}
_dorvix_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
