#include "meetings/meeting_speakers.h"

#include "ui/language_manager.h"

#include <QRegularExpression>

namespace ombrin {

const QList<QColor> &meetingSpeakerPalette()
{
    static const QList<QColor> palette = {
        QColor(37, 99, 235), QColor(15, 181, 166), QColor(124, 107, 255),
        QColor(245, 165, 36), QColor(236, 72, 153), QColor(34, 197, 94),
    };
    return palette;
}

std::optional<qint64> speakerNumber(const QString &id)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(id).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 n = (id.startsWith(QLatin1Char('+')) ? id.mid(1) : id).toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<int> LiveSpeakers::colorIndex(const std::optional<QString> &id)
{
    if (!id || id->isEmpty())
        return std::nullopt;
    const std::optional<qint64> n = speakerNumber(*id);
    if (!n || *n <= 0)
        return std::nullopt;
    return int((*n - 1) % 6);
}

namespace {

// What follows the word "Speaker" in a default name: the letter of a positive whole number (wrapping after Z),
// else the id itself.
QString defaultMark(const QString &id)
{
    const std::optional<qint64> n = speakerNumber(id);
    if (n && *n > 0)
        return QString(QChar(u'A' + int((*n - 1) % 26)));
    return id;
}

std::optional<QString> customName(const std::optional<QString> &id, const QMap<QString, QString> &customNames)
{
    if (!id)
        return std::nullopt;
    const auto custom = customNames.constFind(*id);
    if (custom != customNames.constEnd() && !trimSpacesAndTabs(*custom).isEmpty())
        return *custom;
    return std::nullopt;
}

} // namespace

QString LiveSpeakers::name(const std::optional<QString> &id, const QMap<QString, QString> &customNames)
{
    if (!id)
        return localized("Speaker");
    if (const std::optional<QString> custom = customName(id, customNames))
        return *custom;
    return localized("Speaker %1").arg(defaultMark(*id));
}

QString LiveSpeakers::avatarLetter(const std::optional<QString> &id, const QMap<QString, QString> &customNames)
{
    // A default name's letter is its mark, whatever the word for "Speaker" is in the chosen language.
    const std::optional<QString> custom = customName(id, customNames);
    const QString shown = custom ? *custom : id ? defaultMark(*id) : localized("Speaker");
    if (shown.isEmpty())
        return {};
    // One user-perceived letter: a surrogate pair stays whole.
    const qsizetype length = shown.size() > 1 && shown[0].isHighSurrogate() ? 2 : 1;
    return shown.left(length).toUpper();
}

QString BotSpeakers::label(const std::optional<QString> &speaker)
{
    return speaker && !speaker->isEmpty() ? *speaker : localized("Speaker");
}

std::optional<int> BotSpeakers::colorIndex(const std::optional<QString> &speaker)
{
    if (!speaker || speaker->isEmpty())
        return std::nullopt;
    if (const std::optional<qint64> n = speakerNumber(*speaker)) {
        // The magnitude as unsigned, so the most negative number has one too.
        const quint64 magnitude = *n < 0 ? quint64(0) - quint64(*n) : quint64(*n);
        return int(magnitude % 6);
    }
    return int(qHash(*speaker, 0) % 6);
}

} // namespace ombrin
