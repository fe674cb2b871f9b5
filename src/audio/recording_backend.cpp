#include "audio/recording_view_model.h"

namespace ombrin {

// Until the backend client is linked in, the model has no backend: uploads fail as
// "No backend is configured." and no registration is attempted.
RecordingViewModel::Backend RecordingViewModel::defaultBackend()
{
    return {};
}

} // namespace ombrin
