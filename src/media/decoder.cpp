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
#include <deque>
#include <numeric>
#include <optional>
#include <vector>

namespace ombrin::media {

namespace {

// Decodes the file from any position into 16-bit PCM at the output rate, through the stretcher
// when the speed is not 1. The output pulls from it on a decoding thread of its own (output.cpp),
// which keeps ahead of the sound; a start decodes part of a second before its place there too (see
// preroll()).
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
        m_decoder = openDecoder(codec);
        if (!m_decoder) {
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
        m_origin = firstSoundTime(codec);
        m_decoderUsed = false;
        startAt(0, 1.0);
        return true;
    }

    int channels() const override { return m_channels; }
    double duration() const override { return m_duration; }
    std::optional<QString> error() const override { return m_readError; }
    bool drained() const override { return m_drained; }
    // The file time the output since the last startAt() begins at: the asked one, or the first good
    // audio after it when the place asked for was damaged (see noteGap()).
    double startTime() const override { return m_outputStart; }
    // Positions the decoder at the file time and starts a new output at the given speed.
    void startAt(double seconds, double rate) override
    {
        m_startTime = std::max(0.0, seconds);
        m_outputStart = m_startTime;
        m_retries = 0;
        restartInput(m_startTime - preroll());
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
        flushResampler();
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
                place(m_frame);
                av_frame_unref(m_frame);
                return;
            }
            if (received == AVERROR_EOF) {
                // The input ended in the place it was sought to, before anything told where that is.
                if ((!m_untimed.empty() && retryFromEarlier()) || !timeUntimed(false))
                    return;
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
            if (m_packet->stream_index == m_stream) {
                if (!m_landed)
                    land(m_packet);
                avcodec_send_packet(m_decoder, m_packet); // a damaged packet is skipped
                m_decoderUsed = true;
            }
            av_packet_unref(m_packet);
        }
    }

    // Holds back the frames of the page or block a seek landed in until a later one tells where
    // they lie. The times the demuxer gives them can be its own guess: after a seek into Ogg's
    // last page, once its index holds the packets there, they are timed from the index entry it
    // sought to rather than from the page's start, and the audio before the asked time would play
    // again. The first packet of the next page carries its page's true time; the frames before it
    // are timed back from there.
    void place(AVFrame *frame)
    {
        if (m_skipping && !m_timed && m_fromStart) {
            // The first sound of the file, which file time 0 is; the frames after it follow it sample
            // for sample (a container's rounded times would place the first before 0: Vorbis in WebM).
            m_timed = true;
            m_nextTime = 0.0;
            convert(frame, false);
            return;
        }
        if (m_skipping && !m_timed) {
            if (!m_landing)
                m_landing = frame->pkt_pos;
            if (frame->pkt_pos >= 0 && frame->pkt_pos == *m_landing && m_untimedSeconds < maxUntimedSeconds) {
                if (AVFrame *copy = av_frame_clone(frame)) {
                    m_untimed.push_back(copy);
                    if (frame->sample_rate > 0)
                        m_untimedSeconds += double(frame->nb_samples) / frame->sample_rate;
                }
                return;
            }
            if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
                m_nextTime = frameSeconds(frame->best_effort_timestamp) - m_untimedSeconds;
            if (!timeUntimed(m_nextTime.has_value()))
                return;
        }
        convert(frame, true);
    }

    // Converts the frames held back, timed on from m_nextTime or else by their own times; false
    // when one of them started the input again.
    bool timeUntimed(bool fromNextTime)
    {
        m_timed = true;
        std::vector<AVFrame *> untimed;
        untimed.swap(m_untimed);
        m_untimedSeconds = 0;
        const int restarts = m_restarts;
        bool going = true;
        for (AVFrame *frame : untimed) {
            if (going) {
                convert(frame, !fromNextTime);
                going = m_restarts == restarts;
            }
            av_frame_free(&frame);
        }
        return going;
    }

