#pragma once

#include "platform/generated_audio_input.h"

#include "support/temp_home.h"

#include <QPointer>

namespace ombrin::test {

// Virtual time and a generated microphone: every AudioInput the code under test makes is a
// GeneratedAudioInput, reachable as mic() (the most recent one).
class GeneratedMicTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        AudioInput::setFactory([this] {
            auto input = std::make_unique<GeneratedAudioInput>(m_rate, 1);
            input->setPermission(m_permission);
            m_mic = input.get();
            return input;
        });
    }
    void TearDown() override
    {
        AudioInput::setFactory({});
        VirtualTimeTest::TearDown();
    }

    GeneratedAudioInput &mic() { return *m_mic; }
    void advanceTicks(int ticks = 1) { clock().advance(std::chrono::milliseconds(50 * ticks)); }

    int m_rate = 44100;
    AudioInput::Permission m_permission = AudioInput::Permission::Granted;

private:
    QPointer<GeneratedAudioInput> m_mic;
};

} // namespace ombrin::test
