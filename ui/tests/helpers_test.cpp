// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The window's small helpers: the program folder's separator and the font that fits a line.

#include "desktop_services.h"
#include "fitting_font.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

// Checks two free functions directly, without building a window. Each test reads its rows from the
// _data slot of the same name and compares the function's result with the row. The font test
// measures real text, so it needs the GUI application that QTEST_MAIN sets up.
class HelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void trailingSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder without a final /") << "/opt/dorvix"
                                                  << "/opt/dorvix/";
        QTest::newRow("folder with a final /") << "/opt/dorvix/"
                                               << "/opt/dorvix/";
        // The root is already its own separator; appending blindly would give "//".
        QTest::newRow("root gets no second /") << "/"
                                               << "/";
    }
    void trailingSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(WithTrailingSeparator(folder), expected);
    }

    void fontFittingWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("short line keeps its size")
            << "  Pâques était le dimanche 12 avril 2009" << 473 << false;
        // An empty text has an advance of 0, so it fits at once and must come back at 12 points.
        QTest::newRow("empty line keeps its size") << "" << 473 << false;
        QTest::newRow("long line in a narrow box is reduced")
            << "  Le Jour des Cendres était le mercredi 19 février 2009  (04/03/2009)" << 300
            << true;
    }
    void fontFittingWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, reduced);
        QFont base(QStringLiteral("Liberation Sans"));
        base.setPointSizeF(12);
        const QFont fitted = FontFittingWidth(base, text, width);
        QVERIFY(QFontMetricsF(fitted).horizontalAdvance(text) <= width);
        // Tested both ways: a line that fits must keep the full 12 points, and one that does not
        // must come back smaller.
        QCOMPARE(fitted.pointSizeF() < 12, reduced);
        QCOMPARE(fitted.family(), base.family());
        if (reduced) {
            // Just enough: a quarter point more would not fit.
            QFont larger = fitted;
            // If the result is 9 points, for example, the text must be wider than the box at 9.25;
            // this rejects a font shrunk further than needed.
            larger.setPointSizeF(fitted.pointSizeF() + 0.25);
            QVERIFY(QFontMetricsF(larger).horizontalAdvance(text) > width);
        }
    }
};

QTEST_MAIN(HelpersTest)
#include "helpers_test.moc"
