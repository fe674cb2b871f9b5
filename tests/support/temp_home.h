#pragma once

#include "platform/clock.h"
#include "platform/secret_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace ombrin::test {

// A fixture that gives each test a fresh $OMBRIN_HOME, fresh shared preferences and an empty
// in-memory secret store. The home goes with the fixture, after everything a derived fixture holds,
// and $OMBRIN_HOME names the one before it again. With useVirtualClock the program's clock is virtual for the test.
class TempHomeTest : public ::testing::Test
{
protected:
    explicit TempHomeTest(bool useVirtualClock = false);
    ~TempHomeTest() override;
    void SetUp() override;
    void TearDown() override;

    QString home() const { return m_home->path(); }
    VirtualClock &clock() { return *m_clock; }
    InMemorySecretStore &secrets() { return m_secrets; }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_homeBefore;
    std::unique_ptr<VirtualClock> m_clock;
    InMemorySecretStore m_secrets;
    bool m_useVirtualClock;
};

// The same, always on virtual time.
class VirtualTimeTest : public TempHomeTest
{
protected:
    VirtualTimeTest() : TempHomeTest(true) {}
};

} // namespace ombrin::test
