#pragma once

#include "platform/generated_audio_input.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace ombrin::test {

// Feeds the test PulseAudio's pipe-source microphone ($OMBRIN_TEST_MIC_FIFO, s16le 44.1 kHz mono)
// with a tone at real-time pace on a thread of its own, until stopped or destroyed.
class MicFeeder
{
public:
    static bool available() { return qEnvironmentVariableIsSet("OMBRIN_TEST_PULSE") && qEnvironmentVariableIsSet("OMBRIN_TEST_MIC_FIFO"); }

    MicFeeder(double frequencyHz, double rmsDbfs) : MicFeeder(frequencyHz, rmsDbfs, 0) { start(); }
    ~MicFeeder() { stop(); }

    // Holds the microphone's pipe open without feeding it (while a writer is there the microphone
    // makes no sound of its own), until start() feeds exactly `seconds` of the tone and then
    // feeds nothing more.
    static std::unique_ptr<MicFeeder> measured(double frequencyHz, double rmsDbfs, double seconds)
    {
        return std::unique_ptr<MicFeeder>(new MicFeeder(frequencyHz, rmsDbfs, qint64(seconds * 50)));
    }

    void start()
    {
        if (m_fd >= 0 && !m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    // A measured feed has written all its seconds.
    bool fed() const { return m_fed; }
    bool isOpen() const { return m_fd >= 0; }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    // `chunks` of 20 ms, or 0 for no end.
    MicFeeder(double frequencyHz, double rmsDbfs, qint64 chunks) : m_chunks(chunks)
    {
        const QList<qint16> second = GeneratedAudioInput::tone(44100, 1, frequencyHz, rmsDbfs, 1.0);
        m_second = QByteArray(reinterpret_cast<const char *>(second.constData()), second.size() * 2);
        m_fd = ::open(qgetenv("OMBRIN_TEST_MIC_FIFO").constData(), O_WRONLY | O_NONBLOCK);
    }

    void run()
    {
        // 20 ms per write: the whole second is cut into pieces so the phase stays continuous.
        const qsizetype chunk = 882 * 2;
        qsizetype offset = 0;
        auto next = std::chrono::steady_clock::now();
        for (qint64 chunks = 0; !m_stop && (m_chunks == 0 || chunks < m_chunks); ++chunks) {
            qsizetype written = 0;
            while (written < chunk && !m_stop) {
                const ssize_t n = ::write(m_fd, m_second.constData() + offset + written, size_t(chunk - written));
                if (n > 0)
                    written += n;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            offset = (offset + chunk) % m_second.size();
            next += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(next);
        }
        m_fed = !m_stop;
    }

    const qint64 m_chunks;
    QByteArray m_second;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_fed{false};
    std::thread m_thread;
};

} // namespace ombrin::test
