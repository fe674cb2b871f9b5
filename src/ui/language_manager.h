#pragma once

#include "platform/interface_language.h"
#include "platform/shown_text.h" // shownMessage, for the messages the screens show

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>
#include <optional>

namespace ombrin {

// The in-app language override: the chosen code ("" follows the system), stored in the standard preferences,
// and the translations every screen looks its literal texts up in. The English texts are the message ids of
// Qt's translation files (translations/ombrin_<code>.ts, compiled into the program); a text with no finished
// translation in the chosen language shows as its English id.
//
// lupdate finds the ids: it reads localized("...") as qtTrId("...") (see translations/update.sh), and a
// literal defined elsewhere and handed to localized() later is marked where it is written with
// QT_TRID_NOOP("...") (or QT_TRID_N_NOOP for a text that counts). Only literals are found: write
// `cond ? localized("A") : localized("B")`, never `localized(cond ? "A" : "B")`.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY changed)
public:
    static LanguageManager &shared();
    // Tests start from a fresh manager that reads the preferences again.
    static void resetShared();

    static const QList<AppLanguage> &available();
    // The code of available() for one of the system's interface languages ("de-AT" is "de", "zh-TW" is
    // "zh-Hant", "pt" is "pt-BR"), or "" when the program has no such language.
    static QString codeForSystemLanguage(const QString &name);

    QString code() const { return m_code; }
    QLocale locale() const;
    std::optional<AppLanguage> currentLanguage() const;
    void setLanguage(const QString &code);
    // Points the lookup at the table of the current code again (at start-up, before any screen exists).
    void applyBundleOverride();

    // The text for an English key in the chosen language (or the system's when none is chosen).
    QString lookup(const QString &key) const;
    // A text that counts: the plural form for `count` in the chosen language, its %n replaced by the number.
    QString lookup(const QString &key, int count) const;
    // Where the lookup found its translations, for tests: their code or "" when none applies.
    QString activeTableCode() const { return m_tableCode; }

Q_SIGNALS:
    // Sent after every setLanguage: observers rebuild their texts.
    void changed();

private:
    LanguageManager();
    void loadTable(const QString &code);

    QString m_code;
    QString m_tableCode;
    std::unique_ptr<QTranslator> m_translator;
};

// The shown text for an English literal of a screen.
QString localized(const char *english);
QString localized(const QString &english);
// The shown text for an English literal that counts ("%n notes"): English itself has its "%n note" form.
QString localized(const char *english, int count);

} // namespace ombrin
