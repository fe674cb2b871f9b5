/*
 * Holds the user's tools as one in-memory list and mirrors the whole list to a single preferences
 * key. The one instance is built on first use, and its constructor copies an older list across
 * before loading, so that the load already sees the copied data. Each successful edit changes the
 * list, emits toolsChanged and then writes everything back.
 */
#include "aihub/ai_tool_store.h"

#include "platform/paths.h"
#include "platform/preferences.h"

#include <QFile>

namespace ombrin {

namespace {
AIToolStore *sharedStore = nullptr;
}

AIToolStore &AIToolStore::shared()
{
    if (!sharedStore)
        sharedStore = new AIToolStore();
    return *sharedStore;
}

void AIToolStore::resetShared()
{
    // References handed out by earlier shared() calls dangle after this; the next call builds a
    // new store, which reads the preferences again.
    delete sharedStore;
    sharedStore = nullptr;
}

AIToolStore::AIToolStore()
    : m_defaults(Preferences::suite(QString::fromLatin1(Preferences::appGroupSuite)))
{
    migrateFromStandardDefaults();
    load();
}

void AIToolStore::migrateFromStandardDefaults()
{
    Preferences &standard = Preferences::standard();
    // Copying is skipped when both names lead to the same preferences object or the suite already
    // has data, so an existing list is not overwritten.
    if (&m_defaults == &standard || m_defaults.data(QString::fromLatin1(storageKey)))
        return;
    if (const std::optional<QByteArray> older = standard.data(QString::fromLatin1(storageKey)))
        m_defaults.setData(QString::fromLatin1(storageKey), *older);
}

void AIToolStore::load()
{
    const std::optional<QByteArray> stored = m_defaults.data(QString::fromLatin1(storageKey));
    if (!stored)
        return;
    if (const std::optional<QList<CustomTool>> tools = CustomTool::decodeList(*stored)) {
        m_tools = *tools;
        Q_EMIT toolsChanged();
        return;
    }
    // The next add, edit or delete would replace the stored list: what could not be read is kept
    // in a file beside the preferences first, and the list starts empty.
    const QString aside = Paths::unreadableAsideName(Paths::appGroupDir() + QLatin1Char('/') + QLatin1String(storageKey));
    if (Paths::writePrivateFile(aside, *stored)) {
        qWarning("AIToolStore: the stored tools could not be read; kept as %s, starting with none", qPrintable(aside));
        // The key goes only once the copy is written; after a failed write the unreadable bytes
        // stay there until the next save.
        m_defaults.remove(QString::fromLatin1(storageKey));
    } else {
        qWarning("AIToolStore: the stored tools could not be read nor be kept aside; starting with none");
    }
}

void AIToolStore::add(const CustomTool &tool)
{
    m_tools.append(tool);
    Q_EMIT toolsChanged();
    save();
}

void AIToolStore::update(const CustomTool &tool)
{
    for (CustomTool &existing : m_tools) {
        if (existing.id == tool.id) {
            existing = tool;
            Q_EMIT toolsChanged();
            save();
            return;
        }
    }
}

void AIToolStore::removeTool(const QUuid &id)
{
    // An id that matches nothing still emits the signal and rewrites the unchanged list, unlike
    // update().
    m_tools.removeIf([&](const CustomTool &tool) { return tool.id == id; });
    Q_EMIT toolsChanged();
    save();
}

void AIToolStore::save()
{
    m_defaults.setData(QString::fromLatin1(storageKey), CustomTool::encodeList(m_tools));
}

} // namespace ombrin