    // Converts a frame to the output, dropping what lies before the start time. Its place in the
    // file is its own time when it has one and `ownTime` is set, else where the one before it ended.
    void convert(AVFrame *frame, bool ownTime)
    {
        std::optional<double> time = m_nextTime;
        const bool timed = ownTime && frame->best_effort_timestamp != AV_NOPTS_VALUE;
        if (timed)
            time = frameSeconds(frame->best_effort_timestamp);
        if (time && frame->sample_rate > 0)
            m_nextTime = *time + double(frame->nb_samples) / frame->sample_rate;
        if (!fitResampler(frame))
            return;

        int offset = 0; // input frames left out at the start
        if (m_skipping && !m_outputAt) {
            if (!time) {
                // Nothing tells where the input stands: it plays from there.
                m_skipping = false;
            } else if (*time > m_startTime + 0.5 / outputRate && retryFromEarlier()) {
                // The input starts after the asked time.
                return;
            } else {
                // The resampler starts on an input frame that falls on an output frame of the file
                // played from its beginning, so that what it gives after a seek is, frame for frame,
                // what it gives there then. Only frames before the start time are left out for it.
                const int rate = frame->sample_rate;
                const int64_t period = rate / std::gcd(rate, outputRate);
                const int64_t first = std::llround(*time * rate);
                const int64_t aligned = first + ((-first) % period + period) % period;
                if (period <= rate / 20 && double(aligned) / rate <= m_startTime) {
                    offset = int(aligned - first);
                    if (offset >= frame->nb_samples)
                        return;
                    m_outputAt = aligned / period * (outputRate / std::gcd(rate, outputRate));
                } else {
                    m_outputAt = std::llround(*time * outputRate);
                }
            }
        } else if (m_skipping && m_outputAt && timed) {
            noteGap(*time);
        }

        const int inputFrames = frame->nb_samples - offset;
        const int capacity = swr_get_out_samples(m_swr, inputFrames);
        if (capacity <= 0)
            return;
        const auto format = AVSampleFormat(frame->format);
        const bool planar = av_sample_fmt_is_planar(format);
        const int planes = planar ? frame->ch_layout.nb_channels : 1;
        const int step = av_get_bytes_per_sample(format) * (planar ? 1 : frame->ch_layout.nb_channels);
        std::vector<const uint8_t *> input(size_t(std::max(planes, 1)));
        for (int i = 0; i < planes; ++i)
            input[size_t(i)] = frame->extended_data[i] + qsizetype(offset) * step;
        std::vector<float> converted(size_t(capacity * m_channels));
        auto *target = reinterpret_cast<uint8_t *>(converted.data());
        const int frames = swr_convert(m_swr, &target, capacity, input.data(), inputFrames);
        if (frames > 0)
            output(converted.data(), frames);
    }

    // While the audio before the start time is dropped, by the resampler's count: a frame that lies
    // further on than the count says follows a stretch the decoder could not make (a damaged part of
    // the file, its frames not given or dropped). The count goes on from the frame's own time where
    // the resampler gives its first sample, so that nothing after the damage is taken for lying
    // before the start time; when the frame lies past it, the output starts there. The resampler goes
    // on as it does when playing through, and so does what it gives.
    void noteGap(double time)
    {
        const int64_t held = swr_get_delay(m_swr, outputRate);
        const int64_t at = std::llround(time * outputRate);
        if (double(at - countAt(held)) > maxGapSeconds * outputRate)
            m_jumps.push_back({held, at});
    }

    // Where in the file, counted at the output rate, the resampler's output frame `ahead` of its next
    // one lies.
    int64_t countAt(int64_t ahead) const
    {
        int64_t at = *m_outputAt, from = 0;
        for (const Jump &jump : m_jumps) {
            if (jump.after > ahead)
                break;
            at = jump.to;
            from = jump.after;
        }
        return at + (ahead - from);
    }

