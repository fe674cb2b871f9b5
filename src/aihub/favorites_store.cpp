/*
 * Keeps the starred keys as a set in memory and writes them to the preferences as a sorted list
 * after each change. A change updates the set, emits the signal and then saves, so listeners run
 * before the new list is stored.
 */
#include "aihub/favorites_store.h"

#include "platform/preferences.h"

#include <algorithm>

namespace ombrin {

FavoritesStore::FavoritesStore(QObject *parent)
    : QObject(parent)
    , m_defaults(Preferences::suite(QString::fromLatin1(Preferences::appGroupSuite)))
{
    load();
}

void FavoritesStore::load()
{
    const QStringList stored = m_defaults.stringList(QString::fromLatin1(storageKey)).value_or(QStringList());
    m_keys = QSet<QString>(stored.begin(), stored.end());
    Q_EMIT favoriteKeysChanged();
}

void FavoritesStore::toggle(const QString &key)
{
    // QSet::remove reports whether the key was present, so a starred key is unstarred here and
    // only an absent one is inserted.
    if (!m_keys.remove(key))
        m_keys.insert(key);
    Q_EMIT favoriteKeysChanged();
    save();
}

void FavoritesStore::remove(const QString &key)
{
    if (!m_keys.remove(key))
        return;
    Q_EMIT favoriteKeysChanged();
    save();
}

void FavoritesStore::save()
{
    // A QSet has no fixed order; sorting makes equal sets produce the same stored list.
    QStringList sorted(m_keys.begin(), m_keys.end());
    // Keys are ASCII in practice; code-unit order is the plain byte order they are kept in.
    std::sort(sorted.begin(), sorted.end());
    m_defaults.setStringList(QString::fromLatin1(storageKey), sorted);
}

} // namespace ombrin
