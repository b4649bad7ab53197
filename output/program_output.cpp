// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "program_output.h"

#include <QByteArray>

#include <cstdio>

namespace
{

bool WriteWhole(std::FILE *stream, const QByteArray &bytes)
{
    // A size is never negative.
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
    // A full device is only noticed when the buffer is handed to the system.
    return std::fflush(stream) == 0 && written;
}

} // namespace

bool WriteStandardOutput(const QString &text)
{
    return WriteWhole(stdout, text.toUtf8());
}

bool WriteStandardOutput(const QByteArray &bytes)
{
    return WriteWhole(stdout, bytes);
}

void WriteStandardError(const QString &text)
{
    WriteWhole(stderr, text.toUtf8());
}

QString ErrorLine(const QString &problem, UsagePointer pointer)
{
    QString line = QStringLiteral("dorvix : ") + problem;
    switch (pointer) {
    case UsagePointer::None:
        return line;
    case UsagePointer::Usage:
        return line + QStringLiteral(" ; voir « dorvix --help ».");
    case UsagePointer::CommandLine:
        return line + QStringLiteral(" ; pour la ligne de commande, voir « dorvix --help ».");
    }
    return line;
}

void ReportError(const QString &problem, UsagePointer pointer)
{
    WriteStandardError(ErrorLine(problem, pointer) + u'\n');
}