    // Passes on what the resampler gave. After a seek the input starts before the asked time: the
    // output up to it goes, and where the output starts is kept for startTime().
    void output(const float *converted, int frames)
    {
        qsizetype first = 0; // the first frame given on
        if (m_outputAt) {
            const int64_t wanted = std::llround(m_startTime * outputRate);
            if (m_skipping)
                first = frames;
            qsizetype done = 0;
            for (;;) {
                while (!m_jumps.empty() && m_jumps.front().after <= 0) {
                    m_outputAt = m_jumps.front().to;
                    m_jumps.pop_front();
                }
                if (done == frames)
                    break;
                qsizetype piece = frames - done;
                if (!m_jumps.empty())
                    piece = std::min<qsizetype>(piece, m_jumps.front().after);
                if (m_skipping) {
                    const qsizetype skip = qsizetype(std::clamp<int64_t>(wanted - *m_outputAt, 0, piece));
                    if (skip < piece) {
                        m_skipping = false;
                        first = done + skip;
                        if (*m_outputAt + skip > wanted)
                            m_outputStart = double(*m_outputAt + skip) / outputRate;
                    }
                }
                *m_outputAt += piece;
                done += piece;
                for (Jump &jump : m_jumps)
                    jump.after -= piece;
            }
        }
        emitFrames(converted + first * m_channels, frames - first);
    }

    // What the resampler holds back (its filter reaches past each output frame into the input
    // after it): at the end of the input, and before it makes way for one of another shape.
    void flushResampler()
    {
        if (!m_swr)
            return;
        std::vector<float> converted(size_t(1024 * m_channels));
        auto *target = reinterpret_cast<uint8_t *>(converted.data());
        for (int frames; (frames = swr_convert(m_swr, &target, 1024, nullptr, 0)) > 0;)
            output(converted.data(), frames);
    }

    // Seconds from the file's first sound of a time in the stream's time base.
    double fileSeconds(int64_t time) const
    {
        return double(time - m_origin) * av_q2d(m_format->streams[m_stream]->time_base);
    }

    // The file time of a decoded frame's time. A container that keeps times coarser than a sample
    // rounds them, Matroska to whole milliseconds. Opus frames last whole multiples of 2.5 ms, so
    // those of a stream start on a 2.5 ms grid from the end of its first: a rounded time (less than a
    // millisecond off, counted from the first sound's also rounded one) is taken at the one place of
    // that grid within the rounding.
    double frameSeconds(int64_t time) const
    {
        const double seconds = fileSeconds(time);
        if (!m_opusGrid || time == m_origin)
            return seconds;
        const double snapped = *m_opusGrid + std::round((seconds - *m_opusGrid) / opusStep) * opusStep;
        return std::abs(snapped - seconds) <= av_q2d(m_format->streams[m_stream]->time_base) ? snapped : seconds;
    }

    // Seeks to the last place the input can start from at or before the file time, which may lie
    // before the first sound (the first packet then), and starts decoding there afresh.
    void restartInput(double seconds)
    {
        m_seekedTo = seconds;
        ++m_restarts;
        const AVStream *stream = m_format->streams[m_stream];
        const int64_t target = m_origin + int64_t(std::floor(seconds / av_q2d(stream->time_base)));
        // A read the disk refused before is tried again: the file's reader keeps the error it met
        // until told otherwise, and would fail every read after it.
        // So is the end of the file that the failed read made it take the file to have reached: a seek
        // a short way forward, which it makes by reading on, would find that end without reading.
        if (m_format->pb) {
            m_format->pb->error = 0;
            m_format->pb->eof_reached = 0;
        }
        if (av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0 && target < m_origin)
            av_seek_frame(m_format, m_stream, m_origin, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_decoder);
        m_landed = false;
        m_fromStart = false;
        swr_free(&m_swr);
        m_outputAt.reset();
        m_jumps.clear();
        m_nextTime.reset();
        m_skipping = true;
        m_timed = false;
        m_landing.reset();
        dropUntimed();
    }

    // Seeks again from further back when a seek did not reach before the asked time (the demuxer
    // landed after it, or in a place that never told where it lies); false when it has tried enough,
    // or already started at the beginning.
    bool retryFromEarlier()
    {
        if (m_retries >= 3 || m_seekedTo <= 0)
            return false;
        ++m_retries;
        restartInput(m_startTime - preroll() - double(1 << (m_retries - 1)));
        return true;
    }

