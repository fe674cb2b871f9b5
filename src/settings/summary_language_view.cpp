/*
 * Shows one row for each summary language and stores the raw value of the row that is clicked. The
 * checkmark is not kept as separate state: refreshChecks reads the stored value again after a
 * click and whenever the accent changes.
 */
#include "settings/summary_language_view.h"

#include "backend/summary_options.h"
#include "platform/preferences.h"
#include "settings/settings_kit.h"
#include "settings/settings_values.h"
#include "ui/app_accent.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ombrin {

SummaryLanguageView::SummaryLanguageView(QWidget *parent) : Screen(parent)
{
    setObjectName(QStringLiteral("summaryLanguage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new GroupedList(this);
    layout->addWidget(list);
    ListSection *section = list->addSection(
        QString(), localized("The language your AI summaries are written in. \u201cMatch recording\u201d uses whatever "
                             "language was spoken or imported \u2014 pick a specific language to always get summaries in it."));
    for (SummaryLanguage language : allCases<SummaryLanguage>()) {
        const QString raw = toString(language);
        // Made without a parent, since the row built from it below takes it in.
        QLabel *title = plainLabel(localized(displayName(language)), settingskit::rowFont(), SystemColors::label(), nullptr);
        title->setObjectName(QStringLiteral("title"));
        auto *row = new ChoiceRow(title, raw, QStringLiteral("checkmark.circle.fill"), FontWeight::Regular);
        // Stores first and refreshes second, because refreshChecks marks the row by the stored
        // value; in the other order the check would stay on the old row.
        connect(row, &QAbstractButton::clicked, this, [this, raw] {
            Preferences::standard().setString(QString::fromLatin1(settings::summaryLanguageKey), raw);
            refreshChecks();
        });
        section->addRow(row);
        m_rows << row;
    }
    refreshChecks();
}

void SummaryLanguageView::refreshChecks()
{
    // Compares the rows with the stored raw value, not the translated name.
    markCurrent(m_rows, settings::summaryLanguageRaw(), AppAccent::of(this));
}

void SummaryLanguageView::applyAccent() { refreshChecks(); }

} // namespace ombrin
