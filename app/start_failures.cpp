// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "start_failures.h"

#include <QByteArray>

#include <cstdio>

namespace StartFailures
{

QString Line(const QString &problem)
{
    return QStringLiteral("dorvix : %1 ; pour la ligne de commande, voir « dorvix --help ».")
        .arg(problem);
}

} // namespace StartFailures

int ReportStartFailure(const QString &problem)
{
    // UTF-8 whatever the locale, as the command line writes, in one write.
    const QByteArray line = (StartFailures::Line(problem) + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, line.size(), stderr);
    std::fflush(stderr);
    return StartFailures::Status;
}
