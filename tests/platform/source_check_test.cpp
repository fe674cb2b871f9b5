#include "media/source_check.h"

#include <gtest/gtest.h>

using namespace ombrin::media;

// What a capture passes on while the server moves its stream between sources, written as what happened in
// turn: a lower-case letter is a piece of audio (named by the source it came from), 'M' a move, 'Y' and 'N'
// the answer to the last move's question (a microphone, or none). What was passed on is the letters in order.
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
        {"an answer with no move waiting is no answer", "aYaNa", "aaa"},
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
            case 'N':
                passedOn += check.answered(*event == 'Y');
                break;
            default:
                passedOn += check.take(QByteArray(1, *event));
            }
        }
        EXPECT_EQ(passedOn, QByteArray(c.passedOn)) << c.name;
    }
}