    // Sees where the input landed, by its first packet after a seek. On the file's first, decoding
    // starts with a decoder as new as the one that played the file when it was opened: a flushed one
    // keeps some of what it decoded before (AAC the window shape of its last frame, which shapes the
    // first frame's overlap), and the start would not sound as it did then.
    void land(const AVPacket *packet)
    {
        m_landed = true;
        m_fromStart = m_firstPacketPos >= 0 ? packet->pos == m_firstPacketPos
                                            : packet->dts != AV_NOPTS_VALUE && packet->dts == m_firstPacketDts;
        if (!m_fromStart || !m_decoderUsed)
            return;
        if (AVCodecContext *fresh = openDecoder(m_decoder->codec)) {
            avcodec_free_context(&m_decoder);
            m_decoder = fresh;
            m_decoderUsed = false;
        }
    }

    void dropUntimed()
    {
        for (AVFrame *&frame : m_untimed)
            av_frame_free(&frame);
        m_untimed.clear();
        m_untimedSeconds = 0;
    }

    AVCodecContext *openDecoder(const AVCodec *codec) const
    {
        const AVStream *stream = m_format->streams[m_stream];
        AVCodecContext *decoder = avcodec_alloc_context3(codec);
        if (!decoder || avcodec_parameters_to_context(decoder, stream->codecpar) < 0) {
            avcodec_free_context(&decoder);
            return nullptr;
        }
        // Lets the decoder keep frame times right when it drops a file's leading samples.
        decoder->pkt_timebase = stream->time_base;
        if (avcodec_open2(decoder, codec, nullptr) < 0)
            avcodec_free_context(&decoder);
        return decoder;
    }

    // The time of the first frame a new decoder gives from the file's start: where playing from
    // the beginning starts, and every place in the file is counted from. The stream's start time
    // can lie before it by what the decoder drops there (Opus in Matroska).
    int64_t firstSoundTime(const AVCodec *codec)
    {
        const AVStream *stream = m_format->streams[m_stream];
        int64_t time = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        m_firstPacketPos = -1;
        m_firstPacketDts = AV_NOPTS_VALUE;
        m_opusGrid.reset();
        AVCodecContext *decoder = openDecoder(codec);
        // What finding the streams read is read again from the start.
        for (int packets = 0; decoder && packets < 64;) {
            const int received = avcodec_receive_frame(decoder, m_frame);
            if (received == 0) {
                if (m_frame->best_effort_timestamp != AV_NOPTS_VALUE)
                    time = m_frame->best_effort_timestamp;
                // Where the first frame ends, a packet's end, is on the grid that Opus frames start on.
                const double timeBase = av_q2d(stream->time_base);
                if (codec->id == AV_CODEC_ID_OPUS && m_frame->sample_rate > 0 && timeBase * m_frame->sample_rate > 1
                    && timeBase < opusStep / 2)
                    m_opusGrid = double(m_frame->nb_samples) / m_frame->sample_rate;
                av_frame_unref(m_frame);
                break;
            }
            if (received != AVERROR(EAGAIN) || av_read_frame(m_format, m_packet) < 0)
                break;
            if (m_packet->stream_index == m_stream) {
                if (packets == 0) {
                    m_firstPacketPos = m_packet->pos;
                    m_firstPacketDts = m_packet->dts;
                }
                avcodec_send_packet(decoder, m_packet);
                ++packets;
            }
            av_packet_unref(m_packet);
        }
        avcodec_free_context(&decoder);
        return time;
    }

    // How long before the asked time decoding starts after a seek. A decoder's first frames after a
    // flush lack what they build on and come out silent or faded in: these must all lie before it.
    double preroll() const
    {
        const AVCodecParameters *codec = m_format->streams[m_stream]->codecpar;
        const int rate = codec->sample_rate > 0 ? codec->sample_rate : outputRate;
        // What the container says (Ogg and Matroska do for Opus), in samples.
        const double given = codec->seek_preroll > 0 ? double(codec->seek_preroll) / rate : 0;
        double needed = 0;
        switch (codec->codec_id) {
        case AV_CODEC_ID_MP3:
            needed = mp3Preroll(codec, rate);
            break;
        case AV_CODEC_ID_OPUS:
            // Twice the 80 ms the format asks for (and the containers say): the decoder's state is
            // still a few percent off after 80 ms, and dips the level of the first 10 ms by about a
            // decibel; after 160 ms it is within a tenth of a percent.
            needed = 2 * std::max(given, 0.08);
            break;
        case AV_CODEC_ID_VORBIS:
            // The first packet after a flush gives only the overlap for the next one: at most half
            // the longest block Vorbis allows, 8192 samples.
            needed = 4096.0 / rate;
            break;
        default:
            // Transform codecs (AAC, MP2, AC-3): the frame before holds the overlap that completes
            // the asked one, and a second covers filter banks that reach further back (AAC's SBR).
            // Lossless and PCM frames stand alone.
            if (const AVCodecDescriptor *d = avcodec_descriptor_get(codec->codec_id); d && (d->props & AV_CODEC_PROP_LOSSY))
                needed = 2.0 * (codec->frame_size > 0 ? codec->frame_size : 2048) / rate;
            break;
        }
        // A resampler's filter reaches some 32 input frames to either side of each output frame.
        if (rate != outputRate)
            needed += 64.0 / rate;
        return std::max(given, needed);
    }

