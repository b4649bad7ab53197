// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "program_folder.h"

#include <QFileInfo>

QString ExecutableFolder()
{
    // The link the kernel keeps to the executable file; its target has every link resolved.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
