/*
 * Holds the window's shared state and announces changes to it through signals. The setters that
 * signal return early on an equal value and otherwise store before emitting, so slots read the new
 * value and two-way connections settle instead of looping. The column width is the exception to
 * in-memory storage: it is read from and written to the preferences each time.
 */
#include "app/shell_state.h"

#include "platform/preferences.h"

#include <algorithm>
#include <cmath>

namespace ombrin {

ShellState::ShellState(Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
}

void ShellState::setSelectedTab(int tab)
{
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    // The page is reset before the signal, so a slot that builds the settings screen already sees
    // page 0.
    m_settingsPage = 0;
    Q_EMIT selectedTabChanged();
}

void ShellState::setShowRecordSheet(bool show)
{
    if (m_showRecordSheet == show)
        return;
    m_showRecordSheet = show;
    Q_EMIT showRecordSheetChanged();
}

void ShellState::setOpenNoteID(const std::optional<QUuid> &id)
{
    if (m_openNoteID == id)
        return;
    m_openNoteID = id;
    Q_EMIT openNoteIDChanged();
}

void ShellState::setNoteSelection(const std::optional<QUuid> &id)
{
    if (m_noteSelection == id)
        return;
    m_noteSelection = id;
    Q_EMIT noteSelectionChanged();
}

void ShellState::setShowAddSheet(bool show)
{
    if (m_showAddSheet == show)
        return;
    m_showAddSheet = show;
    Q_EMIT showAddSheetChanged();
}

void ShellState::setShowLiveMeeting(bool show)
{
    if (m_showLiveMeeting == show)
        return;
    m_showLiveMeeting = show;
    Q_EMIT showLiveMeetingChanged();
}

double ShellState::listWidth() const
{
    const QString key = QString::fromLatin1(listWidthKey);
    // The key is tested first so that a missing width gives 380 and is not confused with a stored
    // number.
    const double stored = m_preferences.contains(key) ? m_preferences.doubleFor(key) : defaultListWidth;
    // A width that is no number at all (written elsewhere) has no column to show.
    return std::isfinite(stored) ? stored : defaultListWidth;
}

void ShellState::setListWidth(double width)
{
    // Equality alone is not enough: with nothing stored, listWidth() already returns 380, and
    // setting 380 must still write it.
    if (m_preferences.contains(QString::fromLatin1(listWidthKey)) && listWidth() == width)
        return;
    m_preferences.setDouble(QString::fromLatin1(listWidthKey), width);
    Q_EMIT listWidthChanged();
}

void ShellState::dragListWidth(double translation)
{
    // Translations count from the start of the drag, so the base is captured once and kept until
    // endListDrag(). From 380, +50 gives 430, +250 gives 630 clamped to 560, and -100 gives 280
    // raised to 300. Adding to the current width instead would count earlier movement twice.
    if (!m_dragStartWidth)
        m_dragStartWidth = listWidth();
    setListWidth(std::min(maximumListWidth, std::max(minimumListWidth, *m_dragStartWidth + translation)));
}

} // namespace ombrin
