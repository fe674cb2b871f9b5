#include "audio/recording_view_model.h"
#include "audio/transcription_upload.h"

namespace ombrin {

// Until the backend client is linked in there is no backend: uploads fail as "No backend is
// configured.", no registration is attempted and there is no stream address.
TranscriptionUpload defaultTranscriptionUpload() { return {}; }

StreamAddress defaultStreamAddress() { return {}; }

RecordingViewModel::Backend RecordingViewModel::defaultBackend()
{
    Backend backend;
    backend.upload = defaultTranscriptionUpload();
    return backend;
}

} // namespace ombrin
