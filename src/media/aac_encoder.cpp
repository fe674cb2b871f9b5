// AAC-LC into a fragmented .m4a with the FFmpeg libraries: the encoder behind AacWriter.
#include "media/media_entry.h"
#include "media/private_output.h"

#include <QFile>
#include <QScopeGuard>

#include <unistd.h>

#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace ombrin::media {

namespace {

struct EncoderState
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    // Planar float samples waiting for a full encoder frame, one vector per channel.
    std::vector<std::vector<float>> pending;
    int64_t nextPts = 0;
    // Where the last packet handed to the muxer ends, in input frames.
    int64_t writtenEnd = 0;
    // The length of the file up to its last whole fragment on the disk.
    int64_t keptBytes = 0;
    bool failed = false;

    ~EncoderState()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

class FfmpegAacEncoder final : public AacEncoder
{
public:
    ~FfmpegAacEncoder() override { finish(); }
    // The container and the codec, with no file: what open() then does is the disk's alone.
    bool prepare(int sampleRate, int channels, int bitRate);
    bool open(const QString &path) override;
    bool write(const qint16 *samples, qsizetype frames) override;
    bool writeOut() override;
    bool finish() override;
    QString error() const override { return m_error; }
    qint64 keptFrames() const override { return m_keptFrames; }

private:
    bool encodePending(bool flush);
    // After a failure: the file is cut back to its last whole fragment, so that it holds what
    // keptFrames() says (a reader would otherwise also find the part of a fragment that fitted).
    void cutToKept();
    void fail(const QString &what, int averror)
    {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(averror, text, sizeof text);
        m_error = what + QStringLiteral(": ") + QString::fromUtf8(text);
    }

    std::unique_ptr<EncoderState> m_state;
    // The file is made and its header written: audio can come.
    bool m_open = false;
    QString m_path;
    QString m_error;
    int m_channels = 1;
    qint64 m_keptFrames = 0;
};

bool FfmpegAacEncoder::prepare(int sampleRate, int channels, int bitRate)
{
    m_channels = channels;

    auto state = std::make_unique<EncoderState>();
    int rc = avformat_alloc_output_context2(&state->format, nullptr, "ipod", nullptr);
    if (rc < 0 || !state->format) {
        fail(QStringLiteral("cannot create the container"), rc);
        return false;
    }
    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder) {
        m_error = QStringLiteral("no AAC encoder");
        return false;
    }
    state->codec = avcodec_alloc_context3(encoder);
    state->codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    state->codec->sample_rate = sampleRate;
    av_channel_layout_default(&state->codec->ch_layout, channels);
    state->codec->bit_rate = bitRate;
    state->codec->profile = FF_PROFILE_AAC_LOW;
    state->codec->time_base = AVRational{1, sampleRate};
    if (state->format->oformat->flags & AVFMT_GLOBALHEADER)
        state->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Perceptual noise substitution costs about a fifth of the encoder's time and buys nothing
    // audible for speech at this bit rate.
    AVDictionary *codecOptions = nullptr;
    av_dict_set(&codecOptions, "aac_pns", "0", 0);
    rc = avcodec_open2(state->codec, encoder, &codecOptions);
    av_dict_free(&codecOptions);
    if (rc < 0) {
        fail(QStringLiteral("cannot open the AAC encoder"), rc);
        return false;
    }
    state->stream = avformat_new_stream(state->format, nullptr);
    state->stream->time_base = AVRational{1, sampleRate};
    avcodec_parameters_from_context(state->stream->codecpar, state->codec);

    state->frame = av_frame_alloc();
    state->frame->format = AV_SAMPLE_FMT_FLTP;
    state->frame->sample_rate = sampleRate;
    state->frame->nb_samples = state->codec->frame_size;
    av_channel_layout_copy(&state->frame->ch_layout, &state->codec->ch_layout);
    if ((rc = av_frame_get_buffer(state->frame, 0)) < 0) {
        fail(QStringLiteral("cannot allocate an audio frame"), rc);
        return false;
    }
    state->packet = av_packet_alloc();
    state->pending.assign(size_t(channels), {});
    for (auto &channel : state->pending)
        channel.reserve(size_t(state->codec->frame_size) * 4);
    m_state = std::move(state);
    return true;
}

