#pragma once

#include <QByteArray>

#include <cstdint>

struct AVIOContext;

namespace ombrin::media {

// A file for FFmpeg's demuxers to read through an I/O context of its own, which keeps the first
// error the system gave while reading it, seeking in it or telling its size. The demuxers do not
// pass such an error on everywhere: a read refused part-way through a header box or a fragment's
// header comes back as invalid data or as the file's end, a refused seek as a file without the
// part sought, and a failed avformat_open_input frees the I/O context it opened itself, the errno
// with it. This one outlives the demuxer, so whoever reads a verdict from it can ask first whether
// the system answered every call.
class CheckedInput
{
public:
    CheckedInput() = default;
    ~CheckedInput();
    CheckedInput(const CheckedInput &) = delete;
    CheckedInput &operator=(const CheckedInput &) = delete;

    // 0, or the AVERROR of the open (or of the look at the opened file) the system refused.
    int open(const QByteArray &path);
    // For AVFormatContext::pb (with AVFMT_FLAG_CUSTOM_IO, so the demuxer leaves it to this).
    AVIOContext *context() const { return m_io; }
    // The AVERROR of the first call the system refused; 0 while it answered every one.
    int systemError() const { return m_systemError; }

private:
    static int readPacket(void *opaque, uint8_t *buffer, int size);
    static int64_t seek(void *opaque, int64_t offset, int whence);
    void keep(int error);

    int m_fd = -1;
    AVIOContext *m_io = nullptr;
    int m_systemError = 0;
};

} // namespace ombrin::media
