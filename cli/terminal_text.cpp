// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "terminal_text.h"

#include "calculation_run.h"

#include <QChar>

namespace
{

QString Hex(char32_t codePoint, int width)
{
    return QString::number(codePoint, 16).toUpper().rightJustified(width, u'0');
}

void AppendEscaped(char32_t c, QString &out)
{
    switch (c) {
    case U'\\':
        out += QStringLiteral("\\\\");
        return;
    case U'\n':
        out += QStringLiteral("\\n");
        return;
    case U'\t':
        out += QStringLiteral("\\t");
        return;
    case U'\r':
        out += QStringLiteral("\\r");
        return;
    case U'\x1b':
        out += QStringLiteral("\\e");
        return;
    default:
        break;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control: // C0, DEL and C1
        out += QStringLiteral("\\x") + Hex(c, 2);
        return;
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: // a lone half of a pair
        out += QStringLiteral("\\u{") + Hex(c, 4) + u'}';
        return;
    default:
        out += QString::fromUcs4(&c, 1);
    }
}

QString TerminalEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        AppendEscaped(c, out);
    }
    return out;
}

} // namespace

QString TerminalEcho(const QString &typed)
{
    return TerminalEscaped(EchoedText(typed));
}
