/*
 * Gives folder paths in one form, ending with "/", so file names can be appended directly.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

QString WithTrailingSeparator(const QString &folder)
{
    const QChar separator = u'/';
    return folder.endsWith(separator) ? folder : folder + separator;
}

QString RunningProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    // Empty when the path does not exist; the unresolved folder then serves.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return WithTrailingSeparator(resolved.isEmpty() ? folder : resolved);
}
