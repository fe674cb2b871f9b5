#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace ombrin {

class Preferences;

// The app-wide set of starred AI actions, kept as a sorted text list "ai_hub_favorites_v1" in the shared
// app-group preferences. It knows nothing of what a key means. Main thread only.
class FavoritesStore : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *storageKey = "ai_hub_favorites_v1";

    explicit FavoritesStore(QObject *parent = nullptr);

    const QSet<QString> &favoriteKeys() const { return m_keys; }
    bool contains(const QString &key) const { return m_keys.contains(key); }

    void load();
    void toggle(const QString &key);
    // Does nothing at all (no write, no notice) when the key is not starred.
    void remove(const QString &key);
    void save();

Q_SIGNALS:
    void favoriteKeysChanged();

private:
    Preferences &m_defaults;
    QSet<QString> m_keys;
};

} // namespace ombrin
