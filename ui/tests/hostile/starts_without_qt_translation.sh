#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
# Starts a copy of the program whose qt.conf points Qt's translations to an empty folder, as on
# a machine without Qt's French translation, and checks that it still runs (program_starts.sh).
#   starts_without_qt_translation.sh PROGRAM MODULE PREFIX PLUGINS
# MODULE is the program's window; PREFIX and PLUGINS are Qt's own, which a qt.conf beside the
# program would otherwise replace.
set -euo pipefail
program=$1
module=$2
prefix=$3
plugins=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/translations" "$work/bin"
cp "$program" "$work/bin/dorvix"
# The window's module, at the same path from the program as in the build tree.
module_path=$work/bin/$(realpath --relative-to="$(dirname "$program")" "$module")
mkdir -p "$(dirname "$module_path")"
cp "$module" "$module_path"
cat >"$work/bin/qt.conf" <<CONF
[Paths]
Prefix=$prefix
Plugins=$plugins
Translations=$work/translations
CONF
bash "$(dirname "${BASH_SOURCE[0]}")/program_starts.sh" "$work/bin/dorvix" C.UTF-8
