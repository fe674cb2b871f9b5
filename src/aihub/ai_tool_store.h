#pragma once

#include "aihub/custom_tool.h"

#include <QObject>

namespace ombrin {

class Preferences;

// The user's AI tools, one list for the whole program, kept as JSON data "custom_ai_tools_v1" in the
// shared app-group preferences (copied once from the standard preferences where an older version kept it).
class AIToolStore : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *storageKey = "custom_ai_tools_v1";

    static AIToolStore &shared();
    // Tests start again from the stored list.
    static void resetShared();

    const QList<CustomTool> &tools() const { return m_tools; }

    void migrateFromStandardDefaults();
    void load();
    void add(const CustomTool &tool);
    // Replaces the tool with the same id in place; nothing when none has it.
    void update(const CustomTool &tool);
    // Removes every tool with this id (the hub's delete, after its confirmation) and saves.
    void removeTool(const QUuid &id);
    void save();

Q_SIGNALS:
    void toolsChanged();

private:
    AIToolStore();
    Preferences &m_defaults;
    QList<CustomTool> m_tools;
};

} // namespace ombrin
