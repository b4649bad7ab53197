// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "program_output.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <optional>

namespace
{

// Where the program's writing on standard output began: the offset of the file at the first
// write, none for a stream without offsets (a pipe, a terminal); unknown before the first write.
std::optional<qint64> writingStart;
bool anythingWritten = false;

// Standard output, as a file that may be cut back; it is never closed.
bool OpenStandardOutput(QFile &file)
{
    return file.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
}

// Keeps where the writing on standard output begins, before its first write.
void NoteWritingStart()
{
    if (anythingWritten)
        return;
    anythingWritten = true;
    QFile file;
    writingStart = OpenStandardOutput(file) && !file.isSequential()
                       ? std::optional<qint64>(file.pos())
                       : std::nullopt;
}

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
    return WriteStandardOutput(text.toUtf8());
}

bool WriteStandardOutput(const QByteArray &bytes)
{
    NoteWritingStart();
    return WriteWhole(stdout, bytes);
}

bool TakeBackStandardOutput()
{
    if (!anythingWritten)
        return true;
    if (!writingStart)
        return false;
    // Whatever the buffer still holds is dropped with the rest.
    std::fflush(stdout);
    QFile file;
    if (!OpenStandardOutput(file) || !file.resize(*writingStart))
        return false;
    // Later writes, if any, follow what is kept.
    std::fseek(stdout, long(*writingStart), SEEK_SET);
    return true;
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
