#include "support/sound_server.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace ombrin::test {

std::optional<QList<bool>> ownPlaybackStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000)) {
        // Nothing started here outlives the question.
        pactl.kill();
        pactl.waitForFinished();
        return std::nullopt;
    }
    if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return std::nullopt;
    const QJsonDocument listed = QJsonDocument::fromJson(pactl.readAllStandardOutput());
    if (!listed.isArray())
        return std::nullopt;
    // libpulse names the client's process in every stream it opens.
    const QString self = QString::number(QCoreApplication::applicationPid());
    QList<bool> own;
    for (const QJsonValue &stream : listed.array()) {
        if (stream[QStringLiteral("properties")][QStringLiteral("application.process.id")].toString() == self)
            own << !stream[QStringLiteral("corked")].toBool();
    }
    return own;
}

} // namespace ombrin::test
