#include "media/media_entry.h"

#include <QLoggingCategory>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace ombrin::media {

namespace {

// The largest block the media libraries may take at once. Their demuxers allocate what a header
// claims (a WAV's LIST chunk of gigabytes in a file of a few bytes); nothing real comes near this:
// the longest video's sample index is tens of megabytes.
constexpr size_t largestAllocation = size_t(256) << 20;

// The libraries' own lines ("[aac] 2 frames left in the queue on closing", "[wav] no 'data' tag
// found") come on roads the program handles and tells in its own words, so they stay off the log;
// with QT_LOGGING_RULES="ombrin.media.debug=true" they show, for whoever looks into a file. A line
// before an abort still goes to the console.
Q_LOGGING_CATEGORY(libraryLog, "ombrin.media", QtInfoMsg)

void libraryLine(void *context, int level, const char *format, va_list arguments)
{
    if (level <= AV_LOG_FATAL) {
        av_log_default_callback(context, level, format, arguments);
        return;
    }
    if (level > AV_LOG_VERBOSE || !libraryLog().isDebugEnabled())
        return;
    thread_local int printPrefix = 1;
    char line[1024];
    av_log_format_line2(context, level, format, arguments, line, sizeof line, &printPrefix);
    qCDebug(libraryLog).noquote() << "media:" << QString::fromUtf8(line).trimmed();
}

class ModuleApi final : public Api
{
public:
    // Made once, before any other call reaches the libraries.
    ModuleApi()
    {
        av_max_alloc(largestAllocation);
        av_log_set_callback(&libraryLine);
    }

    int version() const override { return apiVersion; }
    std::unique_ptr<AacEncoder> makeAacEncoder(int sampleRate, int channels, int bitRate, QString *error) const override
    {
        return media::makeAacEncoder(sampleRate, channels, bitRate, error);
    }
    std::unique_ptr<PcmResampler> makeResampler(int inputRate, int inputChannels, int outputRate) const override
    {
        return media::makeResampler(inputRate, inputChannels, outputRate);
    }
    std::optional<AudioFileInfo> probe(const QString &path, QString *error) const override
    {
        return probeFile(path, error);
    }
    TranscodeOutcome toM4a(const QString &inputPath, const QString &outputPath, int sampleRate, int bitRate,
                           int minimumInputRate, int maximumInputRate, const std::atomic<bool> *stop) const override
    {
        return media::toM4a(inputPath, outputPath, sampleRate, bitRate, minimumInputRate, maximumInputRate, stop);
    }
    TranscodeOutcome remux(const QString &inputPath, const QString &outputPath, const std::atomic<bool> *stop) const override
    {
        return media::remux(inputPath, outputPath, stop);
    }
    std::unique_ptr<PcmDecoder> makeDecoder() const override { return media::makeDecoder(); }
    std::unique_ptr<PcmOutput> startOutput(PcmDecoder &source, double seconds, double rate, std::function<void()> changed,
                                           QString *error) const override
    {
        return media::startOutput(source, seconds, rate, std::move(changed), error);
    }
    std::unique_ptr<PcmCapture> makeCapture() const override { return media::makeCapture(); }
    bool hasInputDevice() const override { return media::hasInputDevice(); }
};

} // namespace

} // namespace ombrin::media

extern "C" __attribute__((visibility("default"))) const ombrin::media::Api *ombrin_media_api()
{
    // Never destroyed: a recording's file thread may still write through it while the program's
    // statics are destroyed, before the exit's wait for that file.
    static const ombrin::media::ModuleApi *const api = new ombrin::media::ModuleApi;
    return api;
}
