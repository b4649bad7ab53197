// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "output.h"

#include <QByteArray>

#include <cstdio>

namespace
{

bool WriteWhole(std::FILE *stream, const QByteArray &bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
                         static_cast<std::size_t>(bytes.size());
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
