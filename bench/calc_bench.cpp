// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "calculation_run.h"
#include "calendars.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace
{

const QLocale French(QLocale::French, QLocale::France);

// Every year of the range in turn, as typed.
void BM_RunCalculation(benchmark::State &state, const CalendarOption &option)
{
    QList<QString> texts;
    for (int year = WindowYears.first; year <= WindowYears.last; ++year)
        texts.append(QString::number(year));
    const QDateTime now = QDateTime::currentDateTime();
    qsizetype i = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(RunCalculation(texts[i], option, now, French));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
}
BENCHMARK_CAPTURE(BM_RunCalculation, Gregorian, GregorianOption());
BENCHMARK_CAPTURE(BM_RunCalculation, Julian, JulianOption());

void BM_RunCalculationRejected(benchmark::State &state)
{
    const QString text = QStringLiteral("2009abc");
    const QDateTime now = QDateTime::currentDateTime();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(RunCalculation(text, GregorianOption(), now, French));
}
BENCHMARK(BM_RunCalculationRejected);

} // namespace
