#pragma once
// The fixtures' widget lookup: a child of the window by its form name; a name the window does not
// have stops the test run with that name, since every later step would use the missing widget.
#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T>
T *findWidget(const QObject &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}
