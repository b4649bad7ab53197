#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Starts a copy of the program whose qt.conf points Qt's translations to an empty folder, as on
# a machine without Qt's French translation, and checks that it still runs (program_starts.sh).
#   starts_without_qt_translation.sh PROGRAM PREFIX PLUGINS
# PREFIX and PLUGINS are Qt's own, which a qt.conf beside the program would otherwise replace.
set -euo pipefail
program=$1
prefix=$2
plugins=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/translations"
cp "$program" "$work/dorvix"
# The window's module, which the program looks for beside itself.
cp -r "$(dirname "$program")/modules" "$work/"
cat >"$work/qt.conf" <<CONF
[Paths]
Prefix=$prefix
Plugins=$plugins
Translations=$work/translations
CONF
bash "$(dirname "${BASH_SOURCE[0]}")/program_starts.sh" "$work/dorvix" C.UTF-8
