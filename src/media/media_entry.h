#pragma once

// What each part of the media module offers to its entry (media_entry.cpp).
#include "platform/media_module.h"

namespace ombrin::media {

std::unique_ptr<AacEncoder> makeAacEncoder(int sampleRate, int channels, int bitRate, QString *error);
std::unique_ptr<PcmResampler> makeResampler(int inputRate, int inputChannels, int outputRate);
std::optional<AudioFileInfo> probeFile(const QString &path, QString *error);
TranscodeOutcome toM4a(const QString &inputPath, const QString &outputPath, int sampleRate, int bitRate,
                       int minimumInputRate, int maximumInputRate, const std::atomic<bool> *stop);
TranscodeOutcome remux(const QString &inputPath, const QString &outputPath, const std::atomic<bool> *stop);
std::unique_ptr<PcmDecoder> makeDecoder();
std::unique_ptr<PcmOutput> startOutput(PcmDecoder &source, double seconds, double rate, std::function<void()> changed,
                                       QString *error);
std::unique_ptr<PcmCapture> makeCapture();
bool hasInputDevice();

} // namespace ombrin::media
