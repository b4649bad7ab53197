// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "desktop_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

namespace
{

// xdg-mime reads a few small files; one that takes longer is not answering.
constexpr int XdgMimeTimeout = 5000; // ms

// xdg-open that cannot start a viewer says so within moments. One still running after this long
// has started the viewer and waits for it to be closed; how it ends then is the viewer's affair.
constexpr int ViewerStartPeriod = 10000; // ms

// Inside a Flatpak or Snap sandbox the desktop's portal opens documents, and QDesktopServices
// talks to it; xdg-open there is only a relay to the portal.
bool InsideSandbox()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

// Tells `outcome` once; later calls are ignored.
ViewerOutcome Once(ViewerOutcome outcome)
{
    auto pending = std::make_shared<ViewerOutcome>(std::move(outcome));
    return [pending](bool started) {
        if (*pending)
            std::exchange(*pending, nullptr)(started);
    };
}

// Starts `program` with `arguments` (no shell) as a process of `owner`, and tells `ended` its
// status once it has ended: 0 for success, -1 when it could not start or crashed. The process
// object goes once it has ended.
QProcess *StartWatched(QObject *owner, const QString &program, const QStringList &arguments,
                       QProcess::ProcessChannelMode channels,
                       const std::function<void(QProcess *, int status)> &ended)
{
    auto *process = new QProcess(owner);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(channels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, ended](int code, QProcess::ExitStatus status) {
                         ended(process, status == QProcess::NormalExit ? code : -1);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, ended](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // finished follows
                         ended(process, -1);
                         process->deleteLater();
                     });
    process->start(program, arguments);
    return process;
}

// Hands the document to xdg-open and watches how xdg-open ends.
void StartXdgOpen(const QString &path, QObject *owner, const ViewerOutcome &outcome)
{
    // A file URL, as QDesktopServices gives it: one argument that never begins with "-".
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    // The viewer writes its messages where the program writes its own, as it would if the
    // desktop had started it.
    QProcess *opener =
        StartWatched(owner, QStringLiteral("xdg-open"), {url}, QProcess::ForwardedChannels,
                     [outcome](QProcess *, int status) { outcome(status == 0); });
    QTimer::singleShot(ViewerStartPeriod, opener, [outcome] { outcome(true); });
}

} // namespace

QString WithTrailingSeparator(const QString &folder)
{
    const QChar separator = u'/';
    return folder.endsWith(separator) ? folder : folder + separator;
}

void OpenWithDesktopViewer(const QString &path, QObject *owner, ViewerOutcome outcome)
{
    const ViewerOutcome tell = Once(std::move(outcome));
    const QString type =
        QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    const auto named = [path, owner, tell](QProcess *query, int status) {
        if (status != 0 || query->readAllStandardOutput().trimmed().isEmpty())
            return tell(false);
        if (InsideSandbox())
            return tell(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
        StartXdgOpen(path, owner, tell);
    };
    QProcess *query = StartWatched(owner, QStringLiteral("xdg-mime"),
                                   {QStringLiteral("query"), QStringLiteral("default"), type},
                                   QProcess::SeparateChannels, named);
    QTimer::singleShot(XdgMimeTimeout, query, [query] { query->kill(); });
}
