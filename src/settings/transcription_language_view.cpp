/*
 * Shows the languages that match the search text and marks the stored one. Each change of the text
 * replaces the whole section of rows, while the search field stays outside that section and
 * survives. A tap stores the untranslated name, after which the check marks are worked out again
 * from the preferences, so they show what was stored and not what was tapped.
 */
#include "settings/transcription_language_view.h"

#include "platform/preferences.h"
#include "settings/settings_kit.h"
#include "settings/settings_values.h"
#include "ui/app_accent.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// Flag and name side by side; the stretch gives the name all the width the flag leaves. The box is
// returned without a parent, for the caller to place.
QWidget *flagAndName(const QString &flag, const QString &name)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(plainLabel(flag, settingskit::rowFont(), SystemColors::label(), box));
    QLabel *title = plainLabel(name, settingskit::rowFont(), SystemColors::label(), box);
    title->setObjectName(QStringLiteral("title"));
    layout->addWidget(title, 1);
    return box;
}

} // namespace

TranscriptionLanguageView::TranscriptionLanguageView(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("transcriptionLanguage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_list = new GroupedList(this);
    GroupedList *list = m_list;
    m_search = new QLineEdit(list->widget());
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setPlaceholderText(localized("Search languages"));
    m_search->setClearButtonEnabled(true);
    m_search->setFont(AppFonts::system(17));
    m_search->setMinimumHeight(36);
    // A soft rounded field with the text inset, as the notes' search field; the stock frame put
    // the text against its edge.
    m_search->setFrame(false);
    m_search->setTextMargins(14, 0, 6, 0);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(128,128,128,31); border-radius: 10px; }"));
    list->addWidget(m_search);
    layout->addWidget(list);
    // Typed as is: no trimming.
    connect(m_search, &QLineEdit::textChanged, this, &TranscriptionLanguageView::rebuildRows);
    // No text change has been signalled yet, so the first rows are built by hand. The list and the
    // search field must both exist by now.
    rebuildRows();
}

// Starts from nothing at each call; at the first one m_section is null and deleting it does
// nothing.
void TranscriptionLanguageView::rebuildRows()
{
    // Rows are only rebuilt from the search field, never from a row's own click.
    delete m_section;
    // These pointed at rows of the section just deleted, so they must go before refreshChecks()
    // walks the list.
    m_rows.clear();
    m_section = m_list->addSection();
    // The text shown and the name stored are separate because "Auto-detect" is shown translated
    // but stored as is, which keeps the preference valid after a change of interface language.
    auto add = [this](const QString &flag, const QString &shown, const QString &name) {
        auto *row = new ChoiceRow(flagAndName(flag, shown), name, QStringLiteral("checkmark.circle.fill"), FontWeight::Regular);
        connect(row, &QAbstractButton::clicked, this, [this, name] {
            Preferences::standard().setString(QString::fromLatin1(settings::preferredLanguageKey), name);
            refreshChecks();
        });
        m_section->addRow(row);
        m_rows << row;
    };
    // Added outside the filter, so it stays first whatever is typed.
    add(QStringLiteral("\U0001F310"), localized(settings::autoDetect()), settings::autoDetect());
    for (const SupportedLanguage &language : settings::filterTranscriptionLanguages(m_search->text()))
        add(language.flag, language.name, language.name);
    refreshChecks();
}

// Reads the preference afresh, so a new choice must be stored before this is called.
void TranscriptionLanguageView::refreshChecks()
{
    markCurrent(m_rows, settings::preferredLanguage(), AppAccent::of(this));
}

// The marks take their accent as an argument, so marking again is enough to recolour them.
void TranscriptionLanguageView::applyAccent() { refreshChecks(); }

} // namespace ombrin
