/*
 * Supplies the recording code with callables over the API client and the keychain; nothing is
 * contacted until one is invoked. An upload's reply or APIError is turned into the types that
 * RecordingViewModel::transcribe() handles.
 */
#include "audio/recording_view_model.h"
#include "audio/transcription_upload.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "backend/keychain_store.h"

namespace ombrin {

TranscriptionUpload defaultTranscriptionUpload()
{
    // Parameters are taken by value, so the coroutine owns them while the upload is suspended.
    return [](QString path, std::optional<QString> language,
              std::shared_ptr<HttpCancellation> cancellation) -> QCoro::Task<TranscriptionReply> {
        TranscribeResponse response;
        try {
            response = co_await APIClient::shared().uploadForTranscription(path, language, std::move(cancellation));
        } catch (const APIError &error) {
            // A failed reply shows the backend client's own text; other failures keep their type.
            throw UploadRefused(error.errorDescription());
        }
        co_return TranscriptionReply{response.transcript, response.segments, response.duration_seconds};
    };
}

StreamAddress defaultStreamAddress()
{
    return [](QStringList languages) { return APIClient::streamURL(languages); };
}

RecordingViewModel::Backend RecordingViewModel::defaultBackend()
{
    Backend backend;
    backend.upload = defaultTranscriptionUpload();
    backend.registerDevice = []() -> QCoro::Task<> { co_await APIClient::shared().registerDevice(); };
    // Only the token's presence is tested: any stored value makes askPermissionAndRegister() skip
    // registerDevice.
    backend.hasToken = [] { return KeychainStore::load(QString::fromLatin1(KeychainStore::authTokenAccount)).has_value(); };
    return backend;
}

} // namespace ombrin
