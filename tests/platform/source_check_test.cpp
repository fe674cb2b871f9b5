#include "media/source_check.h"

#include <gtest/gtest.h>

using namespace ombrin::media;

// What a capture passes on while the server moves its stream between sources, written as what happened in
// turn, as the capture tells it: a lower-case letter is a piece of audio (named by the source it came from),
// 'M' a move, 'Y' the answer that the last move's source is a microphone, 'N' the microphone lost (the
// answer was a monitor, or none came). What was passed on is the letters in order.
TEST(SourceCheckTest, PassesOnOnlyAudioOfASourceFoundToBeAMicrophone)
{
    const struct
    {
        const char *name;
        const char *events;
        const char *passedOn;
    } cases[] = {
        {"a microphone throughout", "aaa", "aaa"},
        {"moved to another microphone", "aaMbbYb", "aabbb"},
        {"moved onto a monitor", "aaMmmNmm", "aa"},
        {"no move brings a lost microphone back", "aMmNMbYb", "a"},
        {"onto a monitor and at once to a microphone", "aaMmmMbbYb", "aabbb"},
        {"moved twice and the answer to the second a monitor", "aMbMmNb", "a"},
        {"an answer with no move waiting is no answer", "aYa", "aa"},
    };
    for (const auto &c : cases) {
        SourceCheck check;
        QByteArray passedOn;
        for (const char *event = c.events; *event; ++event) {
            switch (*event) {
            case 'M':
                check.moved();
                break;
            case 'Y':
                passedOn += check.answered();
                break;
            case 'N':
                check.lose();
                break;
            default:
                passedOn += check.take(QByteArray(1, *event));
            }
        }
        EXPECT_EQ(passedOn, QByteArray(c.passedOn)) << c.name;
    }
}
