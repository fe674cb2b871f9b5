#include "platform/media_module.h"

#include "platform/shown_text.h"

#include <QLibrary>

#include <mutex>

namespace ombrin::media {

namespace {

struct Loaded
{
    const Api *api = nullptr;
    QString error;
};

Loaded load()
{
    Loaded loaded;
    // Only the module this build made, at the place the build put it: no search path.
    // Never unloaded, and never destroyed: a recording's file thread may be loading it while the
    // program's statics are destroyed, before the exit's wait for that file.
    static QLibrary *const library = new QLibrary(QStringLiteral(OMBRIN_MEDIA_MODULE));
    if (!library->load()) {
        loaded.error = QString::fromUtf8(message::audioLibrariesMissing).arg(library->errorString());
        return loaded;
    }
    auto entry = reinterpret_cast<OmbrinMediaEntry>(library->resolve("ombrin_media_api"));
    const Api *api = entry ? entry() : nullptr;
    if (!api || api->version() != apiVersion) {
        loaded.error = QStringLiteral(QT_TRID_NOOP("The audio libraries do not match this program."));
        return loaded;
    }
    loaded.api = api;
    return loaded;
}

} // namespace

const Api *api(QString *error)
{
    static std::once_flag once;
    // Never destroyed, for the same threads.
    static Loaded *const loaded = new Loaded;
    std::call_once(once, [] { *loaded = load(); });
    if (!loaded->api && error)
        *error = loaded->error;
    return loaded->api;
}

} // namespace ombrin::media
