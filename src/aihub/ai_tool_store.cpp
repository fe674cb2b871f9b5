#include "aihub/ai_tool_store.h"

#include "platform/preferences.h"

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
    m_tools.removeIf([&](const CustomTool &tool) { return tool.id == id; });
    Q_EMIT toolsChanged();
    save();
}

void AIToolStore::save()
{
    m_defaults.setData(QString::fromLatin1(storageKey), CustomTool::encodeList(m_tools));
}

} // namespace ombrin
