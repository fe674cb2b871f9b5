// Decoding a file for playback with FFmpeg: the media half of AudioPlayback, with the output it
// plays through (output.cpp).
#include "media/media_entry.h"

#include "platform/time_stretcher.h"

#include <QFile>
#include <QIODevice>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ombrin::media {

namespace {

// Decodes the file from any position into 16-bit PCM at the output rate, through the stretcher
// when the speed is not 1. The output pulls from it on the GUI thread; decoding a few
// milliseconds of compressed audio per pull is far below a frame's time.
class FfmpegDecoder final : public PcmDecoder
{
public:
    ~FfmpegDecoder() override { closeFile(); }

    bool open(const QString &path, QString *error) override
    {
        closeFile();
        const QByteArray name = QFile::encodeName(path);
        if (avformat_open_input(&m_format, name.constData(), nullptr, nullptr) < 0
            || avformat_find_stream_info(m_format, nullptr) < 0) {
            *error = QStringLiteral(QT_TRID_NOOP("The file could not be read as audio."));
            return false;
        }
        const AVCodec *codec = nullptr;
        m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec) {
            *error = QStringLiteral(QT_TRID_NOOP("The file has no audio that can be played."));
            return false;
        }
        m_decoder = avcodec_alloc_context3(codec);
        if (!m_decoder || avcodec_parameters_to_context(m_decoder, m_format->streams[m_stream]->codecpar) < 0
            || avcodec_open2(m_decoder, codec, nullptr) < 0) {
            *error = QStringLiteral(QT_TRID_NOOP("The file's audio cannot be decoded."));
            return false;
        }
        m_channels = std::clamp(m_decoder->ch_layout.nb_channels, 1, 2);
        const AVStream *stream = m_format->streams[m_stream];
        if (stream->duration != AV_NOPTS_VALUE)
            m_duration = double(stream->duration) * av_q2d(stream->time_base);
        else if (m_format->duration != AV_NOPTS_VALUE)
            m_duration = double(m_format->duration) / AV_TIME_BASE;
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        return true;
    }

    int channels() const override { return m_channels; }
    double duration() const override { return m_duration; }
    std::optional<QString> error() const override { return m_readError; }
    bool drained() const override { return m_drained; }
    // Seconds of output handed to the sink since the last start.

    // Positions the decoder at the file time and starts a new output at the given speed.
    void startAt(double seconds, double rate) override
    {
        const AVStream *stream = m_format->streams[m_stream];
        int64_t target = int64_t(seconds / av_q2d(stream->time_base));
        if (stream->start_time != AV_NOPTS_VALUE)
            target += stream->start_time;
        // A read the disk refused before is tried again: the file's reader keeps the error it met
        // until told otherwise, and would fail every read after it.
        if (m_format->pb)
            m_format->pb->error = 0;
        av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_decoder);
        swr_free(&m_swr);
        m_skipUntil = seconds;
        m_endOfFile = false;
        m_drained = false;
        m_readError.reset();
        m_pending.clear();
        m_pendingRead = 0;
        m_stretcher = rate == 1.0 ? nullptr : std::make_unique<TimeStretcher>(outputRate, m_channels, rate);
    }

    // Fills data with up to maxSize bytes of the next PCM; 0 once everything was given.
    qint64 fill(char *data, qint64 maxSize) override
    {
        const qsizetype frameBytes = qsizetype(sizeof(qint16)) * m_channels;
        const qsizetype wanted = qsizetype(maxSize) / frameBytes;
        std::vector<float> out(size_t(wanted * m_channels));
        qsizetype got = 0;
        while (got < wanted) {
            got += take(out.data() + got * m_channels, wanted - got);
            if (got >= wanted)
                break;
            if (m_endOfFile) {
                if (!m_stretcher || m_stretcher->isDrained())
                    break;
                continue; // the stretcher was just finished: take its last frames
            }
            decodeMore();
        }
        if (got == 0 && m_endOfFile && (!m_stretcher || m_stretcher->isDrained()) && m_pendingRead >= m_pending.size())
            m_drained = true;
        auto *pcm = reinterpret_cast<qint16 *>(data);
        for (qsizetype i = 0; i < got * m_channels; ++i)
            pcm[i] = qint16(std::lround(std::clamp(out[size_t(i)], -1.0f, 1.0f) * 32767.0f));
        return got * frameBytes;
    }

