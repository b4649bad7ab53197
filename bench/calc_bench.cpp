#include "calculation_run.h"
#include "easter_date.h"
#include "year_range.h"

#include <benchmark/benchmark.h>

namespace {

const QLocale French(QLocale::French, QLocale::France);

void BM_ComputeEasterDate(benchmark::State &state, CalendarOption option)
{
    qint16 year = FirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeEasterDate(year, option));
        year = year == LastYear ? FirstYear : qint16(year + 1);
    }
}
BENCHMARK_CAPTURE(BM_ComputeEasterDate, Gregorian, GregorianOption());
BENCHMARK_CAPTURE(BM_ComputeEasterDate, Julian, JulianOption());

void BM_RunCalculation(benchmark::State &state, CalendarOption option)
{
    const QString text = QStringLiteral("2009");
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalculation(text, option, now, French));
}
BENCHMARK_CAPTURE(BM_RunCalculation, Gregorian, GregorianOption());
BENCHMARK_CAPTURE(BM_RunCalculation, Julian, JulianOption());

void BM_RunCalculationRejected(benchmark::State &state)
{
    const QString text = QStringLiteral("2009abc");
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalculation(text, GregorianOption(), now, French));
}
BENCHMARK(BM_RunCalculationRejected);

} // namespace
