#pragma once

#include <QChar>

// Writes `value` (0..9999) in plain decimal digits, zero-filled to `width`, at `out`, and
// returns the position after the last digit. The texts of the program build their numbers with
// it in place, where QString::number makes a string of its own for each.
inline QChar *WriteDecimal(QChar *out, int value, int width = 1)
{
    char16_t digits[4];
    int count = 0;
    do {
        digits[count++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0 && count < 4);
    for (int i = count; i < width; ++i)
        *out++ = u'0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}
