#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Starts the program under the regional setting given as LANG and LC_ALL on a virtual X display,
# waits for its window to be mapped, ends it with Escape and checks that it ended with status 0:
# a program that ends before its window shows, or crashes at any moment of its run, fails.
# Skipped (77) where Xvfb or xdotool is missing.
#   program_starts.sh PROGRAM SETTING
set -euo pipefail
program=$1
setting=$2

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: not tested"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/common.sh"
start_xvfb 1024x768x24
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
make_scratch work

failed() {
    echo "dorvix under $setting: $1" >&2
    cat "$work/errors" >&2
    exit 1
}

LANG=$setting LC_ALL=$setting "$program" 2>"$work/errors" &
pid=$!
at_exit stop_process "$pid"
status=0
if ! window=$(find_window "$dorvix_window_title" "$pid"); then
    kill -0 "$pid" 2>/dev/null && failed "no window showed within 30 s"
    wait "$pid" || status=$?
    failed "ended with status $status before its window showed"
fi

# Without a window manager the window has the focus it is given; Escape ends the program.
timeout 30 xdotool windowfocus --sync "$window" key Escape ||
    echo "the window could not be given Escape" >&2
wait_for_exit "$pid" 30 || status=$?
[ "$status" -ne 124 ] || failed "did not end on Escape within 30 s"
[ "$status" -eq 0 ] || failed "ended with status $status after its window showed"
echo "dorvix ran under $setting"
