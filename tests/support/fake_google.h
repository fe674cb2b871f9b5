#pragma once

#include "support/fake_backend.h"
#include "support/temp_home.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>

namespace ombrin::test {

// Google on 127.0.0.1 (authorization, token and calendar hosts all point at it). The "browser"
// records each consent address and comes back through the program's redirect hand-over with the
// query the test's comeBack gives for the consent's state; without comeBack it never comes back.
class FakeGoogleTest : public VirtualTimeTest
{
protected:
    static const QString clientId;
    static const QString redirect;
    static const QString tokenPath;

    void SetUp() override;
    void TearDown() override;

    // Every later token request gets this reply.
    void tokenReply(const ScriptedReply &reply);
    int tokenRequests() const;
    // The form fields of a recorded token request, decoded.
    static QMap<QString, QString> formFields(const RecordedRequest &request);

    FakeBackend google;
    QList<QUrl> consents;
    std::function<QString(const QString &state)> comeBack;
};

} // namespace ombrin::test
