// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
// Form1 on a dense screen: ctest runs this with QT_SCALE_FACTOR 1, 1.5 and 2. The window must
// be the same layout made proportionally larger, its pictures drawn from sources with enough
// pixels, and no text cut off by the box that holds it.

#include "form1.h"
#include "form1_harness.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <memory>

namespace
{

constexpr QSize ClientArea{630, 465};
constexpr QRgb Peach = qRgb(255, 224, 192);
constexpr QRgb Cream = qRgb(255, 255, 192);
constexpr QRgb Pink = qRgb(255, 192, 192);
// The bottom stripe of the banner's drawing.
constexpr QRgb BannerStripe = qRgb(0x2e, 0x7d, 0x32);
// Stands for whatever the style draws, as long as it differs from the colour before the edge.
constexpr QRgb AnyOtherColour = 0;

// The columns of `image` that hold anything but `background`, as [first, last]; {-1, -1} when
// there are none.
std::pair<int, int> InkColumns(const QImage &image, QRgb background)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

int InkRows(const QImage &image, QRgb background)
{
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                last = y;
                break;
            }
        }
    }
    return last;
}

// How far apart two pictures of the same size are: the sum of their colours' differences.
qint64 Difference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum;
}

// `resource` drawn at `size`, smoothly, as a label scales its picture.
QImage Resized(const QString &resource, const QSize &size)
{
    return QImage(resource).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class Form1HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsProportionallyLarger();
    void coloursSitAtScaledPositions_data();
    void coloursSitAtScaledPositions();
    void iconHasEnoughPixels_data();
    void iconHasEnoughPixels();
    void bannerHasEnoughPixels();
    void resultLinesAreNotCut_data();
    void resultLinesAreNotCut();
    void wrappedTextsFitTheirLabels_data();
    void wrappedTextsFitTheirLabels();
    void captionsFitTheirButtons();
    void messageLinesStayWhole_data();
    void messageLinesStayWhole();

private:
    template <typename Widget = QWidget> Widget *control(const QString &name) const
    {
        auto *widget = window_->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    void press(const QString &year, const QString &button);

    double scale_ = 1.0;
    DesktopRecord desktop_;
    std::unique_ptr<Form1> window_;
};

void Form1HighDpiTest::init()
{
    // A day after every feast of the range: every line says "était le", the longest verb.
    desktop_ = {};
    Form1Environment environment = TestEnvironment(desktop_);
    environment.clock = [] { return QDateTime(QDate(2101, 1, 1), QTime(12, 0)); };
    window_ = std::make_unique<Form1>(std::move(environment));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    scale_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                 : 1.0;
    // The scale really applies to the window.
    QCOMPARE(window_->devicePixelRatio(), scale_);
}

void Form1HighDpiTest::cleanup()
{
    window_.reset();
}

void Form1HighDpiTest::press(const QString &year, const QString &button)
{
    control<QLineEdit>(QStringLiteral("Text1"))->setText(year);
    control<QPushButton>(button)->click();
}

void Form1HighDpiTest::windowIsProportionallyLarger()
{
    const QImage client = window_->centralWidget()->grab().toImage();
    QCOMPARE(client.size(), (QSizeF(ClientArea) * scale_).toSize());
    // The layout itself does not move: the same places, in larger pixels.
    QCOMPARE(window_->centralWidget()->size(), ClientArea);
    QCOMPARE(control(QStringLiteral("Text1"))->geometry(), QRect(320, 227, 89, 29));
    QCOMPARE(control(QStringLiteral("Command4"))->geometry(), QRect(488, 400, 137, 25));
}

void Form1HighDpiTest::coloursSitAtScaledPositions_data()
{
    // An edge between two areas, at `edge` (window pixels) across a line at `along`: the colour
    // just before it and just after it.
    QTest::addColumn<Qt::Orientation>("edgeRuns");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("along");
    QTest::addColumn<QRgb>("before");
    QTest::addColumn<QRgb>("after");

    const QRgb face = QApplication::palette().color(QPalette::Window).rgb();
    QTest::newRow("banner stripe, then the gap above the explanation")
        << Qt::Horizontal << 31 << 300 << BannerStripe << face;
    QTest::newRow("gap, then the explanation") << Qt::Horizontal << 32 << 300 << face << Peach;
    QTest::newRow("explanation, then the cream line")
        << Qt::Horizontal << 217 << 625 << Peach << Cream;
    QTest::newRow("prompt row, then the header line")
        << Qt::Horizontal << 256 << 300 << Cream << Pink;
    QTest::newRow("last feast line, then the face colour")
        << Qt::Horizontal << 401 << 300 << Pink << face;
    QTest::newRow("result lines, then the face colour on their right")
        << Qt::Vertical << 473 << 290 << Pink << face;
    QTest::newRow("face colour, then the first button")
        << Qt::Vertical << 488 << 292 << face << AnyOtherColour;
}

void Form1HighDpiTest::coloursSitAtScaledPositions()
{
    QFETCH(Qt::Orientation, edgeRuns);
    QFETCH(int, edge);
    QFETCH(int, along);
    QFETCH(QRgb, before);
    QFETCH(QRgb, after);

    const QImage client = window_->centralWidget()->grab().toImage();
    QCOMPARE(client.devicePixelRatio(), scale_);
    // The last device pixel wholly before the scaled edge and the first wholly after it; at a
    // fractional scale the pixel cut by the edge is left out.
    const double scaled = edge * scale_;
    const bool whole = scaled == std::floor(scaled);
    const int last = whole ? int(scaled) - 1 : int(std::floor(scaled)) - 1;
    const int first = int(std::ceil(scaled));
    const int line = int(std::lround(along * scale_));
    const auto at = [&](int across) {
        return edgeRuns == Qt::Horizontal ? client.pixel(line, across) : client.pixel(across, line);
    };
    QCOMPARE(QColor(at(last)), QColor(before));
    if (after == AnyOtherColour)
        QVERIFY(at(first) != before);
    else
        QCOMPARE(QColor(at(first)), QColor(after));
}

void Form1HighDpiTest::iconHasEnoughPixels_data()
{
    // The sizes the window draws its icon at itself; larger ones come from the installed icons.
    QTest::addColumn<int>("size");
    QTest::newRow("title bar, 16") << 16;
    QTest::newRow("task bar, 32") << 32;
}

void Form1HighDpiTest::iconHasEnoughPixels()
{
    QFETCH(int, size);
    const QIcon icon = window_->windowIcon();
    const int needed = int(std::ceil(size * scale_));
    // Drawn from a picture at least as large as the screen needs: scaled down, never up.
    bool largeEnough = false;
    for (const QSize &available : icon.availableSizes())
        largeEnough = largeEnough || (available.width() >= needed && available.height() >= needed);
    QVERIFY(largeEnough);
    const QPixmap drawn = icon.pixmap(QSize(size, size), scale_);
    QCOMPARE(drawn.size(), QSize(needed, needed));
}

void Form1HighDpiTest::bannerHasEnoughPixels()
{
    auto *banner = control<QLabel>(QStringLiteral("Image1"));
    const QPixmap source = banner->pixmap();
    const QSize needed = (QSizeF(banner->size()) * scale_).toSize();
    // The label gives back the picture it was given (Qt 6.8 and before), or that picture drawn
    // for the label's screen, in the whole pixels of its ratio (46 rows for 31 at 1.5, in Qt
    // 6.11): in both, at least the whole pixels the screen needs.
    const QSize wholePixels(int(banner->width() * scale_), int(banner->height() * scale_));
    QVERIFY2(source.width() >= wholePixels.width() && source.height() >= wholePixels.height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4")
                            .arg(source.width())
                            .arg(source.height())
                            .arg(wholePixels.width())
                            .arg(wholePixels.height())));
    // Drawn from the double-size banner where the screen is dense: the label's picture is
    // nearer to that banner at its size than to the plain one enlarged to it.
    if (scale_ > 1) {
        const QImage picture = source.toImage();
        const qint64 fromDouble =
            Difference(picture, Resized(QStringLiteral(":/images/banner@2x.png"), source.size()));
        const qint64 fromPlain =
            Difference(picture, Resized(QStringLiteral(":/images/banner.png"), source.size()));
        QVERIFY2(fromDouble < fromPlain,
                 qPrintable(QStringLiteral("%1 from the double-size banner, %2 from the plain one")
                                .arg(fromDouble)
                                .arg(fromPlain)));
    }
    // Where the drawing has one flat colour, the screen shows exactly that colour.
    const QImage shown = banner->grab().toImage();
    QCOMPARE(shown.size(), needed);
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() - 2)), QColor(BannerStripe));
}

