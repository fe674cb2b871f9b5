// Helpers shared by the benchmark programs.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace ombrin::bench {

// The median: on a shared machine a few runs are slowed by other work, and a mean follows them.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// CPU time of the calling thread, in seconds.
inline double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Notes the first paint event of the widget tree it filters.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows a screen at the window's size and runs events until `watched` (the screen or a part of it)
// has painted once.
inline void showUntilPainted(QWidget &screen, QObject &watched)
{
    FirstPaint watcher;
    watched.installEventFilter(&watcher);
    screen.resize(560, 860);
    screen.show();
    QEventLoop loop;
    while (!watcher.painted)
        loop.processEvents(QEventLoop::AllEvents);
    watched.removeEventFilter(&watcher);
}

// main() of a widget benchmark: offscreen, in a private home unless one is given.
inline int runWidgetBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("OMBRIN_HOME"))
        qputenv("OMBRIN_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace ombrin::bench
