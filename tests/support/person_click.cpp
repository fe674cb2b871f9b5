#include "support/person_click.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace ombrin::test {

namespace {

QString nameOf(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(widget->objectName());
    return name;
}

} // namespace

QString outOfReach(const QWidget *widget, const QPoint &at)
{
    if (!widget)
        return QStringLiteral("there is no widget");
    const QString name = nameOf(widget);
    if (!widget->isVisible()) {
        const QWidget *hidden = widget;
        for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (w->isHidden())
                hidden = w;
        return hidden == widget ? name + QStringLiteral(" is hidden")
                                : name + QStringLiteral(" is inside hidden ") + nameOf(hidden);
    }
    if (!widget->isEnabled())
        return name + QStringLiteral(" is disabled");
    if (!widget->rect().contains(at))
        return name + QStringLiteral(" is clicked outside itself");
    const QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    if (!window->rect().contains(inWindow))
        return name + QStringLiteral(" lies outside its window");
    // Each ancestor shows only what lies within it: a scroll area's view shows one part of its content.
    for (const QWidget *w = widget->parentWidget(); w && !widget->isWindow(); w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->rect().contains(widget->mapTo(w, at)))
            return name + QStringLiteral(" is cut away by ") + nameOf(w) + QStringLiteral(" (scrolled or clipped out of view)");
    }
    const QWidget *hit = window->childAt(inWindow);
    if (!hit && widget == window)
        return {};
    if (hit != widget && !widget->isAncestorOf(hit))
        return name + QStringLiteral(" is covered by ") + (hit ? nameOf(hit) : QStringLiteral("nothing that takes the click"));
    return {};
}

QString outOfReach(const QWidget *widget) { return outOfReach(widget, widget ? widget->rect().center() : QPoint()); }

void click(QWidget *widget) { click(widget, widget ? widget->rect().center() : QPoint()); }

void click(QWidget *widget, const QPoint &at)
{
    const QString why = outOfReach(widget, at);
    if (!why.isEmpty()) {
        ADD_FAILURE() << "a person cannot click this: " << qPrintable(why);
        return;
    }
    QTest::mouseMove(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

} // namespace ombrin::test
