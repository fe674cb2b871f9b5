#pragma once

#include <QByteArray>

#include <utility>

namespace ombrin::media {

// What a capture passes on while the server says where its stream records from, after the server moved
// it: the audio since the move waits for the answer, and goes on only once that says a microphone. A
// monitor of an output is no microphone (the recording would take the computer's own sound), nor is a
// source nobody looked at: a move that comes before the answer to the one before it drops what waited
// since that one, whose answer is then of no use. Lock held, on the loop's thread.
class SourceCheck
{
public:
    // The audio that came: what goes on now. None while the answer is awaited (it waits) or once lost.
    QByteArray take(QByteArray audio)
    {
        switch (m_source) {
        case Source::Microphone:
            return audio;
        case Source::Checking:
            m_held.append(audio);
            break;
        case Source::Lost:
            break;
        }
        return {};
    }

    // The server moved the stream: what follows waits for the answer about its new source. False once
    // the microphone is lost, which no move brings back.
    bool moved()
    {
        if (m_source == Source::Lost)
            return false;
        m_source = Source::Checking;
        m_held.clear();
        return true;
    }

    // The answer about the last move's source is a microphone: what waited since the move goes on.
    QByteArray answered()
    {
        if (m_source != Source::Checking)
            return {};
        m_source = Source::Microphone;
        return std::exchange(m_held, {});
    }

    // The microphone is lost (the answer was no microphone, or none could be had): what waited is
    // dropped, and everything after it.
    void lose()
    {
        m_source = Source::Lost;
        m_held.clear();
    }

    // A new stream records from the microphone it was opened on.
    void reset()
    {
        m_source = Source::Microphone;
        m_held.clear();
    }

private:
    enum class Source { Microphone, Checking, Lost };

    Source m_source = Source::Microphone;
    QByteArray m_held;
};

} // namespace ombrin::media
