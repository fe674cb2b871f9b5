// The desktop widget host while idle, measured on the real program in its own process: it starts with
// its first-run pair (a small and a medium widget), settles, and is then watched for a while.
// Figures: resident memory after start; per hour of idling, its wake-ups (context switches of all its
// threads: every return from a wait is one) and its CPU time. On the offscreen platform, so no
// window-system events are counted.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

// The first number after the field's name in /proc/<pid>/status.
qint64 statusField(qint64 pid, const QByteArray &field, const QString &task = {})
{
    const QString path = task.isEmpty() ? QStringLiteral("/proc/%1/status").arg(pid)
                                        : QStringLiteral("/proc/%1/task/%2/status").arg(pid).arg(task);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Context switches per live thread: threads that end during the watch (start-up helpers) drop out.
QHash<QString, qint64> contextSwitches(qint64 pid)
{
    QHash<QString, qint64> perThread;
    for (const QString &task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        perThread.insert(task, statusField(pid, "voluntary_ctxt_switches", task)
                                   + statusField(pid, "nonvoluntary_ctxt_switches", task));
    return perThread;
}

qint64 switchesSince(const QHash<QString, qint64> &before, const QHash<QString, qint64> &after)
{
    qint64 total = 0;
    for (auto it = after.begin(); it != after.end(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

// utime + stime of the whole process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

void BM_WidgetHostIdle(benchmark::State &state)
{
    const int windowSeconds = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir home;
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OMBRIN_HOME"), home.path());
        host.setProcessEnvironment(env);
        host.start(QStringLiteral(OMBRIN_WIDGET_HOST), {});
        if (!host.waitForStarted(10000)) {
            state.SkipWithError("the host did not start");
            return;
        }
        QThread::sleep(5); // start-up, the first timelines and the first paints
        const qint64 pid = host.processId();
        const qint64 rssKiB = statusField(pid, "VmRSS");
        const QHash<QString, qint64> switches0 = contextSwitches(pid);
        const double cpu0 = cpuSeconds(pid);
        QThread::sleep(windowSeconds);
        const qint64 wakeups = switchesSince(switches0, contextSwitches(pid));
        const double cpu = cpuSeconds(pid) - cpu0;
        const bool running = host.state() == QProcess::Running;
        host.kill();
        host.waitForFinished();
        if (!running) {
            state.SkipWithError("the host stopped");
            return;
        }
        const double perHour = 3600.0 / windowSeconds;
        state.counters["rss_MiB"] = rssKiB / 1024.0;
        state.counters["wakeups_per_hour"] = wakeups * perHour;
        state.counters["cpu_ms_per_hour"] = cpu * 1000 * perHour;
    }
    state.SetLabel("two widgets, idle");
}
BENCHMARK(BM_WidgetHostIdle)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
