// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
#include "form1.h"

#include "accessibility.h"
#include "calculation_run.h"
#include "calendars.h"
#include "fitting_font.h"
#include "layout.h"
#include "message_boxes.h"
#include "regional_settings.h"
#include "texts.h"
#include "year_box.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>

#include <limits>
#include <system_error>
#include <variant>

namespace
{

// Shown by the help entry for a failure that carries no number of its own.
constexpr int UnknownFailureNumber = 1;

// The character code of Escape.
constexpr char16_t EscapeCharacter = 27;

// The header and the feast lines of a computed year fill the result labels, one each.
static_assert(Layout::ResultLabels.size() == 1 + FeastTexts::FeastCount);
constexpr std::size_t HeaderLabel = 0;
constexpr std::size_t LabelOf(std::size_t feastLine)
{
    return 1 + feastLine;
}

QFont ToQFont(const Layout::Font &font)
{
    QFont result(QString::fromLatin1(font.family));
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    return result;
}

// Where a control takes the colours of its row of the layout table from: its palette, or a style
// sheet of its own (the buttons and the year box, whose frames the style sheet draws too).
enum class Colours { Palette, StyleSheet };

// Creates a control of the client area at its place in the layout table, with its font, and
// with its colours unless its style sheet gives them.
template <typename Widget>
Widget *Place(QWidget *client, const Layout::Control &control, Colours colours = Colours::Palette)
{
    auto *widget = new Widget(client);
    widget->setObjectName(QString::fromLatin1(control.objectName));
    widget->setGeometry(control.geometry);
    if (colours == Colours::Palette) {
        QPalette palette = widget->palette();
        if (control.background) {
            for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(role, QColor(*control.background));
            widget->setAutoFillBackground(true);
        }
        if (control.text) {
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, QColor(*control.text));
        }
        widget->setPalette(palette);
    }
    if (control.font)
        widget->setFont(ToQFont(*control.font));
    return widget;
}

// The style sheet of a button in the colours of its row of the layout table.
QString ButtonStyleSheet(const Layout::Control &control)
{
    const auto name = [](QRgb colour) { return QColor(colour).name(); };
    return QStringLiteral("QPushButton { background-color: %1; color: %2;"
                          " border: 1px solid %3; border-radius: 3px; }"
                          "QPushButton:focus { border: 2px solid %4; }"
                          "QPushButton:pressed { background-color: %5; }")
        .arg(name(control.background.value_or(Layout::Cream)),
             name(control.text.value_or(Layout::Black)), name(Layout::ButtonFrame),
             name(Layout::ButtonFocusFrame), name(Layout::ButtonPressed));
}

// The year box has no frame of its own; a thin dark one shows the keyboard focus. The frame is
// there, in the box's own colour, when the box has no focus, so the text never moves.
QString YearBoxStyleSheet(const Layout::Control &control)
{
    const QString background = QColor(control.background.value_or(Layout::Cream)).name();
    return QStringLiteral("QLineEdit { background-color: %1; color: %2; border: %3px solid %1; }"
                          "QLineEdit:focus { border-color: %4; }")
        .arg(background, QColor(control.text.value_or(Layout::Black)).name())
        .arg(Layout::YearBoxFocusFrameWidth)
        .arg(QColor(Layout::YearBoxFocusFrame).name());
}

// A button that Return and Enter press, as Space does, while it has the focus. It is no
// auto-default button: a focused one tells screen readers it is the window's default button, and
// the window has none.
class CommandButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

QLabel *PlaceLabel(QWidget *client, const Layout::Control &control, Qt::Alignment alignment,
                   bool wordWrap)
{
    auto *label = Place<QLabel>(client, control);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    return label;
}

} // namespace

Form1Environment DesktopEnvironment(const QString &programFolder)
{
    return {
        RegionalSettingsFromEnvironment(),
        [] { return QDateTime::currentDateTime(); },
        programFolder,
        OpenWithDesktopViewer,
        [] { QApplication::beep(); },
    };
}

Form1::Form1(Form1Environment environment, QWidget *parent)
    : QMainWindow(parent), environment_(std::move(environment))
{
    createFrame();
    createMenus();
    createBanner();
    createYearEntry();
    createResults();
    createButtons();
    load();
}

