#pragma once
// The «?» button of the port row and what it offers: the manual («Справка», also F1) in a window
// of the program's own, «О программе» (the version, the Qt it runs on, where the log and the
// preferences are), and the option to read the shown tab at «Пуск». The menu and both windows are
// made when first asked for, never at start-up.
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QDialog;
class QToolButton;
class QWidget;

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // window: where F1 is taken and what the two windows belong to; logFolder and preferencesFile
    // are named in «О программе» (an empty preferencesFile: the preferences are not kept).
    HelpMenu(QWidget &window, QString logFolder, QString preferencesFile);

    // The button, for the port row.
    QToolButton *button() const { return m_button; }
    // «Читать вкладку при пуске», a check item.
    QAction *readOnStartAction() const { return m_readOnStart; }

    void showHelp();
    void showAbout();
    // Opens the menu under the button, made now if it was not yet.
    void showMenu();

signals:
    // The menu is about to show: its check item may be brought up to date.
    void menuAboutToShow();

private:
    QWidget &m_window;
    QString m_logFolder;
    QString m_preferencesFile;
    QToolButton *m_button = nullptr;
    QAction *m_help = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_readOnStart = nullptr;
    QPointer<QDialog> m_helpWindow;
    QPointer<QDialog> m_aboutWindow;
};
