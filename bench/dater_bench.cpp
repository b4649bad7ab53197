// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// A reading of the window "Dater un acte" as the user sees it, on the real window (offscreen):
// from Enter in the date's box to the readings shown (the month page and the list of acts
// filled, the announcement made), for a date in numbers, a date written in words and a day
// named from Easter; and the same up to the window having painted them. Each iteration types
// its text first, which is not timed; the list of acts is kept in no file.

#include "dater_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;

const QString Texts[] = {
    QStringLiteral("23/04/1702"),
    QStringLiteral("le vingt-troisième jour d'avril mil sept cent deux"),
    QStringLiteral("le mardi après la Quasimodo 1702"),
};

void Reading(benchmark::State &state, bool painted)
{
    DaterEnvironment environment{QLocale(QLocale::French, QLocale::France), QString(),
                                 [] { return QDateTime::currentDateTime(); }};
    DaterWindow window(environment);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("actDate"));
    auto *readings = window.findChild<QPlainTextEdit *>(QStringLiteral("readings"));
    const QString &text = Texts[state.range(0)];
    box->setFocus();
    for ([[maybe_unused]] auto _ : state) {
        box->setText(text);
        readings->clear();
        const auto start = Clock::now();
        QTest::keyClick(box, Qt::Key_Return);
        if (painted)
            readings->viewport()->repaint();
        const auto end = Clock::now();
        if (readings->toPlainText().isEmpty())
            state.SkipWithError("no reading shown");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK_CAPTURE(Reading, Shown, false)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reading, Painted, true)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
