#pragma once

#include "backend/api_client.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/temp_home.h"

#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ombrin::test {

// A fresh home with the client pointed at a fake backend of its own.
template<typename Base>
class BackendFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        backend.useAsBackend();
    }

    void storeToken(const QString &token) { this->secrets().items.insert(QStringLiteral("auth_token"), token); }
    std::optional<QString> storedToken() { return this->secrets().load(QStringLiteral("auth_token")); }
    Preferences &prefs() { return Preferences::standard(); }
    int registrations() const { return backend.count(QStringLiteral("POST"), QStringLiteral("/api/v1/auth/register")); }
    // Returns once the network thread has passed on all it had to say of the exchanges that ended before (what
    // Qt writes of them included): it answers a request made afterwards through the same network manager after that.
    void settleNetwork()
    {
        backend.on(QStringLiteral("GET"), QStringLiteral("/settled"), ScriptedReply::json({}));
        await(client.getData(QStringLiteral("/settled")));
    }

    FakeBackend backend;
    APIClient &client = APIClient::shared();
};

using BackendTest = BackendFixture<TempHomeTest>;
using BackendVirtualTimeTest = BackendFixture<VirtualTimeTest>;

// Runs a task and returns the APIError it throws (fails the test when it throws none).
template<typename T>
std::optional<APIError> apiErrorOf(QCoro::Task<T> task, std::source_location awaited = std::source_location::current())
{
    try {
        await(std::move(task), std::chrono::seconds(20), awaited);
    } catch (const APIError &e) {
        return e;
    }
    ADD_FAILURE() << "no APIError thrown";
    return std::nullopt;
}

} // namespace ombrin::test
