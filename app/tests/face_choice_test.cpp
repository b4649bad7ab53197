// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "face_choice.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace
{

struct FaceCase {
    const char *meaning;
    QStringList arguments;
    bool window;
};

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

struct DaterCase {
    const char *meaning;
    QStringList arguments;
    bool asked;
    const char *text;
};

const DaterCase DaterCases[] = {
    {"the option alone", {"--dater"}, true, ""},
    {"the option and a text", {"--dater", "23/04/1702"}, true, "23/04/1702"},
    {"a text of several words", {"--dater", "23 avril 1702"}, true, "23 avril 1702"},
    {"toolkit options around it",
     {"-platform", "offscreen", "--dater", "1702-04-23", "-reverse"},
     true,
     "1702-04-23"},
    {"a toolkit option after it is no text", {"--dater", "-platform", "offscreen"}, true, ""},
    {"two texts are the command line's", {"--dater", "1702", "1703"}, false, ""},
    {"another option beside it", {"--dater", "--jour"}, false, ""},
    {"no option", {"23/04/1702"}, false, ""},
    {"the Easter window", {}, false, ""},
};

TEST(FaceChoice, DaterWindowForItsOptionAndOneText)
{
    for (const DaterCase &row : DaterCases) {
        SCOPED_TRACE(row.meaning);
        const DaterRequest request = DaterUse(row.arguments);
        EXPECT_EQ(request.asked, row.asked);
        EXPECT_EQ(request.text, QString::fromUtf8(row.text));
    }
}

// Sets or clears the display variables for one test, and puts them back after it.
class DisplayEnvironment : public testing::Test
{
protected:
    static constexpr const char *Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

    void SetUp() override
    {
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            saved_[i] = qgetenv(Names[i]);
            qunsetenv(Names[i]);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            if (saved_[i].isNull())
                qunsetenv(Names[i]);
            else
                qputenv(Names[i], saved_[i]);
        }
    }
    std::array<QByteArray, std::size(Names)> saved_;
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
    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(IsDisplayNamed({}));
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EXPECT_TRUE(IsDisplayNamed({}));
}

struct ToolkitCase {
    const char *meaning;
    std::vector<QByteArray> given;
    std::vector<QByteArray> handed;
};

const ToolkitCase ToolkitCases[] = {
    {"no argument", {"dorvix"}, {"dorvix"}},
    {"the platform as two words stays",
     {"dorvix", "-platform", "offscreen"},
     {"dorvix", "-platform", "offscreen"}},
    {"the platform with an equals sign",
     {"dorvix", "-platform=offscreen"},
     {"dorvix", "-platform", "offscreen"}},
    {"the display with an equals sign", {"dorvix", "-display=:0"}, {"dorvix", "-display", ":0"}},
    {"two dashes and platform options",
     {"dorvix", "--platform=linuxfb:fb=/dev/fb1"},
     {"dorvix", "-platform", "linuxfb:fb=/dev/fb1"}},
    {"an empty value", {"dorvix", "-style="}, {"dorvix", "-style", ""}},
    {"a flag stays",
     {"dorvix", "-reverse", "-style=fusion"},
     {"dorvix", "-reverse", "-style", "fusion"}},
    {"the QML debugger is read joined only",
     {"dorvix", "-qmljsdebugger=port:1234"},
     {"dorvix", "-qmljsdebugger=port:1234"}},
    {"the program's own name is never split", {"-platform=x"}, {"-platform=x"}},
};

TEST(FaceChoice, ToolkitOptionsReachQtAsTwoWords)
{
    for (const ToolkitCase &row : ToolkitCases) {
        SCOPED_TRACE(row.meaning);
        std::vector<QByteArray> given = row.given;
        std::vector<char *> argv;
        argv.reserve(given.size() + 1);
        for (QByteArray &argument : given)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const QStringList arguments = ProgramArguments(int(given.size()), argv.data());
        EXPECT_EQ(ToolkitArguments(argv.data(), arguments), row.handed);
    }
}

} // namespace
