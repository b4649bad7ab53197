// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#pragma once

#include <QString>

// The folder of the running executable, symbolic links resolved, ending with "/". The window's
// module is loaded from it and the help document is looked up in it. Read from the system, not
// from an application object, so that it is the same before one exists and after.
QString ExecutableFolder();