void Form1::createFrame()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Texts::Caption);
    // A resizable frame with the system menu and the close box, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QIcon icon;
    for (const int size : {32, 64})
        icon.addFile(QStringLiteral(":/images/dorvix-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);

    // No layout: the controls keep their places and sizes whatever the window's size. The
    // window font is given to the client area, so the menu bar keeps the desktop's menu font.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFont(ToQFont(Layout::WindowFont));
    setCentralWidget(client_);
}

void Form1::createMenus()
{
    const auto addEntry = [this](const char *name, const QString &caption, auto handler) {
        QAction *action = menuBar()->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    // Screen readers take the children in order: the menu bar, at the top, comes first. It
    // overlaps nothing, so being lowest in the stack changes nothing on the screen.
    menuBar()->lower();
    // See eventFilter: the focus it is given back when the window is activated again.
    menuBar()->installEventFilter(this);
    addEntry("mnExplications", Texts::MenuExplications, &Form1::showHelp);
    addEntry("MnApropos", Texts::MenuAPropos, &Form1::showAbout);
    addEntry("mnQuitter", Texts::MenuQuitter, &Form1::quitProgram);
    PresentMenuBarEntries(menuBar());
}

void Form1::createBanner()
{
    auto *banner = Place<QLabel>(client_, Layout::Image1);
    // The picture is built at the size it is shown; the double-size one, sharp on dense
    // screens, is only decoded where the screen needs it.
    const bool dense = banner->devicePixelRatioF() > 1;
    banner->setPixmap(QPixmap(dense ? QStringLiteral(":/images/banner@2x.png")
                                    : QStringLiteral(":/images/banner.png")));
    banner->setScaledContents(true);
    banner->setAccessibleName(AccessibleTexts::Banner);
    LeaveOutOfReadingOrder(client_, banner);

    explanation_ = PlaceLabel(client_, Layout::Label1, Qt::AlignLeft, true);
    auto *line = Place<QWidget>(client_, Layout::Line1);
    line->setAccessibleName(AccessibleTexts::Separator);
    LeaveOutOfReadingOrder(client_, line);
}

void Form1::createYearEntry()
{
    QLabel *prompt = PlaceLabel(client_, Layout::Label2, Qt::AlignLeft, true);
    prompt->setText(Texts::YearPrompt);
    yearBox_ = Place<YearBox>(client_, Layout::Text1, Colours::StyleSheet);
    yearBox_->setFrame(false);
    yearBox_->setStyleSheet(YearBoxStyleSheet(Layout::Text1));
    // No length limit (QLineEdit keeps 32767 characters by default): whatever is typed or
    // pasted is checked, and echoed in a rejection, whole.
    yearBox_->setMaxLength(std::numeric_limits<int>::max());
    LabelYearBox(prompt, yearBox_);
    PresentAsEditableText(yearBox_);
    yearBox_->setAccessibleDescription(
        AccessibleTexts::YearBoxDescription.arg(WindowYears.first).arg(WindowYears.last));
    QLabel *arrow = PlaceLabel(client_, Layout::Label9, Qt::AlignLeft, true);
    arrow->setText(Texts::ArrowToYear);
    arrow->setAccessibleName(AccessibleTexts::Arrow);
    LeaveOutOfReadingOrder(client_, arrow);
    // The arrow's place overlaps the year box's last column. It is not drawn there, so that the
    // box's focus frame shows whole on its right side as on the others.
    arrow->setMask(
        QRegion(arrow->rect()).subtracted(QRegion(yearBox_->geometry().translated(-arrow->pos()))));
}

void Form1::createResults()
{
    for (std::size_t i = 0; i < results_.size(); ++i) {
        // The header is centred; the feast lines start at the left. One line each: a line
        // too wide for its label is shown in a smaller size (showResult), never wrapped.
        const Qt::Alignment alignment = i == 0 ? Qt::AlignHCenter : Qt::AlignLeft;
        results_[i] = PlaceLabel(client_, Layout::ResultLabels[i], alignment, false);
        PresentAsSpokenLine(results_[i]);
    }
    status_ = PlaceLabel(client_, Layout::Label10, Qt::AlignHCenter, true);
    status_->setText(Texts::StatusAtStart);
    PresentAsStatusBar(status_);
    announcer_.emplace(client_);
}

void Form1::createButtons()
{
    const auto addButton = [this](const Layout::Control &control, const QString &caption,
                                  const QString &description, auto handler) {
        auto *button = Place<CommandButton>(client_, control, Colours::StyleSheet);
        button->setText(caption);
        // The caption is the button's accessible name.
        button->setAccessibleDescription(description);
        button->setStyleSheet(ButtonStyleSheet(control));
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    QWidget *previous = yearBox_;
    for (QWidget *button :
         {addButton(Layout::Command1, Texts::GregorianButton, AccessibleTexts::GregorianDescription,
                    [this] { calculate(Calendar::Gregorian); }),
          addButton(Layout::Command2, Texts::JulianButton, AccessibleTexts::JulianDescription,
                    [this] { calculate(Calendar::Julian); }),
          addButton(Layout::Command3, Texts::RefreshButton, AccessibleTexts::RefreshDescription,
                    &Form1::refresh),
          addButton(Layout::Command4, Texts::QuitButton, AccessibleTexts::QuitDescription,
                    &Form1::quitProgram)}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

// What happens before the window is first shown.
void Form1::load()
{
    explanation_->setText(Texts::Explanation);
    AppFolder = WithTrailingSeparator(environment_.programFolder);

    const QSize menuHeight(0, menuBar()->sizeHint().height());
    resize(Layout::ClientArea + menuHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
    yearBox_->setFocus();
}

void Form1::calculate(Calendar calendar)
{
    calendarOption_ = OptionOf(calendar);
    const CalculationOutcome outcome = RunCalculation(yearBox_->text(), calendarOption_,
                                                      environment_.clock(), environment_.regional);
    if (const auto *rejection = std::get_if<Rejection>(&outcome))
        showRejection(*rejection);
    else
        showTexts(std::get<FeastTexts>(outcome));
}

// The box, then the focus back in the year box with the text unchanged. The box has said itself:
// after it, only a status line that changed is said.
void Form1::showRejection(const Rejection &rejection)
{
    ShowWarningBox(this, rejection.message, rejection.title);
    yearBox_->setFocus();
    if (!rejection.statusLine)
        return;
    const bool changed = *rejection.statusLine != status_->text();
    SetTextAnnounced(status_, *rejection.statusLine);
    if (changed)
        announcer_->announce({*rejection.statusLine});
}

// The lines, then the status line, each announced; the focus stays on the button pressed, and
// the screen reader hears the heading and the five lines, then the status line.
void Form1::showTexts(const FeastTexts &texts)
{
    showResult(HeaderLabel, texts.header, texts.header);
    QStringList spoken{texts.header};
    for (std::size_t i = 0; i < texts.feastLines.size(); ++i) {
        showResult(LabelOf(i), texts.feastLines[i], texts.spokenLines[i]);
        spoken.append(texts.spokenLines[i]);
    }
    if (texts.statusLine) {
        SetTextAnnounced(status_, *texts.statusLine);
        spoken.append(*texts.statusLine);
    }
    announcer_->announce(spoken);
}

void Form1::showResult(std::size_t index, const QString &text, const QString &spoken)
{
    QLabel *label = results_[index];
    const QFont base = ToQFont(*Layout::ResultLabels[index].font);
    label->setFont(FontFittingWidth(base, text, label->contentsRect().width()));
    SetTextAnnounced(label, text, spoken);
}

void Form1::refresh()
{
    // The focus goes to the year box first, so that a screen reader says where the user is
    // before the box is emptied.
    yearBox_->setFocus();
    // Each emptied line is announced, so a screen reader hears them in the window's order.
    for (const std::size_t index : Layout::EmptyingOrder)
        showResult(index, QString(), QString());
    SetTextAnnounced(status_, Texts::StatusAfterRefresh);
    yearBox_->clear();
    announcer_->announce({Texts::StatusAfterRefresh});
}

// Leaving is immediate: closing the one window ends the application's event loop.
void Form1::quitProgram()
{
    close();
}

void Form1::showHelp()
{
    try {
        // Missing, unreadable, or no viewer to start for it: to the user, the same warning. The
        // viewer's start is watched while the window goes on answering.
        const QString document = helpDocument();
        if (document.isEmpty()) {
            warnHelpMissing();
            return;
        }
        environment_.openDocument(document, this, [this](bool started) {
            if (!started)
                warnHelpMissing();
        });
    } catch (const std::system_error &failure) {
        ShowPlainBox(this, QString::number(failure.code().value()));
    } catch (...) {
        ShowPlainBox(this, QString::number(UnknownFailureNumber));
    }
}

// The first readable document of the two places it may be in: beside the program (as in the
// build tree), then in the installed data folder, found from the program's folder. Empty when
// neither holds one.
QString Form1::helpDocument() const
{
    const QString installed = QDir::cleanPath(AppFolder + QStringLiteral(DORVIX_DATA_FROM_PROGRAM));
    for (const QString &document :
         {AppFolder + Texts::HelpDocumentName, QDir(installed).filePath(Texts::HelpDocumentName)}) {
        if (QFileInfo(document).isFile() && QFile(document).open(QIODevice::ReadOnly))
            return document;
    }
    return {};
}

void Form1::warnHelpMissing()
{
    environment_.beep();
    ShowWarningBox(this, Texts::HelpMissingText, Texts::HelpMissingTitle);
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // Escape, alone or with Shift, Ctrl or Alt, and any other key whose text is the character
    // code 27 (Ctrl+[ on a US layout) end the program whichever control has the focus: the
    // controls leave such a key alone, so it comes up to the window. A box that is open is a
    // window of its own and takes the key as its own.
    if (event->key() == Qt::Key_Escape || event->text() == QChar(EscapeCharacter)) {
        quitProgram();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The menu bar has the keyboard only while the user moves along it, and gives it back when
    // the window goes to the background. One that is handed the keyboard when the window comes
    // back took it in the background: from an Alt press and release that a screen reader handed
    // back late, once Alt+E had already opened its box or its viewer. Typed digits would go to
    // the menu bar; they go back to the control the user was in.
    if (watched == menuBar() && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason) {
        QWidget *control = client_->focusWidget();
        (control ? control : yearBox_)->setFocus(Qt::ActiveWindowFocusReason);
        return true;
    }
    // Tab and Shift+Tab leave the menu bar as they leave a menu: back to the control the user
    // was in, the menu bar out of its keyboard mode, instead of moving along its entries (the
    // arrows do that).
    if (watched == menuBar() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            QWidget *control = client_->focusWidget();
            (control ? control : yearBox_)
                ->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::showAbout()
{
    environment_.beep();
    ShowWarningBox(this, Texts::AboutText(QStringLiteral(DORVIX_VERSION)), Texts::AboutTitle);
}
