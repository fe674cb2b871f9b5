#pragma once

#include <QObject>
#include <QUuid>

#include <optional>

namespace ombrin {

class Preferences;

// The main window's own state, shared by the window, its layout and the screens it embeds: the
// sidebar tab, the one-shot open-note request, the note shown in the detail pane, the notes
// column's width, the add sheet and the live meeting switches, and the record cover. It outlives
// a rebuild of the window's content (a language change), so tab, selection and width survive.
// The column width is stored in the standard preferences under "mac_list_width". Main thread only.
class ShellState : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *listWidthKey = "mac_list_width";
    static constexpr double defaultListWidth = 380;
    static constexpr double minimumListWidth = 300;
    static constexpr double maximumListWidth = 560;

    enum Tab { Home = 0, Settings = 1 };

    explicit ShellState(Preferences &preferences, QObject *parent = nullptr);

    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);

    bool showRecordSheet() const { return m_showRecordSheet; }
    void setShowRecordSheet(bool show);

    // A request to open a note in the detail pane; the layout copies it into the selection.
    std::optional<QUuid> openNoteID() const { return m_openNoteID; }
    void setOpenNoteID(const std::optional<QUuid> &id);

    std::optional<QUuid> noteSelection() const { return m_noteSelection; }
    void setNoteSelection(const std::optional<QUuid> &id);

    bool showAddSheet() const { return m_showAddSheet; }
    void setShowAddSheet(bool show);

    // The page open inside the settings (0: the settings list), kept across a rebuild of the window's
    // content so a change of appearance or language leaves the person where they were; leaving the
    // Settings tab forgets it.
    int settingsPage() const { return m_settingsPage; }
    void setSettingsPage(int page) { m_settingsPage = page; }

    bool showLiveMeeting() const { return m_showLiveMeeting; }
    void setShowLiveMeeting(bool show);

    // The stored width, unclamped (a value written elsewhere is used as it is until the next drag);
    // the default when what is stored is not a finite number.
    double listWidth() const;
    void setListWidth(double width);

    // The resize drag: begin (or continue) with the horizontal translation from the drag's start,
    // then end. The width is clamped to 300...560 and stored on every change.
    void dragListWidth(double translation);
    void endListDrag() { m_dragStartWidth.reset(); }
    std::optional<double> dragStartWidth() const { return m_dragStartWidth; }

Q_SIGNALS:
    void selectedTabChanged();
    void showRecordSheetChanged();
    void openNoteIDChanged();
    void noteSelectionChanged();
    void showAddSheetChanged();
    void showLiveMeetingChanged();
    void listWidthChanged();

private:
    Preferences &m_preferences;
    int m_selectedTab = Home;
    bool m_showRecordSheet = false;
    std::optional<QUuid> m_openNoteID;
    std::optional<QUuid> m_noteSelection;
    bool m_showAddSheet = false;
    bool m_showLiveMeeting = false;
    int m_settingsPage = 0;
    std::optional<double> m_dragStartWidth;
};

} // namespace ombrin
