#pragma once

#include <QByteArray>
#include <QList>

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
    // A part of the file, [begin, end).
    struct Range
    {
        int64_t begin = 0;
        int64_t end = 0;
    };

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
    // The file's size when it was opened; -1 when it is not a regular file (a pipe), which is read
    // from start to end only.
    int64_t size() const { return m_size; }
    // Reads up to size bytes at offset, beside the demuxer's reads (its position stays as it is):
    // how many it read, fewer only at the file's end; -1 when the system refused, as systemError()
    // then says.
    int readAt(int64_t offset, void *buffer, int size);
    // From now on the demuxer reads each of these parts as a box of type "free", which it skips:
    // their first bytes read as such a box's header, the rest as they are. Each is at least 8 bytes
    // long and begins where the demuxer expects a box.
    void readAsFreeBoxes(const QList<Range> &parts);
    // From now on the demuxer reads each of these boxes, whose header (of the 32-bit form) claims
    // more than the box holds, as long as it is: its first 4 bytes read as its own length, the
    // rest as they are.
    void readWithOwnLengths(const QList<Range> &boxes);

private:
    static int readPacket(void *opaque, uint8_t *buffer, int size);
    static int64_t seek(void *opaque, int64_t offset, int whence);
    void keep(int error);
    void putHeaders(uint8_t *buffer, int size) const;

    int m_fd = -1;
    AVIOContext *m_io = nullptr;
    int m_systemError = 0;
    int64_t m_size = -1;
    // Where the next read of the demuxer's starts.
    int64_t m_position = 0;
    // Bytes the demuxer reads in place of the file's: box headers that begin at a part.
    struct Header
    {
        int64_t at = 0;
        QByteArray bytes;
    };
    QList<Header> m_headers;
};

} // namespace ombrin::media
