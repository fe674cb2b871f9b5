#include "support/paint_warnings.h"

#include <gtest/gtest.h>

namespace ombrin::test {

namespace {

QtMessageHandler previousHandler = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    failOnPaintWarning(type, message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool isPaintWarning(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    static const char *const prefixes[] = {"QPainter::", "QPaintDevice", "QPaintEngine", "QWidgetEffectSourcePrivate::",
                                           "QWidget::repaint: Recursive repaint", "QBackingStore::"};
    for (const char *prefix : prefixes)
        if (message.startsWith(QLatin1String(prefix)))
            return true;
    return message.contains(QLatin1String("Painter not active"));
}

void failOnPaintWarning(QtMsgType type, const QString &message)
{
    if (isPaintWarning(type, message))
        ADD_FAILURE() << "Qt painting warning: " << message.toStdString();
}

void installPaintWarningCheck() { previousHandler = qInstallMessageHandler(&handler); }

} // namespace ombrin::test
