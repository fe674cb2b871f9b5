/*
 * Holds the table of languages and the user's selection from it, which is read from the
 * preferences on construction and written back by save() alone. Changes in between stay in memory.
 */
#include "meetings/meeting_languages.h"

#include "platform/preferences.h"

namespace ombrin {

const QList<MeetingLanguageOption> &MeetingLanguageOption::all()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<MeetingLanguageOption> table = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("yue"), QStringLiteral("廣東話")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("id"), QStringLiteral("Indonesia")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
    };
    return table;
}

MeetingLanguagesChoice::MeetingLanguagesChoice()
{
    const QStringList stored =
        Preferences::standard().stringList(QLatin1String(preferenceKey)).value_or(QStringList());
    // Stored codes are taken as they are, even ones the table lacks.
    m_selected = QSet<QString>(stored.begin(), stored.end());
}

void MeetingLanguagesChoice::toggle(const QString &code)
{
    // remove() tells whether the code was there, so one call both tests and deselects.
    if (!m_selected.remove(code))
        m_selected.insert(code);
}

QStringList MeetingLanguagesChoice::save() const
{
    QStringList codes;
    // A QSet has no dependable order, so the table is walked instead: choosing "ja" and then "en"
    // saves "en", "ja".
    for (const MeetingLanguageOption &option : MeetingLanguageOption::all()) {
        if (m_selected.contains(option.code))
            codes << option.code;
    }
    Preferences::standard().setStringList(QLatin1String(preferenceKey), codes);
    return codes;
}

} // namespace ombrin
