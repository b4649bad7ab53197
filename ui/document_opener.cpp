/*
 * Opens a local file by passing Qt its path as a URL.
 */
#include "document_opener.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWithDesktopViewer(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
