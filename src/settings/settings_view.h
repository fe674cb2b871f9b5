#pragma once

#include "ui/screen.h"

#include <QPointer>

class QAbstractButton;
class QLabel;
class QStackedWidget;

namespace ombrin {

class GroupedList;
class LanguageManager;
class ListRow;
class ListSection;
class NotesViewModel;
class PresentedOverlay;
class SettingsActions;
class ThemeManager;

// The settings screen in the window's content pane, with its own navigation: its rows push the
// theme, language, recording and help pages inside the pane, and a page's back button returns.
// Rows are built from what is stored each time the list is drawn.
class SettingsView : public Screen
{
    Q_OBJECT
public:
    enum class Page { None, Theme, AppLanguage, Language, SummaryLanguage, Recording, HelpCenter };

    SettingsView(NotesViewModel &notes, ThemeManager &themes, LanguageManager &languages, QWidget *parent = nullptr);
    ~SettingsView() override;

    // The address the share row copies and the text of its confirmation.
    static QString shareText();

    SettingsActions &actions() const { return *m_actions; }

    // Pushes a page (replacing any pushed page) or returns to the list.
    void openPage(Page page);
    void popPage();
    Page currentPage() const { return m_page; }
    QWidget *currentPageWidget() const;

    // The list's parts, by name: shareRow, rateRow, themeRow, appLanguageRow, languageRow,
    // summaryLanguageRow, meetingLanguagesRow, syncSwitchRow, syncStatusRow, recordingRow, storageRow,
    // feedbackRow, bugReportRow, helpRow, deleteRow (null when not shown).
    ListRow *row(const QString &name) const;
    QAbstractButton *accountCard() const { return m_card; }
    QLabel *versionLabel() const { return m_version; }
    // The sheet or cover this screen presented last, while it is up.
    PresentedOverlay *presented() const;
    // Draws the list again from what is stored now.
    void rebuild();

Q_SIGNALS:
    void pageChanged(Page page);

protected:
    void applyAccent() override;

private:
    void scheduleRebuild();
    void buildList();
    void addSyncBlock(ListSection *section);
    void cardTapped();
    void confirmSignOut();
    void presentSignIn();
    void confirmDelete();
    void deleteStateChanged();
    void presentForm(bool bugReport);
    void presentMeetingLanguages();
    void shareApp();
    void rate();
    QColor accent() const;

    NotesViewModel &m_notes;
    ThemeManager &m_themes;
    LanguageManager &m_languages;
    SettingsActions *m_actions;
    QStackedWidget *m_stack;
    QWidget *m_root;
    GroupedList *m_list = nullptr;
    QAbstractButton *m_card = nullptr;
    QLabel *m_version = nullptr;
    QWidget *m_pushed = nullptr;
    Page m_page = Page::None;
    bool m_rebuildPending = false;
    QPointer<PresentedOverlay> m_presented;
    bool m_resultShown = false;
    bool m_failureShown = false;
};

} // namespace ombrin
