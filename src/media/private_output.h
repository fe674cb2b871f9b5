#pragma once

#include <QByteArray>

struct AVIOContext;

namespace ombrin::media {

// Opens a file for FFmpeg to write, made with mode 0600 before anything is written: FFmpeg's own
// open uses the umask's mode, and the person's audio is not for other users even for the moment
// before it could be narrowed. Returns what avio_open returns; a file made here is gone again
// when that fails.
int openPrivateOutput(AVIOContext **pb, const QByteArray &path);

} // namespace ombrin::media
