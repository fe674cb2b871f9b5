// Conversion of any file FFmpeg reads into AAC-LC .m4a, and the stream copy that makes a cut
// recording seekable: the work behind AudioTranscoder.
#include "media/checked_input.h"
#include "media/fragment_layout.h"
#include "media/media_entry.h"
#include "media/private_output.h"

#include "platform/shown_text.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <functional>
#include <optional>

namespace ombrin::media {

namespace {

// Why a conversion stopped: the kind as TranscodeOutcome counts it, and the text.
struct Failure
{
    Failure(int kind, const QString &text)
        : kind(kind)
        , text(text)
    {
    }
    int kind;
    QString text;
};

struct Limits
{
    int sampleRate = 44100;
    int bitRate = 64000;
    int minimumInputRate = 0;
    int maximumInputRate = 0;
};


QString avError(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return QString::fromUtf8(buf);
}

[[noreturn]] void fail(const QString &what, int code)
{
    throw Failure(2, what + QStringLiteral(" (") + avError(code) + QLatin1Char(')'));
}

// An error the system gave (an I/O error, a refused permission, too many open files: FFmpeg passes
// the errno on), as against one about what the file holds (FFmpeg's own codes: invalid data, the
// end of the file). EINVAL is left out: the demuxers also give it for a header that makes no sense.
bool isSystemError(int code)
{
    return code < 0 && code > -4096 && code != AVERROR(EINVAL);
}

// Owns every FFmpeg object of one conversion, so any throw cleans up.
struct Conversion
{
    // Declared first, so it outlives the demuxer that reads through it.
    CheckedInput input;
    Limits limits;
    AVFormatContext *in = nullptr;
    AVCodecContext *decoder = nullptr;
    AVFormatContext *out = nullptr;
    AVCodecContext *encoder = nullptr;
    SwrContext *swr = nullptr;
    AVChannelLayout swrLayout{};
    AVSampleFormat swrFormat = AV_SAMPLE_FMT_NONE;
    int swrRate = 0;
    AVAudioFifo *fifo = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *decoded = av_frame_alloc();
    AVFrame *toEncode = av_frame_alloc();
    AVStream *outStream = nullptr;
    int audioIndex = -1;
    int64_t nextPts = 0;
    int64_t samplesWritten = 0;
    bool headerWritten = false;
    const std::atomic<bool> *stop = nullptr;

    ~Conversion()
    {
        if (out) {
            if (out->pb)
                avio_closep(&out->pb);
            avformat_free_context(out);
        }
        avcodec_free_context(&encoder);
        avcodec_free_context(&decoder);
        avformat_close_input(&in);
        swr_free(&swr);
        av_channel_layout_uninit(&swrLayout);
        if (fifo)
            av_audio_fifo_free(fifo);
        av_packet_free(&packet);
        av_frame_free(&decoded);
        av_frame_free(&toEncode);
    }

