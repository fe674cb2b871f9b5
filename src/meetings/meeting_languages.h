#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ombrin {

// One language a live meeting can be told to expect: its code and its name in that language.
struct MeetingLanguageOption
{
    QString code;
    QString name;

    // The 16 choices, in display and stored order.
    static const QList<MeetingLanguageOption> &all();
};

// The choice of the meeting-languages sheet: the stored codes while the sheet is open, saved in
// table order under the standard preference "meeting_languages" (an empty list is Automatic).
class MeetingLanguagesChoice
{
public:
    static constexpr const char *preferenceKey = "meeting_languages";

    // Reads the stored list (empty when absent or not a list of texts).
    MeetingLanguagesChoice();

    const QSet<QString> &selected() const { return m_selected; }
    bool isAutomatic() const { return m_selected.isEmpty(); }
    bool isSelected(const QString &code) const { return m_selected.contains(code); }

    void chooseAutomatic() { m_selected.clear(); }
    void toggle(const QString &code);
    // Stores the chosen table codes in table order and returns them (codes unknown to the table
    // are dropped here).
    QStringList save() const;

private:
    QSet<QString> m_selected;
};

} // namespace ombrin
