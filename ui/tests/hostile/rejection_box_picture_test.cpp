// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// The rejection box as it is drawn on a real display (.ci/rejection-box runs it under Xvfb), read
// back by OCR (tesseract, French): whatever direction controls or right-to-left letters were
// typed, the box's sentence reads in its own order, "comprise entre 1950 et 2100" before "Ou bien
// la valeur n'est pas numérique". With DORVIX_BOX_PICTURES set, each picture is kept in that
// folder, named after its row.

#include "box_answerer.h"
#include "form1_harness.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// The box as the display shows it, taken from the display's own pixels.
QImage PictureOfActiveBox()
{
    QWidget *box = QApplication::activeModalWidget();
    if (!box || !QTest::qWaitForWindowExposed(box))
        return {};
    box->repaint();
    return box->screen()->grabWindow(box->winId()).toImage();
}

// What tesseract reads in `picture`, in French, its lines joined by blanks; typographic
// apostrophes as plain ones.
QString ReadBack(const QImage &picture, const QString &scratch)
{
    // Three times larger, smoothly: tesseract reads small screen texts far better.
    const QString file = QDir(scratch).filePath(QStringLiteral("ocr.png"));
    if (!picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
             .save(file))
        return {};
    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {file, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("fra")});
    if (!tesseract.waitForFinished(60000) || tesseract.exitCode() != 0)
        return {};
    QString text = QString::fromUtf8(tesseract.readAllStandardOutput()).simplified();
    return text.replace(u'’', u'\'');
}

class RejectionBoxPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() == QLatin1StringView("offscreen"))
            QSKIP("needs a real display; .ci/rejection-box runs it under Xvfb");
        if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty())
            QSKIP("needs tesseract (tesseract-ocr, tesseract-ocr-fra)");
    }

    void sentenceReadsInItsOwnOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("2009-rlo") << QStringLiteral("2009\u202E");
        QTest::newRow("rle-2009") << QStringLiteral("\u202B2009");
        QTest::newRow("rlo-and-closing-isolates") << QStringLiteral("\u202E20\u2069\u206909");
        QTest::newRow("rli-left-open") << QStringLiteral("\u2067abc");
        QTest::newRow("rlm-2009") << QStringLiteral("\u200F2009");
        QTest::newRow("hebrew") << QStringLiteral("\u05E9\u05E0\u05D4");
        QTest::newRow("arabic") << QStringLiteral("\u0633\u0646\u0629 \u0662\u0660\u0660\u0669");
        QTest::newRow("line-breaks") << QStringLiteral("2009\r\n\u2029x");
    }
    void sentenceReadsInItsOwnOrder()
    {
        QFETCH(QString, typed);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        DesktopRecord record;
        Form1 window(TestEnvironment(record));
        QVERIFY(ShowAndActivate(window));
        window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(typed);

        QImage picture;
        BoxAnswerer user([&picture](const QStringList &) {
            picture = PictureOfActiveBox();
            return 0;
        });
        window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(user.answered().size(), std::size_t(1));
        QVERIFY(!picture.isNull());
        if (const QString kept = qEnvironmentVariable("DORVIX_BOX_PICTURES"); !kept.isEmpty())
            picture.save(QDir(kept).filePath(QString::fromLatin1(QTest::currentDataTag()) +
                                             QStringLiteral(".png")));

        const QString read = ReadBack(picture, scratch.path());
        const qsizetype range = read.indexOf(QStringLiteral("comprise entre 1950 et 2100"));
        const qsizetype second =
            read.indexOf(QStringLiteral("Ou bien la valeur n'est pas numérique"));
        QVERIFY2(range >= 0 && second > range, qPrintable(read));
    }
};

} // namespace

QTEST_MAIN(RejectionBoxPictureTest)
#include "rejection_box_picture_test.moc"