    // What the demuxer says of the file (not media, no audio track) is taken only when the system answered
    // every read of it: a read refused in a header comes back from the demuxer as invalid data or as the
    // file's end. Such a read fails the conversion (kind 2) and says why.
    void open(const QString &inputPath)
    {
        const QByteArray path = QFile::encodeName(inputPath);
        int rc = input.open(path);
        if (rc < 0)
            throw Failure(0, QString::fromUtf8(message::mediaNotOpened).arg(avError(rc)));
        if (!(in = avformat_alloc_context()))
            fail(QStringLiteral(QT_TRID_NOOP("Out of memory")), AVERROR(ENOMEM));
        in->pb = input.context();
        in->flags |= AVFMT_FLAG_CUSTOM_IO;
        if ((rc = avformat_open_input(&in, path.constData(), nullptr, nullptr)) < 0) {
            failIfAReadFailed();
            throw Failure(0, QString::fromUtf8(message::mediaNotOpened).arg(avError(rc)));
        }
        if ((rc = avformat_find_stream_info(in, nullptr)) < 0) {
            failIfAReadFailed();
            throw Failure(0, QString::fromUtf8(message::mediaNotRead).arg(avError(rc)));
        }
        const AVCodec *codec = nullptr;
        audioIndex = av_find_best_stream(in, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (audioIndex < 0)
            failIfAReadFailed();
        if (audioIndex == AVERROR_STREAM_NOT_FOUND)
            throw Failure(1, QStringLiteral(QT_TRID_NOOP("The file has no audio track.")));
        if (audioIndex < 0 || !codec)
            throw Failure(2, QStringLiteral(QT_TRID_NOOP("The audio track cannot be decoded.")));
        decoder = avcodec_alloc_context3(codec);
        if (!decoder)
            fail(QStringLiteral(QT_TRID_NOOP("No decoder")), AVERROR(ENOMEM));
        if ((rc = avcodec_parameters_to_context(decoder, in->streams[audioIndex]->codecpar)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Decoder set-up failed")), rc);
        if (decoder->sample_rate > 0) // some decoders learn it only from the first frame
            refuseUnusableRate(decoder->sample_rate);
        if ((rc = avcodec_open2(decoder, codec, nullptr)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Decoder set-up failed")), rc);
    }

    void create(const QString &outputPath)
    {
        const QByteArray path = QFile::encodeName(outputPath);
        int rc = avformat_alloc_output_context2(&out, nullptr, "ipod", path.constData());
        if (rc < 0 || !out)
            fail(QStringLiteral(QT_TRID_NOOP("The M4A writer could not be created")), rc);
        const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!codec)
            fail(QStringLiteral(QT_TRID_NOOP("No AAC encoder")), AVERROR_ENCODER_NOT_FOUND);
        encoder = avcodec_alloc_context3(codec);
        encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder->sample_rate = limits.sampleRate;
        const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        av_channel_layout_copy(&encoder->ch_layout, &mono);
        encoder->bit_rate = limits.bitRate;
        encoder->profile = FF_PROFILE_AAC_LOW;
        encoder->time_base = AVRational{1, limits.sampleRate};
        if (out->oformat->flags & AVFMT_GLOBALHEADER)
            encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((rc = avcodec_open2(encoder, codec, nullptr)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Encoder set-up failed")), rc);

        outStream = avformat_new_stream(out, nullptr);
        if (!outStream)
            fail(QStringLiteral(QT_TRID_NOOP("The M4A writer could not be created")), AVERROR(ENOMEM));
        outStream->time_base = encoder->time_base;
        if ((rc = avcodec_parameters_from_context(outStream->codecpar, encoder)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Encoder set-up failed")), rc);
        if ((rc = openPrivateOutput(&out->pb, path)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);
        if ((rc = avformat_write_header(out, nullptr)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);
        headerWritten = true;

        fifo = av_audio_fifo_alloc(encoder->sample_fmt, 1, encoder->frame_size * 4);
        if (!fifo)
            fail(QStringLiteral(QT_TRID_NOOP("Out of memory")), AVERROR(ENOMEM));
    }

    void refuseUnusableRate(int rate) const
    {
        // A header claiming a rate no audio uses would make the resampler's filter enormous.
        if (rate < limits.minimumInputRate || rate > limits.maximumInputRate)
            throw Failure(2,
                                 QString::fromUtf8(message::sampleRateUnusable).arg(rate));
    }

    // The resampler for the frame's own layout, format and rate. A file may change them part-way
    // (joined recordings, a mono part after a stereo one): what the old set-up still holds goes
    // into the FIFO first, then a new one is made for the new shape.
    void fitResamplerTo(const AVFrame *frame)
    {
        AVChannelLayout layout{};
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels == 0) {
            const int channels = frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels
                                                                  : std::max(1, decoder->ch_layout.nb_channels);
            av_channel_layout_default(&layout, channels);
        } else {
            av_channel_layout_copy(&layout, &frame->ch_layout);
        }
        const auto format = static_cast<AVSampleFormat>(frame->format);
        if (swr && format == swrFormat && frame->sample_rate == swrRate && !av_channel_layout_compare(&layout, &swrLayout)) {
            av_channel_layout_uninit(&layout);
            return;
        }
        refuseUnusableRate(frame->sample_rate);
        if (swr) {
            resampleIntoFifo(nullptr);
            swr_free(&swr);
        }
        av_channel_layout_uninit(&swrLayout);
        swrLayout = layout;
        swrFormat = format;
        swrRate = frame->sample_rate;
        int rc = swr_alloc_set_opts2(&swr, &encoder->ch_layout, encoder->sample_fmt, encoder->sample_rate, &swrLayout,
                                     swrFormat, swrRate, 0, nullptr);
        if (rc < 0 || (rc = swr_init(swr)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Resampler set-up failed")), rc);
    }

    // Resamples one decoded frame (or, with null, what the resampler still holds) into the FIFO.
    void resampleIntoFifo(const AVFrame *frame)
    {
        if (frame)
            fitResamplerTo(frame);
        if (!swr)
            return; // nothing was decoded, so nothing is held
        const int inSamples = frame ? frame->nb_samples : 0;
        const int maxOut = swr_get_out_samples(swr, inSamples);
        if (maxOut <= 0)
            return;
        if (av_audio_fifo_space(fifo) < maxOut && av_audio_fifo_realloc(fifo, av_audio_fifo_size(fifo) + maxOut) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Out of memory")), AVERROR(ENOMEM));
        uint8_t *buffer = nullptr;
        int rc = av_samples_alloc(&buffer, nullptr, 1, maxOut, encoder->sample_fmt, 0);
        if (rc < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Out of memory")), rc);
        const int converted = swr_convert(swr, &buffer, maxOut, frame ? const_cast<const uint8_t **>(frame->extended_data) : nullptr,
                                          inSamples);
        if (converted > 0)
            av_audio_fifo_write(fifo, reinterpret_cast<void **>(&buffer), converted);
        av_freep(&buffer);
        if (converted < 0)
            fail(QStringLiteral(QT_TRID_NOOP("Resampling failed")), converted);
    }

    void drainEncoder()
    {
        for (;;) {
            const int rc = avcodec_receive_packet(encoder, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return;
            if (rc < 0)
                fail(QStringLiteral(QT_TRID_NOOP("Encoding failed")), rc);
            packet->stream_index = outStream->index;
            av_packet_rescale_ts(packet, encoder->time_base, outStream->time_base);
            const int wrc = av_interleaved_write_frame(out, packet);
            if (wrc < 0)
                fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), wrc);
        }
    }

    void encodeFromFifo(bool flushAll)
    {
        const int frameSize = encoder->frame_size;
        while (av_audio_fifo_size(fifo) >= frameSize || (flushAll && av_audio_fifo_size(fifo) > 0)) {
            const int n = std::min(frameSize, av_audio_fifo_size(fifo));
            av_frame_unref(toEncode);
            toEncode->nb_samples = n;
            toEncode->format = encoder->sample_fmt;
            toEncode->sample_rate = encoder->sample_rate;
            av_channel_layout_copy(&toEncode->ch_layout, &encoder->ch_layout);
            int rc = av_frame_get_buffer(toEncode, 0);
            if (rc < 0)
                fail(QStringLiteral(QT_TRID_NOOP("Out of memory")), rc);
            av_audio_fifo_read(fifo, reinterpret_cast<void **>(toEncode->data), n);
            toEncode->pts = nextPts;
            nextPts += n;
            samplesWritten += n;
            if ((rc = avcodec_send_frame(encoder, toEncode)) < 0)
                fail(QStringLiteral(QT_TRID_NOOP("Encoding failed")), rc);
            drainEncoder();
        }
    }

    void failIfAReadFailed() const
    {
        if (const int error = input.systemError())
            fail(QStringLiteral(QT_TRID_NOOP("Reading the file failed")), error);
    }

    void decodeAvailable()
    {
        for (;;) {
            const int rc = avcodec_receive_frame(decoder, decoded);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return;
            if (rc < 0)
                fail(QStringLiteral(QT_TRID_NOOP("Decoding failed")), rc);
            resampleIntoFifo(decoded);
            av_frame_unref(decoded);
            encodeFromFifo(false);
        }
    }

    void run()
    {
        for (;;) {
            // Whoever wanted the file is gone (a program that quits waits for this thread).
            if (stop && stop->load(std::memory_order_relaxed))
                throw Failure(2, QStringLiteral(QT_TRID_NOOP("The conversion was stopped.")));
            const int rc = av_read_frame(in, packet);
            if (rc == AVERROR_EOF)
                break;
            if (rc < 0) {
                failIfAReadFailed();
                fail(QStringLiteral(QT_TRID_NOOP("Reading the file failed")), rc);
            }
            if (packet->stream_index == audioIndex) {
                const int src = avcodec_send_packet(decoder, packet);
                // A damaged packet is skipped, as players do; the rest of the track still converts.
                if (src < 0 && src != AVERROR_INVALIDDATA && src != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    fail(QStringLiteral(QT_TRID_NOOP("Decoding failed")), src);
                }
                decodeAvailable();
            }
            av_packet_unref(packet);
        }
        // The end is the file's own only if no read on the way to it was refused: the demuxer takes a refused
        // read for the end, which would leave the rest of the audio out of a file that looks whole.
        failIfAReadFailed();
        avcodec_send_packet(decoder, nullptr);
        decodeAvailable();
        resampleIntoFifo(nullptr);
        encodeFromFifo(true);
        avcodec_send_frame(encoder, nullptr);
        drainEncoder();
        const int rc = av_write_trailer(out);
        if (rc < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);
        avio_closep(&out->pb);
    }
};

// A stream copy of one audio track into a new .m4a file.
struct Remux
{
    // Declared first, so it outlives the demuxer that reads through it.
    CheckedInput input;
    AVFormatContext *in = nullptr;
    AVFormatContext *out = nullptr;
    AVPacket *packet = av_packet_alloc();
    int audioIndex = -1;
    AVStream *outStream = nullptr;
    int64_t firstPts = AV_NOPTS_VALUE;
    int64_t endPts = 0;

    ~Remux()
    {
        if (out) {
            if (out->pb)
                avio_closep(&out->pb);
            avformat_free_context(out);
        }
        avformat_close_input(&in);
        av_packet_free(&packet);
    }

    // Copies the file's audio up to its end or, in a cut file, up to its last whole fragment.
    // What the demuxer says of the file (not media, no audio track, no audio, its end) is taken only
    // when the system answered every call for it: the demuxer takes a read refused in the file's
    // header or in a fragment's header for invalid data or for the end, and a refused seek for a
    // file without the part it sought, and so, alone, would call a file that holds all its audio
    // empty, or cut it at the refused fragment. Any call the system refused (an I/O error, a
    // refused permission, too many open files), wherever it came, fails the copy (kind 2) and says
    // why: it says nothing of what the file holds, so nobody takes it for a file that is not media
    // (kind 0) or has no audio (kind 1), and nothing replaces the original.
    // Nor is the demuxer's word taken for a file whose boxes say more (FragmentLayout): damage
    // before a fragment is skipped, so the fragments after it are copied too, and their time runs
    // on from the audio before the damage; a file that may hold audio the demuxer cannot read, or
    // whose copy stops before its last whole fragment, fails (kind 2). Only a file that holds
    // nothing past its header, or only a last fragment a kill cut, holds no audio.
    void run(const QString &inputPath, const QString &outputPath, const std::atomic<bool> *stop)
    {
        const QByteArray inputName = QFile::encodeName(inputPath);
        const QByteArray output = QFile::encodeName(outputPath);
        int rc = input.open(inputName);
        if (rc < 0)
            throw Failure(2, QString::fromUtf8(message::mediaNotOpened).arg(avError(rc)));
        const std::optional<FragmentLayout> layout = readFragmentLayout(input);
        if (!layout)
            fail(QStringLiteral(QT_TRID_NOOP("Reading the file failed")), input.systemError());
        if (layout->beginsAsMp4) {
            input.readAsFreeBoxes(layout->skipped);
            input.readWithOwnLengths(layout->mended);
        }
        // What the demuxer finds wanting in a file that may hold audio is damage, not the file's
        // own emptiness.
        const int emptyKind = layout->mayHoldAudio ? 2 : 0;
        if (!(in = avformat_alloc_context()))
            fail(QStringLiteral(QT_TRID_NOOP("Out of memory")), AVERROR(ENOMEM));
        in->pb = input.context();
        in->flags |= AVFMT_FLAG_CUSTOM_IO;
        if ((rc = avformat_open_input(&in, inputName.constData(), nullptr, nullptr)) < 0) {
            failIfAReadFailed();
            throw Failure(isSystemError(rc) ? 2 : emptyKind, QString::fromUtf8(message::mediaNotOpened).arg(avError(rc)));
        }
        // This fails only when no stream has its parameters. No refused call is known to lead here:
        // the MP4 demuxer reads a track's parameters from the header box at the open (a read
        // refused in it fails the open, or leaves the track out), and a file that does not begin
        // with a box is read whole by the layout's search for fragments before any demuxer opens
        // it. Should a demuxer take its parameters from packets whose read is refused all the same,
        // the refusal is the reason given, not the -1 the library returns, which reads as a refused
        // permission.
        if ((rc = avformat_find_stream_info(in, nullptr)) < 0) {
            failIfAReadFailed();
            throw Failure(isSystemError(rc) ? 2 : emptyKind, QString::fromUtf8(message::mediaNotRead).arg(avError(rc)));
        }
        audioIndex = av_find_best_stream(in, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (audioIndex < 0) {
            failIfAReadFailed();
            failIfItMayHoldAudio(*layout);
            throw Failure(1, QStringLiteral(QT_TRID_NOOP("The file has no audio track.")));
        }
        const AVStream *inStream = in->streams[audioIndex];

        if ((rc = avformat_alloc_output_context2(&out, nullptr, "ipod", output.constData())) < 0 || !out)
            fail(QStringLiteral(QT_TRID_NOOP("The M4A writer could not be created")), rc);
        outStream = avformat_new_stream(out, nullptr);
        if (!outStream)
            fail(QStringLiteral(QT_TRID_NOOP("The M4A writer could not be created")), AVERROR(ENOMEM));
        if ((rc = avcodec_parameters_copy(outStream->codecpar, inStream->codecpar)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The M4A writer could not be created")), rc);
        outStream->codecpar->codec_tag = 0;
        outStream->time_base = inStream->time_base;
        if ((rc = openPrivateOutput(&out->pb, output)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);
        if ((rc = avformat_write_header(out, nullptr)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);

        // The audio of a damaged part is gone: what follows it runs on from the audio before it,
        // from the start for a file whose first fragment is gone, so the file's length is what it
        // plays.
        const bool closeGaps = layout->beginsAsMp4 && !layout->damaged.isEmpty();
        int64_t shift = 0;
        int64_t expectedDts = 0;
        // Where in the file the last packet copied lay.
        int64_t lastPosition = -1;
        for (;;) {
            // Whoever wanted the file is gone: nothing replaces the original.
            if (stop && stop->load(std::memory_order_relaxed))
                throw Failure(2, QStringLiteral(QT_TRID_NOOP("The conversion was stopped.")));
            rc = av_read_frame(in, packet);
            if (rc == AVERROR_EOF)
                break;
            // A read the system refused in the audio itself comes back as it is.
            if (isSystemError(rc))
                fail(QStringLiteral(QT_TRID_NOOP("Reading the file failed")), rc);
            // A cut file ends in a damaged fragment: everything before it is kept. Damage before
            // the last fragment is told apart below.
            if (rc < 0)
                break;
            // A frame the file's end cut (the demuxer marks a read that came short) is no frame a
            // decoder can read: the copy ends at the last whole one.
            if (packet->stream_index == audioIndex && !(packet->flags & AV_PKT_FLAG_CORRUPT)) {
                lastPosition = std::max(lastPosition, packet->pos);
                packet->stream_index = outStream->index;
                av_packet_rescale_ts(packet, inStream->time_base, outStream->time_base);
                packet->pos = -1;
                if (closeGaps && packet->dts != AV_NOPTS_VALUE) {
                    shift += std::max<int64_t>(0, packet->dts - shift - expectedDts);
                    packet->dts -= shift;
                    if (packet->pts != AV_NOPTS_VALUE)
                        packet->pts -= shift;
                    expectedDts = packet->dts + packet->duration;
                }
                if (packet->pts != AV_NOPTS_VALUE) {
                    if (firstPts == AV_NOPTS_VALUE)
                        firstPts = packet->pts;
                    endPts = std::max(endPts, packet->pts + packet->duration);
                }
                if ((rc = av_interleaved_write_frame(out, packet)) < 0)
                    fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);
            }
            av_packet_unref(packet);
        }
        // The end, or the damage, is the file's own only if no call on the way to it was refused.
        failIfAReadFailed();
        // Media without sound, as a file without a track is.
        if (firstPts == AV_NOPTS_VALUE) {
            failIfItMayHoldAudio(*layout);
            throw Failure(1, QStringLiteral(QT_TRID_NOOP("The file holds no audio.")));
        }
        // The copy stopped at damage the demuxer could not go past, with whole fragments after it.
        if (lastPosition < layout->lastWholeFragmentAudio)
            fail(QStringLiteral(QT_TRID_NOOP("The audio after a damaged part of the file could not be read")), rc);
        if ((rc = av_write_trailer(out)) < 0)
            fail(QStringLiteral(QT_TRID_NOOP("The output file could not be written")), rc);
        avio_closep(&out->pb);
    }

    static void failIfItMayHoldAudio(const FragmentLayout &layout)
    {
        if (layout.mayHoldAudio)
            throw Failure(2, QStringLiteral(QT_TRID_NOOP("The file holds data that may be audio, but none of it could be read.")));
    }

    void failIfAReadFailed() const
    {
        if (const int error = input.systemError())
            fail(QStringLiteral(QT_TRID_NOOP("Reading the file failed")), error);
    }

    double durationSeconds() const
    {
        return firstPts == AV_NOPTS_VALUE ? 0.0 : (endPts - firstPts) * av_q2d(outStream->time_base);
    }
};

TranscodeOutcome catching(const std::function<double()> &work)
{
    TranscodeOutcome outcome;
    try {
        outcome.durationSeconds = work();
    } catch (const Failure &failure) {
        outcome.failureKind = failure.kind;
        outcome.failure = failure.text;
    } catch (const std::exception &e) {
        outcome.failureKind = 2;
        outcome.failure = QString::fromLocal8Bit(e.what());
    }
    return outcome;
}

} // namespace

TranscodeOutcome toM4a(const QString &inputPath, const QString &outputPath, int sampleRate, int bitRate,
                       int minimumInputRate, int maximumInputRate, const std::atomic<bool> *stop)
{
    QFile::remove(outputPath);
    TranscodeOutcome outcome = catching([&] {
        Conversion c;
        c.limits = Limits{sampleRate, bitRate, minimumInputRate, maximumInputRate};
        c.stop = stop;
        c.open(inputPath);
        c.create(outputPath);
        c.run();
        return static_cast<double>(c.samplesWritten) / sampleRate;
    });
    // A half-written file is worse than none.
    if (outcome.failureKind)
        QFile::remove(outputPath);
    return outcome;
}

TranscodeOutcome remux(const QString &inputPath, const QString &outputPath, const std::atomic<bool> *stop)
{
    return catching([&] {
        Remux remux;
        remux.run(inputPath, outputPath, stop);
        return remux.durationSeconds();
    });
}

} // namespace ombrin::media
