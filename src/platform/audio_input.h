#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ombrin {

// The microphone. Delivers interleaved signed 16-bit PCM on a capture thread, in buffers of a
// requested number of frames, each with the index of its first frame since start (the sample clock).
// Made through create(), so tests can install a generated source in place of the real device.
class AudioInput : public QObject
{
    Q_OBJECT
public:
    // NoDevice: there is no input device at all, which no permission would change.
    enum class Permission { Granted, Denied, NoDevice };

    // Called on the capture thread; must not block on the GUI thread, and should not wait for the
    // disk (a call that does not return holds the capture thread).
    using Sink = std::function<void(const qint16 *samples, qsizetype frames, qint64 firstFrame)>;
    using Factory = std::function<std::unique_ptr<AudioInput>()>;

    using QObject::QObject;

    static std::unique_ptr<AudioInput> create();
    // Replaces what create() makes; an empty factory restores the real device.
    static void setFactory(Factory factory);

    // Granted when an input device exists (the desktop has no per-application microphone switch),
    // NoDevice when there is none.
    virtual Permission permission() const = 0;
    // What a person is told when there is no input device.
    static QString noDeviceText()
    {
        return QStringLiteral(QT_TRID_NOOP("No microphone was found. Connect a microphone, or choose one as the input "
                                           "device in your desktop's sound settings, then try again."));
    }
    virtual int sampleRate() const = 0;
    virtual int channelCount() const = 0;

    // Starts capturing; false with errorString() when no capture could start.
    virtual bool start(Sink sink, int framesPerBuffer) = 0;
    // Stops capturing. After it returns no call of the sink begins; a call already under way on a
    // capture thread the stop gave up waiting for (see SystemAudioInput) may still return later, so
    // the sink holds everything it touches.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Hands the sink at once what was captured until now, the part of a buffer still waiting to
    // be filled included, then runs `then` before the sink is given anything newer: a pause keeps
    // every sample before it and none after. Waits for the capture as stop() does; `then` runs
    // once, on the GUI thread when the capture does not answer. Just `then` when not running.
    virtual void flush(const std::function<void()> &then) = 0;

    QString errorString() const { return m_error; }

Q_SIGNALS:
    // Another program or the sound server took the input away (emitted on the GUI thread).
    void interruptionBegan();
    // The input is back; shouldResume says capture may go on.
    void interruptionEnded(bool shouldResume);
    // The device went away for good (unplugged, or the sound server dropped it): capture has
    // ended and will not come back by itself (emitted on the GUI thread).
    void deviceLost();

protected:
    QString m_error;
};

} // namespace ombrin
