/*
 * Checks that ChooseRegionalSettings returns French settings unchanged, whatever their territory,
 * and replaces those of other languages by French (France).
 */
#include "regional_settings.h"

#include <gtest/gtest.h>

namespace
{

TEST(RegionalSettings, FrenchSettingsAreKept)
{
    for (const QLocale::Territory territory :
         {QLocale::France, QLocale::Belgium, QLocale::Canada, QLocale::Switzerland}) {
        const QLocale user(QLocale::French, territory);
        EXPECT_EQ(ChooseRegionalSettings(user), user) << user.name().toStdString();
    }
}

TEST(RegionalSettings, OtherSettingsFallBackToFrance)
{
    const QLocale france(QLocale::French, QLocale::France);
    // The C locale is among them: it names no language, so it falls back as well.
    for (const QLocale &user :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        EXPECT_EQ(ChooseRegionalSettings(user), france) << user.name().toStdString();
    }
}

} // namespace
