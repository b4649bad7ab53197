#pragma once

#include <QLocale>

// Every text of the program is French, so its dates and numbers follow the user's settings only
// when these are French (France, Belgium, Canada, Switzerland, ...); otherwise French (France).
QLocale ChooseRegionalSettings(const QLocale &userSettings);
