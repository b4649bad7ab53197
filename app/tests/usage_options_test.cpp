// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// Every option the program takes, the command line's and the window's, is described in the
// usage the built program writes (its "Options :" section); the manual pages and the help are
// checked against that section in turn (man/check_help_options.cmake), so that an option cannot
// be accepted and documented nowhere.

#include "arguments.h"
#include "face_choice.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace
{

constexpr int Bound = 30000; // ms

// The names the "Options :" section describes, each with its dashes, as its lines begin.
QStringList DescribedOptions()
{
    QProcess process;
    process.start(QStringLiteral(DORVIX_PROGRAM), {QStringLiteral("--help")});
    EXPECT_TRUE(process.waitForFinished(Bound));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString usage = QString::fromUtf8(process.readAllStandardOutput());
    const qsizetype section = usage.indexOf(QStringLiteral("\nOptions :\n"));
    EXPECT_GE(section, 0) << usage.toStdString();
    QStringList described;
    // "  --julien   ...", "  -h, --help   ...": an option line's names before its text.
    static const QRegularExpression optionLine(QStringLiteral("^  ((?:-[a-z], )?--[a-z][a-z-]*)"),
                                               QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &line : optionLine.globalMatch(usage.mid(section))) {
        for (const QString &name : line.captured(1).split(QStringLiteral(", ")))
            described.append(name);
    }
    return described;
}

} // namespace

TEST(Usage, DescribesEveryOptionTheProgramTakes)
{
    const QStringList described = DescribedOptions();
    QStringList taken = OptionNames();
    // The window's own option, which the command line never reads.
    taken.append(DaterOption);
    EXPECT_GE(taken.size(), 20);
    for (const QString &option : taken)
        EXPECT_TRUE(described.contains(option)) << option.toStdString() << " is not in --help";
    // And the usage describes no option the program refuses.
    for (const QString &option : described)
        EXPECT_TRUE(taken.contains(option)) << option.toStdString() << " is not taken";
}
