// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// A calculation as the user sees it, on the real window (offscreen): from the click of
// "Calcul Grégorien" or "Calcul Julien" with a valid year to the labels holding the new lines
// (and, in the "Painted" runs, to the window having painted them), and from a click with a
// rejected year to the warning box being shown, a short one typed or a megabyte of digits
// pasted (the box echoes its first 40 characters, so it appears as fast: goal within 50 ms). Each
// iteration types another year first, so the labels always change; the typing is not timed. And the
// loading of Qt's French translation, which start-up does.

#include "box_answerer.h"
#include "calendars.h"
#include "form1.h"
#include "program_folder.h"
#include "qt_translation.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

enum class Until { LabelsHold, Painted };

struct Window {
    Form1 form;
    QLineEdit *yearBox;
    QLabel *header;

    // The window as the program's start makes it.
    Window()
        : form(DesktopEnvironment(ExecutableFolder())),
          yearBox(form.findChild<QLineEdit *>(QStringLiteral("Text1"))),
          header(form.findChild<QLabel *>(QStringLiteral("Label3")))
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not shown");
    }
    QPushButton *button(const char *name)
    {
        return form.findChild<QPushButton *>(QString::fromLatin1(name));
    }
};

void BM_Click(benchmark::State &state, const char *buttonName, Until until)
{
    Window window;
    QPushButton *button = window.button(buttonName);
    int year = WindowYears.first;
    for ([[maybe_unused]] auto _ : state) {
        const QString yearText = QString::number(year);
        window.yearBox->setText(yearText);
        QCoreApplication::processEvents();

        const Clock::time_point start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        if (until == Until::Painted)
            QCoreApplication::processEvents();
        const Clock::time_point end = Clock::now();

        if (!window.header->text().endsWith(yearText)) {
            state.SkipWithError("the labels do not show the new year");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        year = year == WindowYears.last ? WindowYears.first : year + 1;
    }
}
BENCHMARK_CAPTURE(BM_Click, Gregorian, "Command1", Until::LabelsHold)->UseManualTime();
BENCHMARK_CAPTURE(BM_Click, Julian, "Command2", Until::LabelsHold)->UseManualTime();
BENCHMARK_CAPTURE(BM_Click, GregorianPainted, "Command1", Until::Painted)->UseManualTime();
BENCHMARK_CAPTURE(BM_Click, JulianPainted, "Command2", Until::Painted)->UseManualTime();

// A short refused text, and a megabyte of digits as a paste leaves it in the box.
const QString ShortRefused = QStringLiteral("19a50");
const QString MegabyteRefused(1 << 20, u'9');

void BM_ClickRejected(benchmark::State &state, const char *buttonName, const QString *typed)
{
    Window window;
    QPushButton *button = window.button(buttonName);
    // Closes each box with its first button, as a user would, noting when it was shown.
    BoxAnswerer answerer;
    window.yearBox->setText(*typed);
    for ([[maybe_unused]] auto _ : state) {
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        const std::vector<AnsweredBox> boxes = answerer.takeAnswered();
        if (boxes.size() != 1) {
            state.SkipWithError("no warning box was shown");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(boxes.front().shownAt - start).count());
    }
}
BENCHMARK_CAPTURE(BM_ClickRejected, Gregorian, "Command1", &ShortRefused)->UseManualTime();
BENCHMARK_CAPTURE(BM_ClickRejected, Julian, "Command2", &ShortRefused)->UseManualTime();
BENCHMARK_CAPTURE(BM_ClickRejected, GregorianMegabyte, "Command1", &MegabyteRefused)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A large paste in the year box: "2009" followed by `marks` combining acute accents (U+0301),
// one character as the user sees it, as a paste leaves it (the box keeps no length limit). What
// each step costs: the paste itself, one keystroke with its repaint, and one repaint of the box
// alone, which the cursor's blinking asks for twice a second while the box has the focus (an
// idle window's processor time is that repaint's share of each half second).
enum class PasteStep { Paste, Keystroke, Repaint };

QString CombiningPaste(qsizetype marks)
{
    return QStringLiteral("2009") + QString(marks, QChar(0x0301));
}

void BM_LargePaste(benchmark::State &state, PasteStep step)
{
    Window window;
    window.yearBox->setFocus();
    const QString pasted = CombiningPaste(state.range(0));
    if (step != PasteStep::Paste) {
        window.yearBox->insert(pasted);
        QCoreApplication::processEvents();
    }
    for ([[maybe_unused]] auto _ : state) {
        if (step == PasteStep::Paste) {
            window.yearBox->clear();
            QCoreApplication::processEvents();
        }
        const Clock::time_point start = Clock::now();
        switch (step) {
        case PasteStep::Paste:
            // As a paste does: the clipboard's text inserted at the cursor.
            window.yearBox->insert(pasted);
            window.yearBox->repaint();
            break;
        case PasteStep::Keystroke:
            QTest::keyClick(window.yearBox, Qt::Key_End);
            QTest::keyClick(window.yearBox, Qt::Key_7);
            window.yearBox->repaint();
            break;
        case PasteStep::Repaint:
            window.yearBox->repaint();
            break;
        }
        const Clock::time_point end = Clock::now();
        if (!window.yearBox->text().startsWith(QStringLiteral("2009"))) {
            state.SkipWithError("the box lost the pasted text");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
// 64 Ki marks, the size the window's tests paste, and a megabyte's worth (one run each: a run
// of the megabyte takes seconds).
BENCHMARK_CAPTURE(BM_LargePaste, Paste, PasteStep::Paste)
    ->Arg(1 << 16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargePaste, Keystroke, PasteStep::Keystroke)
    ->Arg(1 << 16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargePaste, Repaint, PasteStep::Repaint)
    ->Arg(1 << 16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargePaste, PasteMegabyte, PasteStep::Paste)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargePaste, KeystrokeMegabyte, PasteStep::Keystroke)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargePaste, RepaintMegabyte, PasteStep::Repaint)
    ->Arg(1 << 20)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What start-up spends on Qt's French translation: loading and installing it.
void BM_InstallQtTranslation(benchmark::State &state)
{
    for ([[maybe_unused]] auto _ : state) {
        QTranslator *translator = InstallQtTranslation(*qApp);
        if (!translator) {
            state.SkipWithError("Qt's French translation is missing");
            break;
        }
        delete translator;
    }
}
BENCHMARK(BM_InstallQtTranslation);

} // namespace