private:
    qsizetype take(float *out, qsizetype frames)
    {
        if (m_stretcher)
            return m_stretcher->pull(out, frames);
        const qsizetype available = qsizetype(m_pending.size() - m_pendingRead) / m_channels;
        const qsizetype n = std::min(frames, available);
        std::copy_n(m_pending.begin() + qsizetype(m_pendingRead), n * m_channels, out);
        m_pendingRead += size_t(n * m_channels);
        if (m_pendingRead == m_pending.size()) {
            m_pending.clear();
            m_pendingRead = 0;
        }
        return n;
    }

    void emitFrames(const float *samples, qsizetype frames)
    {
        if (m_stretcher)
            m_stretcher->push(samples, frames);
        else
            m_pending.insert(m_pending.end(), samples, samples + frames * m_channels);
    }

    void endOfInput()
    {
        m_endOfFile = true;
        if (m_stretcher)
            m_stretcher->finishInput();
    }

    // Decodes the next packet's worth of audio; at the end of the file, or on a read error, the
    // input ends (a read error is kept for the player to report).
    void decodeMore()
    {
        for (;;) {
            const int received = avcodec_receive_frame(m_decoder, m_frame);
            if (received == 0) {
                convert(m_frame);
                av_frame_unref(m_frame);
                return;
            }
            if (received == AVERROR_EOF) {
                endOfInput();
                return;
            }
            const int read = av_read_frame(m_format, m_packet);
            if (read == AVERROR_EOF) {
                avcodec_send_packet(m_decoder, nullptr);
                continue;
            }
            if (read < 0) {
                m_readError = QStringLiteral(QT_TRID_NOOP("The audio file could not be read to its end."));
                endOfInput();
                return;
            }
            if (m_packet->stream_index == m_stream)
                avcodec_send_packet(m_decoder, m_packet); // a damaged packet is skipped
            av_packet_unref(m_packet);
        }
    }

    void convert(AVFrame *frame)
    {
        if (!fitResampler(frame))
            return;
        const int capacity = swr_get_out_samples(m_swr, frame->nb_samples);
        if (capacity <= 0)
            return;
        std::vector<float> converted(size_t(capacity * m_channels));
        auto *target = reinterpret_cast<uint8_t *>(converted.data());
        const int frames = swr_convert(m_swr, &target, capacity, const_cast<const uint8_t **>(frame->extended_data),
                                       frame->nb_samples);
        if (frames <= 0)
            return;
        qsizetype skip = 0;
        if (m_skipUntil > 0) {
            // After a seek the decoder starts at a packet before the asked time: drop up to it.
            const AVStream *stream = m_format->streams[m_stream];
            int64_t pts = frame->best_effort_timestamp;
            if (pts != AV_NOPTS_VALUE) {
                if (stream->start_time != AV_NOPTS_VALUE)
                    pts -= stream->start_time;
                const double frameTime = double(pts) * av_q2d(stream->time_base);
                skip = std::clamp<qsizetype>(qsizetype(std::llround((m_skipUntil - frameTime) * outputRate)), 0, frames);
            }
            if (skip < frames)
                m_skipUntil = 0;
        }
        emitFrames(converted.data() + skip * m_channels, frames - skip);
    }

    // A resampler for this frame's shape; a file may change it part-way.
    bool fitResampler(const AVFrame *frame)
    {
        AVChannelLayout layout{};
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels == 0)
            av_channel_layout_default(&layout, std::max(1, frame->ch_layout.nb_channels));
        else
            av_channel_layout_copy(&layout, &frame->ch_layout);
        const bool same = m_swr && frame->format == m_swrFormat && frame->sample_rate == m_swrRate
            && !av_channel_layout_compare(&layout, &m_swrLayout);
        if (same) {
            av_channel_layout_uninit(&layout);
            return true;
        }
        swr_free(&m_swr);
        av_channel_layout_uninit(&m_swrLayout);
        m_swrLayout = layout;
        m_swrFormat = frame->format;
        m_swrRate = frame->sample_rate;
        if (m_swrRate <= 0 || m_swrRate > 768000)
            return false;
        AVChannelLayout out{};
        av_channel_layout_default(&out, m_channels);
        const bool ok = swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_FLT, outputRate, &m_swrLayout,
                                            AVSampleFormat(m_swrFormat), m_swrRate, 0, nullptr) >= 0
            && swr_init(m_swr) >= 0;
        av_channel_layout_uninit(&out);
        if (!ok)
            swr_free(&m_swr);
        return ok;
    }

    void closeFile()
    {
        swr_free(&m_swr);
        av_channel_layout_uninit(&m_swrLayout);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_decoder);
        avformat_close_input(&m_format);
    }

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_decoder = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    SwrContext *m_swr = nullptr;
    AVChannelLayout m_swrLayout{};
    int m_swrFormat = -1;
    int m_swrRate = 0;
    int m_stream = -1;
    int m_channels = 1;
    double m_duration = 0;
    double m_skipUntil = 0;
    bool m_endOfFile = false;
    bool m_drained = false;
    std::optional<QString> m_readError;
    std::unique_ptr<TimeStretcher> m_stretcher;
    std::vector<float> m_pending;
    size_t m_pendingRead = 0;
};

} // namespace

std::unique_ptr<PcmDecoder> makeDecoder() { return std::make_unique<FfmpegDecoder>(); }

} // namespace ombrin::media
