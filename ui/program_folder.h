#pragma once

#include <QString>

// The folder as given, with one "/" appended unless it already ends with one (the root "/").
QString WithTrailingSeparator(const QString &folder);

// The folder of the running executable, symbolic links resolved, ending with "/".
QString RunningProgramFolder();
