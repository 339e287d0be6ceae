/*
 * Builds the help button, its menu and two windows that do not block the main one. The constructor
 * makes only the button and the three actions, so the shortcut and the accessors work before any
 * menu exists. showMenu(), showHelp() and showAbout() make their part on first use and show the
 * same one again later. A menu item and its shortcut trigger one shared action, so both end in the
 * same method.
 */
#include "app/helpmenu.h"

#include "app/apptitle.h"
#include "app/windowtexts.h"
#include "zentversion.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Brings an already made window to the front.
void raise(QDialog &dialog)
{
    // Closing one of these dialogs only hides it, so show() has to come first: raising or
    // activating a hidden window would not bring it back.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

QDialog *makeHelpWindow(QWidget &window)
{
    auto *dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("HelpWindow"));
    dialog->setWindowTitle(WindowTexts::HelpTitle.arg(appTitle()));
    auto *browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    // The manual is bundled with the program; a link to the outside opens nowhere from here.
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    browser->setSource(QUrl(QStringLiteral("qrc:/help/manual.html")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so its click arrives as rejected(), not accepted().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog->resize(640, 600);
    return dialog;
}

QDialog *makeAboutWindow(QWidget &window, const QString &logFolder, const QString &preferencesFile)
{
    auto *dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("AboutWindow"));
    dialog->setWindowTitle(WindowTexts::AboutTitle.arg(appTitle()));
    auto *text = new QLabel(dialog);
    text->setObjectName(QStringLiteral("AboutText"));
    // Paths are shown as they are, never read as markup; they can be selected and copied.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // All values go in with one arg() call, so a "%1" within a path is not taken for a place to
    // fill. qVersion() is the Qt loaded at run time and QT_VERSION_STR the one compiled against;
    // the two can differ.
    text->setText(
        WindowTexts::AboutText.arg(appTitle(), QStringLiteral(ZENT_VERSION), QString::fromLatin1(qVersion()),
                                   QStringLiteral(QT_VERSION_STR), QDir::toNativeSeparators(logFolder),
                                   preferencesFile.isEmpty() ? WindowTexts::PreferencesNotKept
                                                             : QDir::toNativeSeparators(preferencesFile)));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::close);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    return dialog;
}

}  // namespace

HelpMenu::HelpMenu(QWidget &window, QString logFolder, QString preferencesFile)
    : QObject(&window), m_window(window), m_logFolder(std::move(logFolder)),
      m_preferencesFile(std::move(preferencesFile))
{
    m_button = new QToolButton(&window);
    m_button->setObjectName(QStringLiteral("ButtonHelp"));
    m_button->setText(WindowTexts::MenuButton);
    m_button->setToolTip(WindowTexts::MenuButtonTip);
    // The button has no menu until its first click, so the click itself must lead to showMenu().
    connect(m_button, &QToolButton::clicked, this, &HelpMenu::showMenu);
    m_help = new QAction(WindowTexts::Help, this);
    m_help->setObjectName(QStringLiteral("ActionHelp"));
    m_help->setShortcut(QKeySequence::HelpContents);
    // F1 works wherever the focus is in the window, the menu closed.
    m_help->setShortcutContext(Qt::WindowShortcut);
    connect(m_help, &QAction::triggered, this, &HelpMenu::showHelp);
    // A shortcut works only while its action belongs to a widget, and the menu that also holds
    // this one may not be made yet.
    window.addAction(m_help);
    m_aboutAction = new QAction(WindowTexts::About, this);
    m_aboutAction->setObjectName(QStringLiteral("ActionAbout"));
    connect(m_aboutAction, &QAction::triggered, this, &HelpMenu::showAbout);
    m_readOnStart = new QAction(WindowTexts::ReadOnStart, this);
    m_readOnStart->setObjectName(QStringLiteral("ActionReadOnStart"));
    m_readOnStart->setCheckable(true);
}

void HelpMenu::showMenu()
{
    if (!m_button->menu()) {
        // The button is made the parent because setMenu() does not take ownership.
        auto *menu = new QMenu(m_button);
        menu->setObjectName(QStringLiteral("HelpMenu"));
        menu->addAction(m_help);
        menu->addAction(m_aboutAction);
        menu->addSeparator();
        menu->addAction(m_readOnStart);
        // Connected before the menu is first shown, so the first opening is announced as well and
        // the check item can be updated in time.
        connect(menu, &QMenu::aboutToShow, this, &HelpMenu::menuAboutToShow);
        m_button->setMenu(menu);
    }
    // This call returns only once the menu has been closed.
    m_button->showMenu();
}

void HelpMenu::showHelp()
{
    // The pointer is a QPointer: it turns null if the dialog is destroyed, and a new one is then
    // made.
    if (!m_helpWindow)
        m_helpWindow = makeHelpWindow(m_window);
    raise(*m_helpWindow);
}

void HelpMenu::showAbout()
{
    if (!m_aboutWindow)
        m_aboutWindow = makeAboutWindow(m_window, m_logFolder, m_preferencesFile);
    raise(*m_aboutWindow);
}