bool FfmpegAacEncoder::open(const QString &path)
{
    if (!m_state || m_open) {
        m_error = QStringLiteral("the encoder is not ready for a file");
        return false;
    }
    m_path = path;
    const QByteArray file = QFile::encodeName(path);
    av_freep(&m_state->format->url);
    m_state->format->url = av_strdup(file.constData());
    int rc = openPrivateOutput(&m_state->format->pb, file);
    if (rc < 0) {
        fail(QStringLiteral("cannot create ") + path, rc);
        m_state.reset();
        return false;
    }
    // From here a failure leaves no file: one without its header is of no use and is refused by
    // every reader.
    auto removeMade = qScopeGuard([&] {
        m_state.reset();
        QFile::remove(path);
    });
    // Fragmented: an empty moov up front and a self-contained fragment per second, so an
    // interrupted file is readable up to its last fragment.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "movflags", "empty_moov+default_base_moof", 0);
    av_dict_set(&options, "frag_duration", "1000000", 0);
    rc = avformat_write_header(m_state->format, &options);
    av_dict_free(&options);
    if (rc < 0) {
        fail(QStringLiteral("cannot write the file header"), rc);
        return false;
    }
    // The header is on the disk, or the disk refused it.
    avio_flush(m_state->format->pb);
    if (m_state->format->pb->error < 0) {
        fail(QStringLiteral("cannot write the file header"), m_state->format->pb->error);
        return false;
    }
    m_state->keptBytes = avio_tell(m_state->format->pb);
    removeMade.dismiss();
    m_open = true;
    return true;
}

bool FfmpegAacEncoder::write(const qint16 *samples, qsizetype frames)
{
    if (!m_open || m_state->failed)
        return false;
    if (frames <= 0)
        return true;
    const int channels = m_channels;
    for (int c = 0; c < channels; ++c) {
        auto &channel = m_state->pending[size_t(c)];
        const size_t base = channel.size();
        channel.resize(base + size_t(frames));
        float *out = channel.data() + base;
        const qint16 *in = samples + c;
        for (qsizetype i = 0; i < frames; ++i, in += channels)
            out[i] = float(*in) * (1.0f / 32768.0f);
    }
    return encodePending(false);
}

