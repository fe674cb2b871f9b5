/*
 * Builds a list of choice rows, one for the system's language and one for each available language,
 * and keeps the checkmark on the current one. A click does not touch the rows: it queues a call to
 * the language manager, whose change signal leads back to refreshing the checks. Theme and accent
 * changes take the same refresh, since the check is drawn in the accent.
 */
#include "settings/app_language_view.h"

#include "settings/settings_kit.h"
#include "ui/language_manager.h"
#include "ui/theme_manager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace ombrin {

AppLanguageView::AppLanguageView(ThemeManager &themes, LanguageManager &languages, QWidget *parent)
    : Screen(parent), m_themes(themes), m_languages(languages)
{
    setObjectName(QStringLiteral("appLanguage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new GroupedList(this);
    layout->addWidget(list);

    auto add = [this](ListSection *section, const QString &title, const QString &subtitle, const QString &code) {
        auto *row = new ChoiceRow(titleAndCaption(title, subtitle, nullptr, AppFonts::system(17)), code,
                                  QStringLiteral("checkmark"), FontWeight::Semibold);
        // An empty code stands for the system's language, so that row needs a name of its own.
        row->setObjectName(code.isEmpty() ? QStringLiteral("system") : code);
        // The queued call can run after this page is gone, so it captures no this, only a guarded
        // pointer to the manager and the code by value.
        QPointer<LanguageManager> languages(&m_languages);
        connect(row, &QAbstractButton::clicked, this, [languages, code] {
            // The window rebuilds every screen for a new language, this page included: switch
            // once the click has finished with the row.
            QMetaObject::invokeMethod(
                qApp,
                [languages, code] {
                    if (languages)
                        choose(*languages, code);
                },
                Qt::QueuedConnection);
        });
        section->addRow(row);
        m_rows << row;
    };
    ListSection *system = list->addSection();
    add(system, localized("System"), localized("Follow the system's language"), QString());
    ListSection *languagesSection = list->addSection(
        localized("Languages"),
        localized("Choose the language Ombrin's screens appear in. This is separate from your system's language and from "
                  "the transcription language."));
    for (const AppLanguage &language : LanguageManager::available())
        add(languagesSection, language.name, QString(), language.code);
    connect(&m_languages, &LanguageManager::changed, this, &AppLanguageView::refreshChecks);
    connect(&m_themes, &ThemeManager::changed, this, &AppLanguageView::refreshChecks);
    refreshChecks();
}

void AppLanguageView::choose(LanguageManager &languages, const QString &code)
{
    // Choosing the current language again stops here and so causes no rebuild of the screens.
    if (languages.code() == code)
        return;
    languages.setLanguage(code);
}

void AppLanguageView::refreshChecks()
{
    markCurrent(m_rows, m_languages.code(), m_themes.accent());
}

void AppLanguageView::applyAccent() { refreshChecks(); }

} // namespace ombrin
