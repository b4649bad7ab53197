/*
 * Tests two decisions taken before the program shows anything: whether the arguments ask for the
 * window, and whether a display is named for it. The first is checked row by row from a table
 * passed to IsWindowUse. The second calls IsDisplayNamed inside a fixture that clears the display
 * variables first and restores them afterwards, because qputenv and qunsetenv change the
 * environment of the whole test process.
 */
#include "face_choice.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdlib>

namespace
{

struct FaceCase {
    const char *meaning;
    QStringList arguments;
    bool window;
};

// One argument that is not the toolkit's turns the whole list away from the window: "-style
// fusion" opens it, "-style fusion 2009" does not.
const FaceCase FaceCases[] = {
    {"no argument opens the window", {}, true},
    {"the platform option", {"-platform", "offscreen"}, true},
    {"the platform option with an equals sign", {"-platform=offscreen"}, true},
    {"a style and a reversed layout", {"-style", "fusion", "-reverse"}, true},
    {"toolkit options written with two dashes", {"--style=fusion", "--reverse"}, true},
    {"a window geometry", {"-qwindowgeometry", "640x480+0+0"}, true},
    {"a toolkit option missing its value is not the window's", {"-style"}, false},
    {"a year", {"2009"}, false},
    {"an option of the command line", {"--help"}, false},
    {"a window option before a year", {"-style", "fusion", "2009"}, false},
    {"the end of options", {"--"}, false},
    {"a lone dash", {"-"}, false},
    {"an empty argument", {""}, false},
};

TEST(FaceChoice, WindowOnlyForNoArgumentOrToolkitWindowOptions)
{
    for (const FaceCase &row : FaceCases) {
        SCOPED_TRACE(row.meaning);
        EXPECT_EQ(IsWindowUse(row.arguments), row.window);
    }
}

// Sets or clears the display variables for one test, and puts them back after it.
class DisplayEnvironment : public testing::Test
{
protected:
    void SetUp() override
    {
        // Saved in the order of Names, so that saved_[i] belongs to Names[i] when the values are
        // put back.
        for (const char *name : Names)
            saved_.append(qgetenv(name));
        for (const char *name : Names)
            qunsetenv(name);
    }
    void TearDown() override
    {
        for (qsizetype i = 0; i < saved_.size(); ++i) {
            // A null value means the variable was not set, an empty one that it was set to
            // nothing; each is restored as it was.
            if (saved_[i].isNull())
                qunsetenv(Names[i]);
            else
                qputenv(Names[i], saved_[i]);
        }
    }
    static constexpr const char *Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QList<QByteArray> saved_;
};

TEST_F(DisplayEnvironment, NothingNamedMeansNoDisplay)
{
    EXPECT_FALSE(IsDisplayNamed({}));
    qputenv("DISPLAY", "");
    EXPECT_FALSE(IsDisplayNamed({})) << "an empty DISPLAY names nothing";
    EXPECT_FALSE(IsDisplayNamed({"-style", "fusion"}));
}

TEST_F(DisplayEnvironment, AnyOfTheWaysToNameOne)
{
    EXPECT_TRUE(IsDisplayNamed({"-platform", "offscreen"}));
    EXPECT_TRUE(IsDisplayNamed({"--platform=wayland"}));
    EXPECT_TRUE(IsDisplayNamed({"-display", ":7"}));
    qputenv("DISPLAY", ":0");
    EXPECT_TRUE(IsDisplayNamed({}));
    // Cleared before the next variable is set, so each answer comes from one variable alone.
    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(IsDisplayNamed({}));
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EXPECT_TRUE(IsDisplayNamed({}));
}

} // namespace
