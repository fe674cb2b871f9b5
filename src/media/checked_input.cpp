/*
 * Feeds FFmpeg's demuxers from a file descriptor through read and seek callbacks, and remembers
 * the first system error met on the way. The callbacks share the descriptor's offset, mirrored in
 * m_position, which tells where in the file each buffer read belongs. Replacement box headers
 * queued in m_headers are laid over the buffer after each read, so the demuxer sees altered bytes
 * while the file stays untouched. open() has to succeed before anything is read.
 */
#include "media/checked_input.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrin::media {

namespace {

// As FFmpeg's own file reader buffers.
constexpr int bufferSize = 32768;

} // namespace

CheckedInput::~CheckedInput()
{
    // The context does not free its buffer, and libavformat may have replaced the one given in
    // open(), so the buffer is freed through m_io, before the context goes.
    if (m_io) {
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

int CheckedInput::open(const QByteArray &path)
{
    m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return AVERROR(errno);
    // A pipe cannot be sought in: the demuxer reads it from start to end, as it reads a stream. A
    // file the system will not say this of is not read at all.
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) {
        const int error = AVERROR(errno);
        keep(error);
        return error;
    }
    const bool seekable = S_ISREG(status.st_mode);
    if (seekable)
        m_size = int64_t(status.st_size);
    auto *buffer = static_cast<unsigned char *>(av_malloc(bufferSize));
    if (!buffer)
        return AVERROR(ENOMEM);
    // Both callbacks get this object back as their opaque pointer. Without a seek callback FFmpeg
    // treats the input as a stream.
    m_io = avio_alloc_context(buffer, bufferSize, 0, this, &readPacket, nullptr, seekable ? &seek : nullptr);
    if (!m_io) {
        // The context never took the buffer over, so it is still freed here.
        av_free(buffer);
        return AVERROR(ENOMEM);
    }
    return 0;
}

void CheckedInput::keep(int error)
{
    if (!m_systemError)
        m_systemError = error;
}

int CheckedInput::readAt(int64_t offset, void *buffer, int size)
{
    auto *into = static_cast<char *>(buffer);
    int got = 0;
    while (got < size) {
        // pread leaves the descriptor's offset alone, which readPacket() relies on. The bytes come
        // as the file holds them, without the headers of m_headers.
        const ssize_t n = ::pread(m_fd, into + got, size_t(size - got), off_t(offset + got));
        if (n > 0) {
            got += int(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            keep(AVERROR(errno));
            return -1;
        }
    }
    return got;
}

void CheckedInput::readAsFreeBoxes(const QList<Range> &parts)
{
    for (const Range &part : parts) {
        // A part of 4 GiB or more needs the header's 64-bit form.
        const int64_t length = part.end - part.begin;
        QByteArray header(length <= int64_t(UINT32_MAX) ? 8 : 16, Qt::Uninitialized);
        auto *bytes = reinterpret_cast<uint8_t *>(header.data());
        if (header.size() == 8) {
            AV_WB32(bytes, uint32_t(length));
        } else {
            // A 32-bit length of 1 says that the real length follows the type as 64 bits: a part
            // of exactly 4 GiB is the first to need it.
            AV_WB32(bytes, 1);
            AV_WB64(bytes + 8, uint64_t(length));
        }
        AV_WL32(bytes + 4, MKTAG('f', 'r', 'e', 'e'));
        m_headers.append({part.begin, header});
    }
}

void CheckedInput::readWithOwnLengths(const QList<Range> &boxes)
{
    for (const Range &box : boxes) {
        QByteArray length(4, Qt::Uninitialized);
        AV_WB32(length.data(), uint32_t(box.end - box.begin));
        m_headers.append({box.begin, length});
    }
}

void CheckedInput::putHeaders(uint8_t *buffer, int size) const
{
    const int64_t begin = m_position;
    const int64_t end = m_position + size;
    for (const Header &header : m_headers) {
        // A header can straddle two reads. With 8 bytes at 100, a read of [96, 104) gets its first
        // four at buffer[4] to buffer[7], and the read from 104 gets the other four.
        const int64_t from = std::max(begin, header.at);
        const int64_t to = std::min(end, header.at + int64_t(header.bytes.size()));
        for (int64_t at = from; at < to; ++at)
            buffer[at - begin] = uint8_t(header.bytes.at(at - header.at));
    }
}

int CheckedInput::readPacket(void *opaque, uint8_t *buffer, int size)
{
    auto *self = static_cast<CheckedInput *>(opaque);
    for (;;) {
        const ssize_t got = ::read(self->m_fd, buffer, size_t(size));
        if (got > 0) {
            // Comes before m_position moves on, as putHeaders() takes it for the file offset of
            // buffer[0].
            self->putHeaders(buffer, int(got));
            self->m_position += got;
            return int(got);
        }
        if (got == 0)
            return AVERROR_EOF;
        if (errno == EINTR)
            continue;
        const int error = AVERROR(errno);
        self->keep(error);
        return error;
    }
}

int64_t CheckedInput::seek(void *opaque, int64_t offset, int whence)
{
    auto *self = static_cast<CheckedInput *>(opaque);
    // A question about the size moves nothing, so m_position stays. The size is asked afresh
    // rather than taken from m_size.
    if (whence & AVSEEK_SIZE) {
        struct stat status {};
        if (::fstat(self->m_fd, &status) == 0)
            return int64_t(status.st_size);
        const int error = AVERROR(errno);
        self->keep(error);
        return error;
    }
    // AVSEEK_FORCE is FFmpeg's own flag, which lseek does not know.
    const off_t at = ::lseek(self->m_fd, off_t(offset), whence & ~AVSEEK_FORCE);
    if (at >= 0) {
        self->m_position = int64_t(at);
        return int64_t(at);
    }
    // A position before the file's start (EINVAL) is the demuxer's own doing, from a length or an
    // offset the file holds: it says nothing of the disk.
    const int error = AVERROR(errno);
    if (error != AVERROR(EINVAL))
        self->keep(error);
    return error;
}

} // namespace ombrin::media
