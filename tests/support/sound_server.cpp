#include "support/sound_server.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace ombrin::test {

std::optional<QByteArray> pactl(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("pactl"), arguments);
    if (!tool.waitForFinished(30000)) {
        // Nothing started here outlives the question.
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

std::optional<QJsonArray> soundServerList(const QString &what, const QProcessEnvironment &environment)
{
    const std::optional<QByteArray> printed = pactl({QStringLiteral("--format=json"), QStringLiteral("list"), what}, environment);
    if (!printed)
        return std::nullopt;
    const QJsonDocument listed = QJsonDocument::fromJson(*printed);
    if (!listed.isArray())
        return std::nullopt;
    return listed.array();
}

std::optional<QJsonArray> soundServerListOf(const QString &what, qint64 pid, const QProcessEnvironment &environment)
{
    const std::optional<QJsonArray> all = soundServerList(what, environment);
    if (!all)
        return std::nullopt;
    QJsonArray own;
    for (const QJsonValue &entry : *all) {
        if (entry[QStringLiteral("properties")][QStringLiteral("application.process.id")].toString() == QString::number(pid))
            own.append(entry);
    }
    return own;
}

std::optional<QList<bool>> ownPlaybackStreams()
{
    const std::optional<QJsonArray> streams = soundServerListOf(QStringLiteral("sink-inputs"), QCoreApplication::applicationPid());
    if (!streams)
        return std::nullopt;
    QList<bool> own;
    for (const QJsonValue &stream : *streams)
        own << !stream[QStringLiteral("corked")].toBool();
    return own;
}

} // namespace ombrin::test
