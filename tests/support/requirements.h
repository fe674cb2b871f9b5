#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace ombrin::test {

// Set by ./dev test, which always builds the program and runs the tests with a session bus, a keyring and a
// test PulseAudio: there a case that finds one of them missing fails instead of skipping.
inline constexpr const char *requireEverythingVariable = "OMBRIN_TEST_REQUIRE_ALL";

inline bool everythingIsRequired() { return qEnvironmentVariableIntValue(requireEverythingVariable) == 1; }

// What tests/with-services.sh provides.
inline bool hasTestKeyring() { return !qEnvironmentVariableIsEmpty("OMBRIN_TEST_KEYRING"); }
inline bool hasTestPulseAudio() { return !qEnvironmentVariableIsEmpty("OMBRIN_TEST_PULSE"); }

} // namespace ombrin::test

// Ends the case when something it needs is missing: skipped when run by hand (test_main reports the skip to
// CTest), failed under ./dev test. Only in functions that return void (cases, SetUp).
#define OMBRIN_REQUIRE(present, what)                                                                              \
    do {                                                                                                           \
        if (!(present)) {                                                                                          \
            if (::ombrin::test::everythingIsRequired())                                                            \
                FAIL() << "missing: " << (what) << " (./dev test always provides it)";                            \
            GTEST_SKIP() << "missing: " << (what);                                                                 \
        }                                                                                                          \
    } while (false)
