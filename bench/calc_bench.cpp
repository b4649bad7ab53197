#include "calculation_run.h"
#include "easter_date.h"
#include "year_range.h"

#include <benchmark/benchmark.h>

#include <QList>

namespace
{

const QLocale French(QLocale::French, QLocale::France);

qint16 NextYear(qint16 year)
{
    return year == LastYear ? FirstYear : qint16(year + 1);
}

void BM_ComputeEasterDate(benchmark::State &state, CalendarOption option)
{
    qint16 year = FirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeEasterDate(year, option));
        year = NextYear(year);
    }
}
BENCHMARK_CAPTURE(BM_ComputeEasterDate, Gregorian, GregorianOption());
BENCHMARK_CAPTURE(BM_ComputeEasterDate, Julian, JulianOption());

// Every year of the range in turn, as typed.
void BM_RunCalculation(benchmark::State &state, CalendarOption option)
{
    QList<QString> texts;
    for (int year = FirstYear; year <= LastYear; ++year)
        texts.append(QString::number(year));
    const QDateTime now = QDateTime::currentDateTime();
    qsizetype i = 0;
    for (auto _ : state) {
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
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCalculation(text, GregorianOption(), now, French));
}
BENCHMARK(BM_RunCalculationRejected);

// What ComputeEasterDate cannot go below: making its text (one QString of "12 AVRIL 2009"'s
// length) and its day (a QDate from day, month and year).
void BM_Floor_QStringOfEasterTextLength(benchmark::State &state)
{
    for (auto _ : state) {
        QString text(13, Qt::Uninitialized);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Floor_QStringOfEasterTextLength);

void BM_Floor_QDateFromParts(benchmark::State &state)
{
    qint16 year = FirstYear;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QDate(year, 4, 12));
        year = NextYear(year);
    }
}
BENCHMARK(BM_Floor_QDateFromParts);

} // namespace
