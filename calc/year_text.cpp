#include "year_text.h"

#include <QByteArray>

#include <cmath>

namespace
{

bool IsSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text, skipping blanks, and copies the characters of the number it begins with.
class NumberScanner
{
public:
    explicit NumberScanner(const QString &text) : text_(text) {}

    QByteArray scan()
    {
        takeSign();
        const bool integerDigits = takeDigits();
        bool fractionDigits = false;
        if (peek() == u'.') {
            take();
            fractionDigits = takeDigits();
        }
        if (!integerDigits && !fractionDigits)
            return {};
        const qsizetype beforeExponent = number_.size();
        const qsizetype resume = pos_;
        if (peek() == u'e' || peek() == u'E') {
            take();
            takeSign();
            if (!takeDigits()) {
                // "2009e" or "2009e+" ends before the exponent.
                number_.truncate(beforeExponent);
                pos_ = resume;
            }
        }
        return number_;
    }

private:
    QChar peek()
    {
        while (pos_ < text_.size() && IsSkipped(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    void take() { number_ += char(text_[pos_++].unicode()); }
    void takeSign()
    {
        if (peek() == u'+' || peek() == u'-')
            take();
    }
    bool takeDigits()
    {
        bool any = false;
        while (IsDigit(peek())) {
            take();
            any = true;
        }
        return any;
    }

    const QString &text_;
    qsizetype pos_ = 0;
    QByteArray number_;
};

} // namespace

bool IsRegionalNumber(const QString &text, const QLocale &regional)
{
    bool ok = false;
    regional.toDouble(QStringView(text).trimmed(), &ok);
    return ok;
}

double LeadingNumberValue(const QString &text)
{
    const QByteArray number = NumberScanner(text).scan();
    if (number.isEmpty())
        return 0;
    // Qt's C-locale reader: unaffected by the process locale, infinite on overflow.
    bool ok = false;
    return QLocale::c().toDouble(QLatin1StringView(number), &ok);
}

double RoundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}
