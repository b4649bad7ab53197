// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>

// Every subject in every form, as the tables of the command line list them: the built program
// writes the pair, or refuses it as a wrong command line naming both options (or, for a form
// typed alone that the movable days lack, the subjects it is written for); it never ends on a
// signal, and no request the arguments give lacks its writer.

#include "arguments.h"
#include "output_forms.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The options typed for a subject and a form, with one argument of the subject's kind.
std::vector<QByteArray> Typed(const SubjectFacts &subject, const FormFacts &form)
{
    std::vector<QByteArray> arguments;
    if (!subject.option.isEmpty())
        arguments.emplace_back("--" + subject.option.toUtf8());
    if (!form.option.isEmpty())
        arguments.emplace_back("--" + form.option.toUtf8());
    // The Republican calendar's concordance has only the years it was used in.
    if (subject.arguments == ArgumentKind::Dates)
        arguments.emplace_back("1702-04-23");
    else if (subject.arguments == ArgumentKind::WrittenDates)
        arguments.emplace_back("Pâques 2009");
    else
        arguments.emplace_back(subject.subject == Subject::Republican ? "1795" : "2009");
    return arguments;
}

QStringList AsStrings(const std::vector<QByteArray> &arguments)
{
    QStringList strings;
    for (const QByteArray &argument : arguments)
        strings.append(QString::fromUtf8(argument));
    return strings;
}

TEST(SubjectFormPairs, EveryPairIsWrittenOrRefusedNeverWithoutAWriter)
{
    int written = 0;
    int refused = 0;
    for (const SubjectFacts &subject : SubjectTable) {
        for (const FormFacts &form : FormTable) {
            const std::vector<QByteArray> arguments = Typed(subject, form);
            const std::string named = AsStrings(arguments).join(u' ').toStdString();
            const ReadArgumentsResult read = ReadArguments(AsStrings(arguments));
            const ProgramRun run = RunDorvix(arguments);
            EXPECT_EQ(run.signal, 0) << named;
            if (const auto *request = std::get_if<YearRequest>(&read)) {
                EXPECT_EQ(request->subject, subject.subject) << named;
                EXPECT_EQ(request->form, form.form) << named;
                EXPECT_NE(WriterOf(request->subject, request->form), nullptr) << named;
                EXPECT_EQ(run.exitStatus, 0) << named;
                EXPECT_FALSE(run.standardOutput.isEmpty()) << named;
                ++written;
            } else {
                ASSERT_TRUE(std::holds_alternative<UsageError>(read)) << named;
                EXPECT_EQ(WriterOf(subject.subject, form.form), nullptr) << named;
                EXPECT_EQ(run.exitStatus, 2) << named;
                EXPECT_TRUE(run.standardOutput.isEmpty()) << named;
                // Both options named in the refusal, as they were typed; a form typed without a
                // subject names the subjects it is written for.
                const std::string error = Text(run.standardError);
                EXPECT_NE(error.find("--" + form.option.toString().toStdString()),
                          std::string::npos)
                    << named << ": " << error;
                for (const SubjectFacts &other : SubjectTable) {
                    const bool expected = subject.option.isEmpty()
                                              ? WriterOf(other.subject, form.form) != nullptr
                                              : other.subject == subject.subject;
                    if (expected) {
                        EXPECT_NE(error.find("« --" + other.option.toString().toStdString() + " »"),
                                  std::string::npos)
                            << named << ": " << error;
                    }
                }
                ++refused;
            }
        }
    }
    // Every subject in the first form, and every form in some subject.
    EXPECT_GE(written, int(SubjectTable.size() + FormTable.size() - 1));
    EXPECT_EQ(written + refused, int(SubjectTable.size() * FormTable.size()));
}

} // namespace
