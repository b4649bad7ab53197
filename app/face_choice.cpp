// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "face_choice.h"

#include "year_text.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace
{

// The toolkit's window options that take a value, as "-name value" or "-name=value".
const QStringList ValueOptions = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
// Of those, the ones Qt reads only as "-name=value".
const QStringList JoinedOnlyOptions = {QStringLiteral("qmljsdebugger")};
// The toolkit's window options without a value.
const QStringList FlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};

// The option's name without its dashes (Qt takes "-name" and "--name" alike) and its value.
struct ToolkitOption {
    QString name;
    bool hasValue = false;
};

ToolkitOption Split(const QString &argument)
{
    const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
    const qsizetype equals = argument.indexOf(u'=');
    if (equals < 0)
        return {argument.mid(dashes), false};
    return {argument.mid(dashes, equals - dashes), true};
}

bool IsSet(const char *name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

} // namespace

QStringList ProgramArguments(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    // Each argument as typed, so that the year box and the command line read the same text alike.
    for (int i = 1; i < argc; ++i)
        arguments.append(TextAsGiven(QByteArrayView(argv[i])));
    return arguments;
}

bool IsWindowUse(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!argument.startsWith(u'-') || argument == u"-" || argument == u"--")
            return false;
        const ToolkitOption option = Split(argument);
        if (FlagOptions.contains(option.name) && !option.hasValue)
            continue;
        if (!ValueOptions.contains(option.name))
            return false;
        if (!option.hasValue && ++i == arguments.size())
            return false;
    }
    return true;
}

DaterRequest DaterUse(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(DaterOption);
    if (at < 0)
        return {};
    QStringList others = arguments;
    others.removeAt(at);
    DaterRequest request{true, {}};
    // The text to read follows the option; an argument of the toolkit's is never one.
    if (at < others.size() && !others[at].startsWith(u'-')) {
        request.text = others.takeAt(at);
    }
    if (!IsWindowUse(others))
        return {};
    return request;
}

bool IsDisplayNamed(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QString name = Split(argument).name;
        if (argument.startsWith(u'-') && (name == u"platform" || name == u"display"))
            return true;
    }
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

std::vector<QByteArray> ToolkitArguments(char *argv[], const QStringList &arguments)
{
    std::vector<QByteArray> handed{QByteArray(argv[0])};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray given(argv[i + 1]);
        const ToolkitOption option = Split(arguments[i]);
        if (arguments[i].startsWith(u'-') && option.hasValue &&
            ValueOptions.contains(option.name) && !JoinedOnlyOptions.contains(option.name)) {
            // The name is one of the options above, plain ASCII; the value stays as given.
            handed.push_back('-' + option.name.toLatin1());
            handed.push_back(given.mid(given.indexOf('=') + 1));
        } else {
            handed.push_back(given);
        }
    }
    return handed;
}
