#include "media/private_output.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin::media {

int openPrivateOutput(AVIOContext **pb, const QByteArray &path)
{
    // Made here when it is new, so FFmpeg's open finds it and keeps its mode. Opened once more
    // only by FFmpeg: a file that is a pipe or on a stalled disk sees one open, as before.
    bool made = false;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        made = true;
    } else if (errno != EEXIST) {
        return AVERROR(errno);
    } else {
        // A file of the same name from before is emptied by the open: narrowed first.
        struct stat existing = {};
        if (::stat(path.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::chmod(path.constData(), S_IRUSR | S_IWUSR);
    }
    const int rc = avio_open(pb, path.constData(), AVIO_FLAG_WRITE);
    // An empty file left behind would only be refused by every reader.
    if (rc < 0 && made)
        ::unlink(path.constData());
    return rc;
}

} // namespace ombrin::media
