#include "regional_settings.h"

QLocale ChooseRegionalSettings(const QLocale &userSettings)
{
    if (userSettings.language() == QLocale::French)
        return userSettings;
    return QLocale(QLocale::French, QLocale::France);
}
