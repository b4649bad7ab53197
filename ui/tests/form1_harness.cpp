// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "form1_harness.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

Form1Environment TestEnvironment(DesktopRecord &record, const QString &programFolder)
{
    return {
        QLocale(QLocale::French, QLocale::France),
        [&record] { return record.now; },
        programFolder.isEmpty() ? QStringLiteral("/nonexistent-dorvix-folder") : programFolder,
        [&record](const QString &path, QObject *, const ViewerOutcome &outcome) {
            record.openedDocuments << path;
            outcome(record.viewerStarts);
        },
        [&record] { ++record.beeps; },
    };
}

Form1Controls::Form1Controls(Form1 &window)
    : Text1(window.findChild<QLineEdit *>("Text1")),
      Command1(window.findChild<QPushButton *>("Command1")),
      Command2(window.findChild<QPushButton *>("Command2")),
      Command3(window.findChild<QPushButton *>("Command3")),
      Command4(window.findChild<QPushButton *>("Command4")),
      Label10(window.findChild<QLabel *>("Label10"))
{
    for (int i = 3; i <= 8; ++i)
        results << window.findChild<QLabel *>(QStringLiteral("Label%1").arg(i));
}

QStringList Form1Controls::resultTexts() const
{
    QStringList texts;
    for (const QLabel *label : results)
        texts << label->text();
    return texts;
}

bool ShowAndActivate(Form1 &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool EndsTheProgram(const std::function<void()> &action)
{
    constexpr int StillRunning = 1;
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    guard.start(5000);
    return QApplication::exec() != StillRunning;
}