void Form1HighDpiTest::resultLinesAreNotCut_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Gregorian, every year") << "Command1";
    QTest::newRow("Julian, every year, with the Gregorian dates") << "Command2";
}

void Form1HighDpiTest::resultLinesAreNotCut()
{
    QFETCH(QString, button);
    const QStringList lines = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
    // The same text drawn with room to spare shows how wide its ink really is.
    QLabel roomy;
    for (int year = 1950; year <= 2100; ++year) {
        press(QString::number(year), button);
        for (const QString &name : lines) {
            auto *label = control<QLabel>(name);
            const QImage shown = label->grab().toImage();
            const auto [first, last] = InkColumns(shown, Pink);
            const QString where = QStringLiteral("%1 %2: %3").arg(year).arg(name, label->text());
            QVERIFY2(first > 0 && last < shown.width() - 1, qPrintable(where));

            roomy.setFont(label->font());
            roomy.setPalette(label->palette());
            roomy.setAutoFillBackground(true);
            roomy.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            roomy.setText(label->text());
            roomy.resize(label->width() * 2, label->height());
            const auto [roomyFirst, roomyLast] = InkColumns(roomy.grab().toImage(), Pink);
            // Centred text may land a fraction of a pixel elsewhere: one pixel either way.
            QVERIFY2(std::abs((last - first) - (roomyLast - roomyFirst)) <= 1, qPrintable(where));
        }
    }
}

