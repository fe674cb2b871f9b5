#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include "platform/text_trim.h"

#include <optional>

namespace ombrin {

// The six speaker colours of the meeting screens, index 0 to 5.
const QList<QColor> &meetingSpeakerPalette();

// A speaker id read as a whole decimal 64-bit integer: optional sign, digits, nothing else.
std::optional<qint64> speakerNumber(const QString &id);

// How the live meeting names and colours its speakers; custom names are keyed by the raw id.
struct LiveSpeakers
{
    // Palette index of a speaker, or none for the accent colour.
    static std::optional<int> colorIndex(const std::optional<QString> &id);
    // The shown name: a custom one as given, else "Speaker A"… in the chosen language (only shown: the saved
    // note keeps the ids and the custom names).
    static QString name(const std::optional<QString> &id, const QMap<QString, QString> &customNames);
    // The avatar's letter (empty when there is none).
    static QString avatarLetter(const std::optional<QString> &id, const QMap<QString, QString> &customNames);
};

// How the notetaker bot's transcript labels and colours its speakers.
struct BotSpeakers
{
    static QString label(const std::optional<QString> &speaker);
    // Palette index, or none for the accent colour.
    static std::optional<int> colorIndex(const std::optional<QString> &speaker);
};

} // namespace ombrin
