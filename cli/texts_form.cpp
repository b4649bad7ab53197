#include "texts_form.h"

QString TextsForm(const Selection &selection)
{
    QString out;
    for (const FeastTexts &texts : selection.years) {
        if (!out.isEmpty())
            out += u'\n';
        out += texts.header + u'\n';
        for (const QString &line : texts.feastLines)
            out += line + u'\n';
        if (texts.status)
            out += *texts.status + u'\n';
    }
    return out;
}
