#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace ombrin::test {

// pactl on the sound server the environment names: what it printed, or nothing when it failed or
// did not answer within 30 s (it is ended then).
std::optional<QByteArray> pactl(const QStringList &arguments,
                                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// One of pactl's lists ("sink-inputs", "source-outputs", "clients", ...) on the sound server the
// environment names, an object an entry, and of those the ones a process has open (the entries whose
// client is that process: libpulse names it in each); nothing when pactl could not tell.
std::optional<QJsonArray> soundServerList(const QString &what,
                                          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
std::optional<QJsonArray> soundServerListOf(const QString &what, qint64 pid,
                                            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The playback streams this process has open on the sound server (the PulseAudio sink inputs whose
// client is this process), in pactl's order: true for one that plays, false for one that is corked
// (paused); nothing when pactl could not tell. Other test programs share the test services' sound
// server, so only this process's streams count.
std::optional<QList<bool>> ownPlaybackStreams();

} // namespace ombrin::test
