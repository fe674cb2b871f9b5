#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// One of the transcription languages: the code sent to the backend, the English name shown in
// pickers and stored as the preference value, and a flag emoji.
struct SupportedLanguage
{
    QString id;
    QString name;
    QString flag;

    // The 72 languages in their fixed order, built once; safe to read from any thread.
    static const QList<SupportedLanguage> &all();

    bool operator==(const SupportedLanguage &other) const = default;
};

size_t qHash(const SupportedLanguage &language, size_t seed = 0);

// The code for the language named by the standard preference "preferredLanguage"; nothing means
// the backend detects the language ("Auto-detect", no value, or a name not in the list).
std::optional<QString> preferredTranscriptionLanguageCode();

} // namespace ombrin