void Form1HighDpiTest::wrappedTextsFitTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("button");

    QTest::newRow("explanation") << "Label1"
                                 << ""
                                 << "";
    QTest::newRow("prompt") << "Label2"
                            << ""
                            << "";
    QTest::newRow("arrow") << "Label9"
                           << ""
                           << "";
    QTest::newRow("status at start") << "Label10"
                                     << ""
                                     << "";
    QTest::newRow("status after a Gregorian run") << "Label10"
                                                  << "2009"
                                                  << "Command1";
    QTest::newRow("status after Rafraîchir") << "Label10"
                                             << ""
                                             << "Command3";
    QTest::newRow("Julian note, 13 days") << "Label10"
                                          << "2009"
                                          << "Command2";
    QTest::newRow("Julian note, 14 days") << "Label10"
                                          << "2100"
                                          << "Command2";
}

void Form1HighDpiTest::wrappedTextsFitTheirLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, year);
    QFETCH(QString, button);

    if (!button.isEmpty())
        press(year, button);
    auto *shown = control<QLabel>(label);
    QVERIFY(!shown->text().isEmpty());
    // All the wrapped lines fit the height, and the lowest ink stays off the bottom edge.
    QVERIFY2(shown->heightForWidth(shown->width()) <= shown->height() || !shown->wordWrap(),
             qPrintable(QString::number(shown->heightForWidth(shown->width()))));
    const QImage image = shown->grab().toImage();
    const QRgb background = shown->palette().color(shown->backgroundRole()).rgb();
    const int lowest = InkRows(image, background);
    QVERIFY(lowest >= 0);
    QVERIFY2(lowest < image.height() - 1, qPrintable(QString::number(lowest)));
    const auto [first, last] = InkColumns(image, background);
    QVERIFY(first >= 0);
    QVERIFY2(last < image.width() - 1, qPrintable(QString::number(last)));
}

void Form1HighDpiTest::captionsFitTheirButtons()
{
    for (const char *name : {"Command1", "Command2", "Command3", "Command4"}) {
        auto *button = control<QPushButton>(QString::fromLatin1(name));
        // The caption's advance plus the style's margins on both sides.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                           2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        QVERIFY2(needed <= button->width(), name);
    }
}

void Form1HighDpiTest::messageLinesStayWhole_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("button");
    QTest::newRow("rejection of letters") << "abc"
                                          << "Command1";
    QTest::newRow("rejection of a year with letters") << "2009abc"
                                                      << "Command2";
    QTest::newRow("rejection of a 60-character text")
        << QStringLiteral("2009 ").repeated(12) << "Command1";
    QTest::newRow("help document missing") << ""
                                           << "mnExplications";
}

// A box as wide as its longest line: its label shows the message on as many lines as the
// message has, none broken in two.
void Form1HighDpiTest::messageLinesStayWhole()
{
    QFETCH(QString, year);
    QFETCH(QString, button);
    BoxAnswerer user;
    if (button.startsWith(QLatin1String("mn"))) {
        window_->findChild<QAction *>(button)->trigger();
    } else {
        press(year, button);
    }
    QCOMPARE(user.answered().size(), std::size_t(1));
    const AnsweredBox &box = user.answered().front();
    const int lines = int(box.text.count(u'\n')) + 1;
    QCOMPARE(lines, 2);
    QCOMPARE(box.labelLines, lines);
    QVERIFY(box.frame.width() <= box.available.width());
}

QTEST_MAIN(Form1HighDpiTest)
#include "form1_high_dpi_test.moc"
