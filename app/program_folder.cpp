// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "program_folder.h"

#include <QFileInfo>

QString ExecutableFolder()
{
    // The link the kernel keeps to the executable file; its target has every link resolved.
    // Without /proc there is none: the root stands for the folder then, never the current
    // folder, from which nothing may be loaded.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}
