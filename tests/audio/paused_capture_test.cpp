// The real input's capture with a source the test feeds: a pause takes effect at the moment it is
// pressed, so every sample fed before it is kept, the last part-buffer too, and none fed after.
#include "audio/audio_recorder_service.h"
#include "audio/live_transcribe_client.h"
#include "platform/media_module.h"
#include "platform/recording_file.h"
#include "platform/system_audio_input.h"

#include "support/async.h"
#include "support/fake_live_server.h"
#include "support/ffprobe.h"
#include "support/temp_home.h"

#include <QFile>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>

using namespace ombrin;

namespace {

// What the test has fed and the source has not read yet.
struct Feed
{
    std::mutex mutex;
    QByteArray pending;
    qint64 read = 0;

    void add(qint64 frames)
    {
        QByteArray pcm(frames * 2, Qt::Uninitialized);
        auto *samples = reinterpret_cast<qint16 *>(pcm.data());
        for (qint64 i = 0; i < frames; ++i)
            samples[i] = qint16((i % 100) * 200 - 10000);
        std::lock_guard lock(mutex);
        pending.append(pcm);
    }
    qint64 framesRead()
    {
        std::lock_guard lock(mutex);
        return read;
    }
};

// Hands out what was fed, whenever the capture thread asks (every 5 ms, and at a flush or stop).
class FedCapture final : public media::PcmCapture
{
public:
    explicit FedCapture(std::shared_ptr<Feed> feed) : m_feed(std::move(feed)) {}
    ~FedCapture() override { stop(); }

    QString start(int, std::function<void()> readyRead, std::function<void(State, int)>) override
    {
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, std::move(readyRead));
        m_timer->start(5);
        return {};
    }
    QByteArray readAll() override
    {
        std::lock_guard lock(m_feed->mutex);
        m_feed->read += m_feed->pending.size() / 2;
        return std::exchange(m_feed->pending, {});
    }
    bool isReading() const override { return bool(m_timer); }
    void stop() override { m_timer.reset(); }

private:
    std::shared_ptr<Feed> m_feed;
    std::unique_ptr<QTimer> m_timer;
};

class PausedCaptureTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        AudioInput::setFactory([feed = m_feed] {
            return std::make_unique<SystemAudioInput>(nullptr, [feed] { return std::make_unique<FedCapture>(feed); });
        });
    }
    void TearDown() override
    {
        AudioInput::setFactory({});
        VirtualTimeTest::TearDown();
    }

    std::shared_ptr<Feed> m_feed = std::make_shared<Feed>();
};

// A recording and a live meeting are paused right after audio was fed, before the capture thread has
// read it, and stopped while paused: their file and their count hold exactly what was fed before
// the pause. It ends in a part-buffer (the recorder asks for buffers of 50 ms), which a pause that
// only dropped the buffers delivered after it lost.
TEST_F(PausedCaptureTest, StopWhilePausedKeepsEverySampleFedBeforeThePause)
{
    constexpr qint64 fedBeforePause = 44100 + 2000;
    struct Owner
    {
        const char *name;
        std::function<QString()> start;
        std::function<void()> pause;
        // How much it has taken so far, in seconds.
        std::function<double()> taken;
        // Ends the recording; how long it says it is.
        std::function<double()> stop;
    };
    test::FakeLiveServer server;
    AudioRecorderService recorder;
    std::unique_ptr<LiveTranscribeClient> client;
    const Owner owners[] = {
        {"a recording", [&] { return recorder.startRecording(); }, [&] { recorder.pauseRecording(); },
         [&] {
             clock().advance(std::chrono::milliseconds(AudioRecorderService::tickMs));
             return recorder.recordingTime();
         },
         [&] {
             recorder.stopRecording();
             return recorder.lastRecordingSeconds();
         }},
        {"a live meeting",
         [&] {
             LiveTranscribeClient::Backend backend;
             backend.streamURL = [&server](QStringList languages) -> std::optional<QUrl> { return server.streamURL(languages); };
             client = std::make_unique<LiveTranscribeClient>(backend, nullptr);
             client->start({});
             return client->audioFileURL().value_or(QString());
         },
         [&] { client->pause(); },
         [&] { return client->recordedSeconds(); },
         [&] {
             client->stop();
             const double seconds = client->recordedSeconds();
             client.reset();
             return seconds;
         }},
    };
    for (const Owner &owner : owners) {
        for (const bool readFirst : {false, true}) {
            SCOPED_TRACE(owner.name);
            SCOPED_TRACE(readFirst ? "paused once the input read it all, a part-buffer waiting" : "paused before the input read it");
            // A new second, so each recording gets a file of its own.
            clock().advance(std::chrono::seconds(1));
            const QString path = owner.start();
            ASSERT_FALSE(path.isEmpty());
            const qint64 readBefore = m_feed->framesRead();
            m_feed->add(fedBeforePause);
            // Every whole buffer handed on (both owners' buffers are shorter than 3200 frames).
            if (readFirst) {
                ASSERT_TRUE(test::waitUntil([&] { return owner.taken() * 44100 > double(fedBeforePause - 3200); }))
                    << "the input never handed the audio on";
            }
            owner.pause();
            m_feed->add(44100 / 2);
            // What came after the pause reached the input, which would have handed it on.
            ASSERT_TRUE(test::waitUntil([&] { return m_feed->framesRead() == readBefore + fedBeforePause + 44100 / 2; }))
                << "the source was never read";
            const double seconds = owner.stop();

            EXPECT_DOUBLE_EQ(seconds * 44100, double(fedBeforePause));
            ASSERT_TRUE(test::waitUntil([&] { return !RecordingFile::isBeingWritten(path); })) << "the file was never finished";
            // The file plays all of it, padded to a whole AAC frame (1024 samples) at most.
            const double played = test::ffprobeAudio(path).value(QStringLiteral("duration")).toDouble();
            EXPECT_GE(played, double(fedBeforePause) / 44100);
            EXPECT_LT(played, double(fedBeforePause + 1024 + 64) / 44100);
            QFile::remove(path);
        }
    }
}

} // namespace
