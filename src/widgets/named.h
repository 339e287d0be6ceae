#pragma once
// The one builder for a widget with a form name: named(new QLineEdit(parent), "Edit1") gives the
// new widget its objectName and returns it, so tests and the settings code can find it by name.
#include <QString>

template <typename T>
T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

template <typename T>
T *named(T *widget, const char *name)
{
    return named(widget, QString::fromUtf8(name));
}