    // A layer III frame takes part of its data from up to 511 bytes back in the frames before it
    // (255 in the half-rate MPEG-2 and 2.5), and comes out silent when that lies before the first
    // frame decoded. Those bytes can span many frames: those of the lowest bit rate (32 kbit/s, 8 at
    // the half rates), which a variable-rate file uses in quiet stretches, where its reservoir fills.
    // Then one frame completes the transform overlap and the synthesis filter of the next, and one
    // more allows for where in its frame the asked time falls.
    static double mp3Preroll(const AVCodecParameters *codec, int rate)
    {
        const bool mpeg1 = rate >= 32000;
        const bool mono = codec->ch_layout.nb_channels == 1;
        const int frameSamples = mpeg1 ? 1152 : 576;
        const int sideInfo = 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
        const double lowestBitRate = mpeg1 ? 32000 : 8000;
        const double dataPerFrame = std::max(1.0, lowestBitRate * frameSamples / 8 / rate - sideInfo);
        const double frames = std::ceil((mpeg1 ? 511 : 255) / dataPerFrame) + 2;
        return frames * frameSamples / rate;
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
        flushResampler();
        swr_free(&m_swr);
        m_outputAt.reset();
        m_jumps.clear();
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
        dropUntimed();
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
    // The first sound's time in the stream's time base: file time 0.
    int64_t m_origin = 0;
    // The file time the output starts at, and whether the audio before it is still being dropped.
    double m_startTime = 0;
    bool m_skipping = false;
    // Where the output really starts: m_startTime, or the first good audio after it in a damaged part.
    double m_outputStart = 0;
    // Where the input was last sought to, how often for this start, and in all.
    double m_seekedTo = 0;
    int m_retries = 0;
    int m_restarts = 0;
    // Where the file's first packet lies, and its time (for a demuxer that does not say where).
    int64_t m_firstPacketPos = -1;
    int64_t m_firstPacketDts = AV_NOPTS_VALUE;
    // Whether the decoder has been given a packet since it was made.
    bool m_decoderUsed = false;
    // Since that seek: whether a packet was read, and whether it was the file's first.
    bool m_landed = false;
    bool m_fromStart = false;
    // Since that seek: where the first packet decoded lay, whether frame times are known, and the
    // frames held back until they are.
    std::optional<int64_t> m_landing;
    bool m_timed = false;
    std::vector<AVFrame *> m_untimed;
    double m_untimedSeconds = 0;
    static constexpr double maxUntimedSeconds = 10;
    // The file time of the next decoded sample, once known.
    std::optional<double> m_nextTime;
    // The resampler's next output frame, counted from the file's start at the output rate.
    std::optional<int64_t> m_outputAt;
    // Where the count goes on from further on (noteGap()): after `after` more output frames, at `to`.
    struct Jump
    {
        int64_t after;
        int64_t to;
    };
    std::deque<Jump> m_jumps;
    // A frame that lies further on than the resampler's count by more than this follows a gap: more
    // than a container's rounding of times (half a millisecond either way) can explain.
    static constexpr double maxGapSeconds = 0.003;
    // For Opus in a container with coarser times than a sample: where the first frame ends, from the
    // first sound; every frame starts a whole number of opusStep from there.
    std::optional<double> m_opusGrid;
    static constexpr double opusStep = 0.0025;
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
