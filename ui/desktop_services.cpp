// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace
{

// xdg-mime reads a few small files; one that takes longer is not answering.
constexpr int XdgMimeTimeout = 5000; // ms

// Whether the desktop names an application for documents of this type. xdg-open, which
// QDesktopServices hands the document to, starts it and reports success whether or not one
// exists, so the question is asked first, of xdg-mime: a program and its arguments, no shell.
bool DesktopHasApplicationFor(const QString &type)
{
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(XdgMimeTimeout)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

QString WithTrailingSeparator(const QString &folder)
{
    const QChar separator = u'/';
    return folder.endsWith(separator) ? folder : folder + separator;
}

QString RunningProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return WithTrailingSeparator(resolved.isEmpty() ? folder : resolved);
}

bool OpenWithDesktopViewer(const QString &path)
{
    const QString type =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return DesktopHasApplicationFor(type) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
