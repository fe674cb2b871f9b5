#include "platform/audio_playback.h"

#include "platform/clock.h"
#include "platform/time_stretcher.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>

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

namespace ombrin {

// Decodes the file from any position into 16-bit PCM at the output rate, through the stretcher
// when the speed is not 1. The audio sink pulls from it on the GUI thread; decoding a few
// milliseconds of compressed audio per pull is far below a frame's time.
class PcmSource
{
public:
    static constexpr int outputRate = 44100;

    ~PcmSource() { closeFile(); }

    bool openFile(const QString &path, QString *error)
    {
        closeFile();
        const QByteArray name = QFile::encodeName(path);
        if (avformat_open_input(&m_format, name.constData(), nullptr, nullptr) < 0
            || avformat_find_stream_info(m_format, nullptr) < 0) {
            *error = QStringLiteral("The file could not be read as audio.");
            return false;
        }
        const AVCodec *codec = nullptr;
        m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec) {
            *error = QStringLiteral("The file has no audio that can be played.");
            return false;
        }
        m_decoder = avcodec_alloc_context3(codec);
        if (!m_decoder || avcodec_parameters_to_context(m_decoder, m_format->streams[m_stream]->codecpar) < 0
            || avcodec_open2(m_decoder, codec, nullptr) < 0) {
            *error = QStringLiteral("The file's audio cannot be decoded.");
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

    int channels() const { return m_channels; }
    double duration() const { return m_duration; }
    std::optional<QString> error() const { return m_readError; }
    bool drained() const { return m_drained; }
    // Seconds of output handed to the sink since the last start.
    double producedSeconds() const { return double(m_producedFrames) / outputRate; }

    // Positions the decoder at the file time and starts a new output at the given speed.
    void startAt(double seconds, double rate)
    {
        const AVStream *stream = m_format->streams[m_stream];
        int64_t target = int64_t(seconds / av_q2d(stream->time_base));
        if (stream->start_time != AV_NOPTS_VALUE)
            target += stream->start_time;
        av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_decoder);
        swr_free(&m_swr);
        m_skipUntil = seconds;
        m_endOfFile = false;
        m_drained = false;
        m_readError.reset();
        m_pending.clear();
        m_pendingRead = 0;
        m_producedFrames = 0;
        m_stretcher = rate == 1.0 ? nullptr : std::make_unique<TimeStretcher>(outputRate, m_channels, rate);
    }

    // Fills data with up to maxSize bytes of the next PCM; 0 once everything was given.
    qint64 fill(char *data, qint64 maxSize)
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
        m_producedFrames += got;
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
                m_readError = QStringLiteral("The audio file could not be read to its end.");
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
    qint64 m_producedFrames = 0;
};

namespace {

// What one sink reads from. Each output gets its own, because a stopped sink closes its device
// when it is destroyed, which must not reach the next output.
class SinkFeed : public QIODevice
{
public:
    SinkFeed(PcmSource *source, QObject *parent)
        : QIODevice(parent)
        , m_source(source)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_source->drained() ? 0 : (1 << 16) + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return m_source->fill(data, maxSize); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    PcmSource *m_source;
};

} // namespace

AudioPlayback::AudioPlayback(QObject *parent)
    : QObject(parent)
{
}

AudioPlayback::~AudioPlayback()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        delete m_sink;
    }
}

bool AudioPlayback::open(const QString &path)
{
    auto source = std::make_unique<PcmSource>();
    if (!source->openFile(path, &m_error))
        return false;
    m_error.clear();
    m_source = std::move(source);
    m_heldPosition = 0;
    return true;
}

double AudioPlayback::duration() const { return m_source ? m_source->duration() : 0.0; }

double AudioPlayback::position() const
{
    if (!m_playing || !m_sink)
        return m_heldPosition;
    const double played = double(m_sink->processedUSecs() - m_processedBase) / 1e6;
    return std::clamp(m_startPosition + played * m_rate, 0.0, duration());
}

void AudioPlayback::play()
{
    if (!m_source || m_playing)
        return;
    m_playing = true;
    if (m_sink && m_sink->state() == QAudio::SuspendedState) {
        m_sink->resume();
        return;
    }
    restartAt(m_heldPosition);
}

void AudioPlayback::pause()
{
    if (!m_playing)
        return;
    m_heldPosition = position();
    m_playing = false;
    if (m_sink)
        m_sink->suspend();
}

void AudioPlayback::setPosition(double seconds)
{
    const double target = std::clamp(seconds, 0.0, duration());
    m_heldPosition = target;
    if (m_playing || m_sink)
        restartAt(target);
}

void AudioPlayback::setPlaybackRate(double rate)
{
    if (!(rate > 0) || rate == m_rate)
        return;
    const double at = position();
    m_rate = rate;
    m_heldPosition = at;
    if (m_playing || m_sink)
        restartAt(at);
}

void AudioPlayback::restartAt(double seconds)
{
    m_startPosition = seconds;
    m_heldPosition = seconds;
    m_source->startAt(seconds, m_rate);
    // One output serves the whole file: the source starts over at the new place and speed, and
    // what the output already holds plays out. Starting a new output for each change can leave
    // the sound server waiting for data that never comes.
    if (m_sink) {
        m_processedBase = m_sink->processedUSecs();
        return;
    }

    QAudioFormat format;
    format.setSampleRate(PcmSource::outputRate);
    format.setChannelCount(m_source->channels());
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        fail(QStringLiteral("No audio output is available."));
        return;
    }
    auto *sink = new QAudioSink(device, format, this);
    connect(sink, &QAudioSink::stateChanged, this, &AudioPlayback::onSinkState);
    m_sink = sink;
    m_processedBase = 0;
    sink->start(new SinkFeed(m_source.get(), sink));
    if (sink->error() != QAudio::NoError)
        fail(QStringLiteral("The audio output could not be opened."));
}

void AudioPlayback::onSinkState()
{
    if (!m_sink || !m_playing)
        return;
    const QAudio::State state = m_sink->state();
    if (m_source->error() && (state == QAudio::IdleState || m_source->drained())) {
        fail(*m_source->error());
        return;
    }
    if (state == QAudio::IdleState && m_source->drained()) {
        // The sink has taken the last of the audio, but still holds up to a buffer of it: the end
        // comes when that has been heard.
        const double left = m_source->producedSeconds() - double(m_sink->processedUSecs()) / 1e6;
        QPointer<QAudioSink> sink = m_sink;
        Clock::shared().singleShot(std::chrono::milliseconds(qMax(0, qRound(left * 1000))), this, [this, sink] {
            if (!sink || sink != m_sink || !m_playing)
                return;
            m_playing = false;
            m_heldPosition = 0;
            dropSink();
            Q_EMIT finished();
        });
        return;
    }
    if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
        fail(QStringLiteral("The audio output stopped (error %1).").arg(int(m_sink->error())));
}

void AudioPlayback::dropSink()
{
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->stop();
    m_sink->deleteLater();
    m_sink = nullptr;
}

void AudioPlayback::fail(const QString &message)
{
    m_heldPosition = position();
    m_playing = false;
    dropSink();
    m_error = message;
    Q_EMIT failed(message);
}

} // namespace ombrin
