// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QString>

// The folder of the running executable, symbolic links resolved, as the file system names it
// (no final "/" but for the root, which also stands for it where the system does not say). The
// window's module and the help document are found from it.
// Read from the system, not from an application object, so that it is the same before one
// exists and after.
QString ExecutableFolder();
