// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTextLayout>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace
{

// The prompt as it is spoken: without the blanks around it and the dots that lead to the box.
QString SpokenPrompt(const QString &prompt)
{
    QString spoken = prompt.trimmed();
    while (spoken.endsWith(QLatin1Char('.')))
        spoken.chop(1);
    return spoken.trimmed();
}

// What the factory below makes of a widget, kept as a property of the widget: a property set
// before the widget's first accessible interface is made needs no bookkeeping of its own.
constexpr char AccessibleKindProperty[] = "dorvixAccessibleKind";
enum class AccessibleKind {
    Notification = 1,
    AreaWithDecorations,
    Decoration,
    EditableText,
    SpokenLine,
    MenuBarEntry
};

// The words a spoken line says, where they are not its text.
constexpr char SpokenTextProperty[] = "dorvixSpokenText";

AccessibleKind KindOf(const QObject *object)
{
    return AccessibleKind(object->property(AccessibleKindProperty).toInt());
}

// The status line: a status bar whose name is the label's text.
class StatusBarInterface : public QAccessibleWidget
{
public:
    explicit StatusBarInterface(QLabel *label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A result line: named by the words it says.
class SpokenLineInterface : public QAccessibleWidget
{
public:
    explicit SpokenLineInterface(QWidget *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString spoken = widget()->property(SpokenTextProperty).toString();
        return spoken.isEmpty() ? static_cast<QLabel *>(widget())->text() : spoken;
    }
};

// The year box as an editable text: its text, cursor and selection are the line edit's, and its
// whole text is one run of attributes, so that a screen reader reads it whole.
class EditableTextInterface : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit EditableTextInterface(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The selection: the box has one at most.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }

    // Where the character is drawn: measured from where the box draws its cursor now, which
    // follows the box's scrolling.
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->text();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        QTextLayout layout(shown, box()->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const qreal origin = cursor.x() - line.cursorToX(box()->cursorPosition());
        const qreal edges[] = {origin + line.cursorToX(offset),
                               origin + line.cursorToX(offset + 1)};
        const auto [left, right] = std::minmax(edges[0], edges[1]);
        const QRect rect(int(left), cursor.top(), std::max(1, int(right - left)), cursor.height());
        return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // The box's text has no attributes of its own: one run, the whole text.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override
    {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

// The announcer's notification, named by what it says.
class NotificationInterface : public QAccessibleWidget
{
public:
    explicit NotificationInterface(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

// A command of the menu bar, as a screen reader meets it once Alt or a mouse pointer is on it: a
// menu item (holding its menu, where it opens one), named by its caption without the access
// key's mark, its access key as its shortcut; focusable and selectable, focused and selected while
// the menu bar's highlight is on it. (Qt's own item says it is focused, never that it is focusable,
// nor selectable or selected, which screen readers read a menu bar's entries by.)
class MenuBarEntryInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuBarEntryInterface(QMenuBar *bar, QAction *entry) : bar_(bar), entry_(entry) {}

    bool isValid() const override { return bar_ && entry_; }
    QObject *object() const override { return entry_; }
    QWindow *window() const override
    {
        const QAccessibleInterface *bar = parent();
        return bar ? bar->window() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar_);
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && entry_->menu() ? QAccessible::queryAccessibleInterface(entry_->menu())
                                            : nullptr;
    }
    int childCount() const override { return entry_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && entry_->menu() && child->object() == entry_->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return caption();
        case QAccessible::Accelerator:
            return accessKey();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QRect place = bar_->actionGeometry(entry_);
        return place.translated(bar_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        if (entry_->isSeparator())
            return QAccessible::Separator;
        return QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const bool highlighted = bar_->activeAction() == entry_;
        state.invisible = !bar_->isVisible() || !entry_->isVisible();
        state.disabled = !entry_->isEnabled() || entry_->isSeparator();
        state.focusable = !state.disabled;
        state.selectable = !state.disabled;
        state.selected = highlighted;
        state.focused = highlighted;
        state.hasPopup = entry_->menu() != nullptr;
        state.checkable = entry_->isCheckable();
        state.checked = entry_->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (entry_->isSeparator())
            return {};
        return {entry_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &actionName) override
    {
        if (!entry_->isEnabled())
            return;
        if (actionName == pressAction())
            entry_->trigger();
        else if (actionName == showMenuAction())
            bar_->setActiveAction(entry_);
    }
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (!actionNames().contains(actionName) || accessKey().isEmpty())
            return {};
        return {accessKey()};
    }

private:
    // The caption as it reads: "&&" is an ampersand, a lone "&" marks the access key.
    QString caption() const
    {
        const QString written = entry_->text();
        QString caption;
        caption.reserve(written.size());
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (written[i] == u'&' && i + 1 < written.size())
                ++i;
            caption.append(written[i]);
        }
        return caption;
    }

    // Alt and the marked letter, as Qt writes a shortcut ("Alt+E"); none without a mark.
    QString accessKey() const
    {
        return QKeySequence::mnemonic(entry_->text()).toString(QKeySequence::PortableText);
    }

    QPointer<QMenuBar> bar_;
    QPointer<QAction> entry_;
};

// The menu bar whose entries `object` is one of, when it is an entry marked for the factory.
QMenuBar *MarkedMenuBarOf(QObject *object)
{
    auto *entry = qobject_cast<QAction *>(object);
    if (!entry || KindOf(entry) != AccessibleKind::MenuBarEntry)
        return nullptr;
    for (QObject *holder : entry->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(holder))
            return bar;
    }
    return nullptr;
}

// Whether a result line says nothing: no text, and no words of its own.
bool IsBlankLine(const QObject *line)
{
    const auto *label = qobject_cast<const QLabel *>(line);
    return label && label->text().isEmpty() &&
           line->property(SpokenTextProperty).toString().isEmpty();
}

// An area whose children are read in their order, those marked as decoration left out.
class AreaInterface : public QAccessibleWidget
{
public:
    explicit AreaInterface(QWidget *area) : QAccessibleWidget(area) {}

    int childCount() const override { return int(readChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = readChildren();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(readChildren().indexOf(child));
    }

private:
    QList<QAccessibleInterface *> readChildren() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && child->object() && !LeftOut(child->object()))
                children.append(child);
        }
        return children;
    }

    // Decorations and the notification; and a result line while it is empty, which a screen
    // reader's review would otherwise meet as a blank item.
    static bool LeftOut(const QObject *object)
    {
        const AccessibleKind kind = KindOf(object);
        return kind == AccessibleKind::Decoration || kind == AccessibleKind::Notification ||
               (kind == AccessibleKind::SpokenLine && IsBlankLine(object));
    }
};

QAccessibleInterface *MakeInterface(const QString &, QObject *object)
{
    if (QMenuBar *bar = MarkedMenuBarOf(object))
        return new MenuBarEntryInterface(bar, static_cast<QAction *>(object));
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    switch (KindOf(widget)) {
    case AccessibleKind::Notification:
        return new NotificationInterface(widget);
    case AccessibleKind::AreaWithDecorations:
        return new AreaInterface(widget);
    case AccessibleKind::EditableText:
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return new EditableTextInterface(box);
        break;
    case AccessibleKind::SpokenLine:
        return new SpokenLineInterface(widget);
    case AccessibleKind::Decoration:
    case AccessibleKind::MenuBarEntry:
        break;
    }
    return nullptr;
}

// The program's factory of interfaces, installed once, before the first widget is marked.
void InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// Marks `widget` for the factory. An interface Qt already made for it (an event sent while the
// window was being built, or a query of the widget's own, accessibility on or not) is dropped, so
// that the next one comes from the factory.
void Mark(QObject *object, AccessibleKind kind)
{
    InstallFactory();
    object->setProperty(AccessibleKindProperty, int(kind));
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
    const bool fromFactory =
        dynamic_cast<NotificationInterface *>(made) || dynamic_cast<AreaInterface *>(made) ||
        dynamic_cast<EditableTextInterface *>(made) || dynamic_cast<SpokenLineInterface *>(made) ||
        dynamic_cast<MenuBarEntryInterface *>(made);
    if (made && !fromFactory && kind != AccessibleKind::Decoration)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// A line as it is spoken: blanks simplified, ending a sentence.
QString SpokenLine(const QString &line)
{
    QString spoken = line.simplified();
    static const QString sentenceEnds = QStringLiteral(".!?…");
    if (!spoken.isEmpty() && !sentenceEnds.contains(spoken.back()))
        spoken += QLatin1Char('.');
    return spoken;
}

} // namespace

void LabelYearBox(QLabel *prompt, QLineEdit *yearBox)
{
    prompt->setBuddy(yearBox);
    // Both read the prompt; neither reads the row of dots.
    const QString spoken = SpokenPrompt(prompt->text());
    prompt->setAccessibleName(spoken);
    yearBox->setAccessibleName(spoken);
}

void PresentAsEditableText(QLineEdit *yearBox)
{
    Mark(yearBox, AccessibleKind::EditableText);
}

void PresentAsSpokenLine(QLabel *line)
{
    Mark(line, AccessibleKind::SpokenLine);
}

void SetTextAnnounced(QLabel *label, const QString &text, const QString &spoken)
{
    // Before the text: the name announced with it is then already the new one.
    const bool wasBlank = IsBlankLine(label);
    label->setProperty(SpokenTextProperty, spoken == text ? QString() : spoken);
    if (label->text() != text) {
        label->setText(text);
        // A spoken line is read only while it says something (AreaInterface): the area's
        // children change when it starts or stops saying it.
        if (KindOf(label) == AccessibleKind::SpokenLine && wasBlank != IsBlankLine(label)) {
            QAccessibleEvent event(label, wasBlank ? QAccessible::ObjectCreated
                                                   : QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&event);
        }
        return;
    }
    if (text.isEmpty())
        return;
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PresentAsStatusBar(QLabel *statusLine)
{
    // Qt's own interface for labels comes before any factory of the program's: the one it may
    // have made already gives way to the status bar's, which Qt then hands out for the label.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(statusLine);
    if (dynamic_cast<StatusBarInterface *>(made))
        return;
    if (made)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new StatusBarInterface(statusLine));
}

void LeaveOutOfReadingOrder(QWidget *area, QWidget *decoration)
{
    Mark(area, AccessibleKind::AreaWithDecorations);
    Mark(decoration, AccessibleKind::Decoration);
}

void PresentMenuBarEntries(QMenuBar *bar)
{
    for (QAction *entry : bar->actions())
        Mark(entry, AccessibleKind::MenuBarEntry);
    // The highlight moving along the bar, by the arrows or the pointer, changes which entry is
    // selected: both entries say so. (Qt itself says where the focus went.)
    auto highlighted = std::make_shared<QPointer<QAction>>();
    QObject::connect(bar, &QMenuBar::hovered, bar, [highlighted](QAction *entry) {
        QAction *previous = highlighted->data();
        *highlighted = entry;
        if (previous == entry)
            return;
        QAccessible::State selection;
        selection.selected = true;
        for (QAction *changed : {previous, entry}) {
            if (changed) {
                QAccessibleStateChangeEvent event(changed, selection);
                QAccessible::updateAccessibility(&event);
            }
        }
    });
}

Announcer::Announcer(QWidget *area) : notification_(new QWidget(area))
{
    notification_->setObjectName(QStringLiteral("announcer"));
    notification_->setFocusPolicy(Qt::NoFocus);
    notification_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification_->setGeometry(0, 0, 0, 0);
    Mark(area, AccessibleKind::AreaWithDecorations);
    Mark(notification_, AccessibleKind::Notification);
    // Hidden until it has something to say: each announcement shows it anew.
    notification_->hide();
}

void Announcer::announce(const QStringList &lines)
{
    QStringList spoken;
    for (const QString &line : lines) {
        if (QString sentence = SpokenLine(line); !sentence.isEmpty())
            spoken.append(sentence);
    }
    if (spoken.isEmpty())
        return;
    // A notification that appears is what screen readers present, wherever the focus is.
    notification_->hide();
    notification_->setAccessibleName(spoken.join(QLatin1Char(' ')));
    notification_->show();
}
