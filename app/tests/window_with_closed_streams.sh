#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#
# The window started without its standard error (2>&-), output (1>&-) or input (0<&-), on a
# virtual X display and without XDG_RUNTIME_DIR, so that Qt has a warning to write at once: the
# window appears, answers "Calcul Grégorien" on a year it refuses with its box, and ends on
# Escape with status 0. Each step waits for the window that shows it.
#   window_with_closed_streams.sh PROGRAM
set -euo pipefail
program=$1

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: not tested"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
start_xvfb 1024x768x24
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pid=
at_exit stop_started
stop_started() { [ -z "$pid" ] || stop_process "$pid"; }

for stream in 2 1 0; do
    case $stream in
    2) "$program" 2>&- & ;;
    1) "$program" 1>&- & ;;
    0) "$program" 0<&- & ;;
    esac
    pid=$!
    window=$(find_window "$dorvix_window_title" "$pid") ||
        { echo "started without descriptor $stream: no window appeared" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    # The focus is in the year box: a refused year, then Tab to "Calcul Grégorien" and Return.
    xdotool type x
    xdotool key Tab Return
    box=$(find_window 'Saisie erron' "$pid") ||
        { echo "started without descriptor $stream: no rejection box" >&2; exit 1; }
    xdotool windowfocus --sync "$box" key Escape
    xdotool windowfocus --sync "$window" key Escape
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || { echo "started without descriptor $stream: status $status" >&2; exit 1; }
    echo "started without descriptor $stream: the window showed, answered and ended"
done
