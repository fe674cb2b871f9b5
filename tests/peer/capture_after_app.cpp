// An audio input that is still capturing, as a child of the application object, when that object
// goes: a live meeting that is still ending in the background at quit is one. Prints "freed" and
// exits 0 when the capture worker went with the input, "kept" and exits 1 when it did not.
//   capture_after_app real          the default input (the test PulseAudio's fed pipe source)
//   capture_after_app generated     a source that makes its own samples
//   capture_after_app left-running  many captures of the default input with small buffers, still
//                                   running when the program ends, so the sound server is writing
//                                   to it all through the exit: prints "running" and exits 0
//   capture_after_app closed        the same captures, stopped right before the program ends, so its
//                                   connection to the sound server is closed at the exit while the
//                                   server still sends what was under way: prints "closed" and exits 0
//                                   once the server no longer counts the program among its clients
#include "platform/media_module.h"
#include "platform/system_audio_input.h"

#include "support/mic_feeder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

using namespace ombrin;

namespace {

void say(const QString &line) { QTextStream(stdout) << line << Qt::endl; }

// 10 ms of a ramp on every tick of a timer on the capture thread.
class TickingCapture final : public media::PcmCapture
{
public:
    QString start(int, std::function<void()> readyRead, std::function<void(State, int)>) override
    {
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, std::move(readyRead));
        m_timer->start(10);
        return {};
    }
    QByteArray readAll() override
    {
        QByteArray pcm(441 * 2, Qt::Uninitialized);
        auto *samples = reinterpret_cast<qint16 *>(pcm.data());
        for (int i = 0; i < 441; ++i)
            samples[i] = qint16(i * 20 - 4400);
        return pcm;
    }
    bool isReading() const override { return bool(m_timer); }
    void stop() override { m_timer.reset(); }

private:
    std::unique_ptr<QTimer> m_timer;
};

} // namespace

// Sixteen captures of the default input with small buffers, the server sending to each; nothing when
// one did not start or none gave audio within 10 s.
std::vector<std::unique_ptr<media::PcmCapture>> startCaptures()
{
    QString error;
    const media::Api *api = media::api(&error);
    if (!api) {
        say(QStringLiteral("no audio module: ") + error);
        return {};
    }
    test::MicFeeder feeder(440, -12);
    auto bytes = std::make_shared<std::atomic<qint64>>(0);
    std::vector<std::unique_ptr<media::PcmCapture>> captures;
    for (int i = 0; i < 16; ++i) {
        std::unique_ptr<media::PcmCapture> capture = api->makeCapture();
        media::PcmCapture *source = capture.get();
        const QString failed = capture->start(256, [bytes, source] { *bytes += source->readAll().size(); }, [](media::PcmCapture::State, int) {});
        if (!failed.isEmpty()) {
            say(QStringLiteral("no start: ") + failed);
            return {};
        }
        captures.push_back(std::move(capture));
    }
    QElapsedTimer waited;
    waited.start();
    while (*bytes < 16 * 8820 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (*bytes < 16 * 8820) {
        say(QStringLiteral("no audio"));
        return {};
    }
    return captures;
}

// Captures that are never stopped: the program ends with the server sending to each.
int leaveCapturesRunning()
{
    // Held from a static, so they are still there, and no leak, when the program ends.
    static auto *const running = new std::vector<std::unique_ptr<media::PcmCapture>>(startCaptures());
    if (running->empty())
        return 2;
    say(QStringLiteral("running"));
    return 0;
}

// After the program's statics, the connection among them: the server no longer counts this program
// among its clients once the connection was closed (within a few seconds, as it reads the close).
void sayWhetherTheConnectionWasClosed()
{
    const std::string self = "\"application.process.id\":\"" + std::to_string(::getpid()) + "\"";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string listed;
        if (FILE *pactl = ::popen("pactl --format=json list clients", "r")) {
            char chunk[4096];
            for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, pactl)) > 0;)
                listed.append(chunk, read);
            if (::pclose(pactl) == 0 && listed.find(self) == std::string::npos) {
                std::puts("closed");
                std::fflush(stdout);
                return;
            }
        }
        ::usleep(100000);
    }
    std::puts("still connected");
    std::fflush(stdout);
    ::_exit(1);
}

// Captures stopped and let go right before the end: the connection goes with the program's statics.
int closeCapturesAtTheEnd()
{
    std::vector<std::unique_ptr<media::PcmCapture>> captures = startCaptures();
    if (captures.empty())
        return 2;
    captures.clear();
    return 0;
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "left-running") == 0) {
        QCoreApplication app(argc, argv);
        return leaveCapturesRunning();
    }
    if (argc > 1 && qstrcmp(argv[1], "closed") == 0) {
        // Before anything reaches the sound server, so it runs once the connection made later is gone.
        std::atexit(&sayWhetherTheConnectionWasClosed);
        QCoreApplication app(argc, argv);
        return closeCapturesAtTheEnd();
    }
    // Every capture worker holds a copy of the factory, so this expires only when the last is gone.
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> workers = token;
    std::atomic<qint64> frames = 0;
    std::unique_ptr<test::MicFeeder> feeder;
    {
        QCoreApplication app(argc, argv);
        const QString mode = app.arguments().value(1);
        SystemAudioInput::CaptureFactory factory;
        if (mode == QLatin1String("real")) {
            QString error;
            const media::Api *api = media::api(&error);
            if (!api) {
                say(QStringLiteral("no audio module: ") + error);
                return 2;
            }
            feeder = std::make_unique<test::MicFeeder>(440, -12);
            factory = [token, api] { return api->makeCapture(); };
        } else if (mode == QLatin1String("generated")) {
            factory = [token] { return std::make_unique<TickingCapture>(); };
        } else {
            return 2;
        }
        auto *input = new SystemAudioInput(&app, std::move(factory));
        token.reset();
        if (!input->start([&](const qint16 *, qsizetype n, qint64) { frames += n; }, 1024)) {
            say(QStringLiteral("no start: ") + input->errorString());
            return 2;
        }
        QElapsedTimer waited;
        waited.start();
        while (frames < 8820 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (frames < 8820) {
            say(QStringLiteral("no audio"));
            return 2;
        }
    }
    say(workers.expired() ? QStringLiteral("freed") : QStringLiteral("kept"));
    return workers.expired() ? 0 : 1;
}