// Encodes every full frame of pending samples (and, with flush, the rest and the encoder's
// tail), writing each packet as it comes. The caller locks.
bool FfmpegAacEncoder::encodePending(bool flush)
{
    EncoderState &s = *m_state;
    const size_t frameSize = size_t(s.codec->frame_size);
    size_t offset = 0;
    const size_t available = s.pending[0].size();
    auto drain = [&]() -> bool {
        for (;;) {
            int rc = avcodec_receive_packet(s.codec, s.packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return true;
            if (rc < 0) {
                fail(QStringLiteral("encoder error"), rc);
                return false;
            }
            // The codec counts in input frames; its first packet starts before zero by the
            // encoder's delay, so a packet's end is the input it holds.
            const int64_t endBefore = s.writtenEnd;
            const int64_t end = s.packet->pts + s.packet->duration;
            const int64_t position = avio_tell(s.format->pb);
            av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
            s.packet->stream_index = s.stream->index;
            rc = av_write_frame(s.format, s.packet);
            av_packet_unref(s.packet);
            if (rc < 0) {
                fail(QStringLiteral("cannot write to ") + m_path, rc);
                return false;
            }
            s.writtenEnd = std::max(end, endBefore);
            // Push a completed fragment to the file now rather than when the I/O buffer fills. A
            // write the disk took only part of is refused here too (FFmpeg writes the rest again).
            avio_flush(s.format->pb);
            if (s.format->pb->error < 0) {
                fail(QStringLiteral("cannot write to ") + m_path, s.format->pb->error);
                return false;
            }
            // The muxer writes a fragment out before the packet that starts the next one: all
            // before that packet is in the file now.
            const int64_t written = avio_tell(s.format->pb);
            if (written > position) {
                s.keptBytes = written;
                m_keptFrames = qBound<int64_t>(0, endBefore, s.nextPts);
            }
        }
    };
    bool ok = true;
    while (ok && (available - offset >= frameSize || (flush && available > offset))) {
        const size_t count = std::min(frameSize, available - offset);
        if (av_frame_make_writable(s.frame) < 0) {
            ok = false;
            break;
        }
        s.frame->nb_samples = int(count);
        for (size_t c = 0; c < s.pending.size(); ++c)
            std::copy_n(s.pending[c].data() + offset, count, reinterpret_cast<float *>(s.frame->data[c]));
        s.frame->pts = s.nextPts;
        s.nextPts += int64_t(count);
        offset += count;
        int rc = avcodec_send_frame(s.codec, s.frame);
        if (rc < 0) {
            fail(QStringLiteral("encoder error"), rc);
            ok = false;
            break;
        }
        ok = drain();
    }
    for (auto &channel : s.pending)
        channel.erase(channel.begin(), channel.begin() + qsizetype(offset));
    if (ok && flush) {
        avcodec_send_frame(s.codec, nullptr);
        ok = drain();
    }
    if (!ok)
        s.failed = true;
    return ok;
}

bool FfmpegAacEncoder::writeOut()
{
    if (!m_open || m_state->failed)
        return false;
    EncoderState &s = *m_state;
    // The muxer ends the fragment it holds here (a flush it allows for), and the next packet
    // starts another. The encoder keeps its delay, the frame it looks ahead to and the part frame:
    // flushing it would end the stream, and the audio that comes after the pause follows on from
    // them with nothing missing or repeated. A fragment with nothing in it is not written.
    int rc = av_write_frame(s.format, nullptr);
    if (rc >= 0) {
        avio_flush(s.format->pb);
        rc = s.format->pb->error;
    }
    if (rc < 0) {
        fail(QStringLiteral("cannot write to ") + m_path, rc);
        s.failed = true;
        return false;
    }
    // Everything handed to the muxer is in the file now.
    s.keptBytes = avio_tell(s.format->pb);
    m_keptFrames = qBound<int64_t>(0, s.writtenEnd, s.nextPts);
    return true;
}

void FfmpegAacEncoder::cutToKept()
{
    // Not a regular file (a pipe), or a disk that refuses even this: the reader stops at the cut
    // part all the same.
    const int cut = ::truncate(QFile::encodeName(m_path).constData(), m_state->keptBytes);
    Q_UNUSED(cut);
}

bool FfmpegAacEncoder::finish()
{
    // Set up but never given a file: nothing to finish.
    if (!m_open) {
        m_state.reset();
        return true;
    }
    m_open = false;
    // A file that failed gets no trailer: the muxer would write the fragment it holds after the
    // part the disk refused.
    bool ok = !m_state->failed && encodePending(true);
    if (ok) {
        const int rc = av_write_trailer(m_state->format);
        if (rc < 0) {
            fail(QStringLiteral("cannot complete ") + m_path, rc);
            ok = false;
        }
    }
    const int closed = avio_closep(&m_state->format->pb);
    if (closed < 0 && ok) {
        fail(QStringLiteral("cannot complete ") + m_path, closed);
        ok = false;
    }
    if (ok)
        m_keptFrames = m_state->nextPts;
    else
        cutToKept();
    m_state.reset();
    return ok;
}

} // namespace

std::unique_ptr<AacEncoder> makeAacEncoder(int sampleRate, int channels, int bitRate, QString *error)
{
    auto encoder = std::make_unique<FfmpegAacEncoder>();
    if (!encoder->prepare(sampleRate, channels, bitRate)) {
        *error = encoder->error();
        return nullptr;
    }
    return encoder;
}

} // namespace ombrin::media
