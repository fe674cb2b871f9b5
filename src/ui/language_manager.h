#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

namespace ombrin {

// One choice of the interface language.
struct AppLanguage
{
    QString code;
    QString name;
    bool operator==(const AppLanguage &) const = default;
};

// The in-app language override: the chosen code ("" follows the system), stored in the standard preferences,
// and the string tables every screen looks its literal texts up in. English texts are the keys; a text with no
// entry in the chosen table shows as its key.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY changed)
public:
    static LanguageManager &shared();
    // Tests start from a fresh manager that reads the preferences again.
    static void resetShared();

    static const QList<AppLanguage> &available();

    QString code() const { return m_code; }
    QLocale locale() const;
    std::optional<AppLanguage> currentLanguage() const;
    void setLanguage(const QString &code);
    // Points the lookup at the table of the current code again (at start-up, before any screen exists).
    void applyBundleOverride();

    // The text for an English key in the chosen language (or the system's when none is chosen).
    QString lookup(const QString &key) const;
    // Where the lookup found its table, for tests: the table's code or "" when none applies.
    QString activeTableCode() const { return m_tableCode; }

Q_SIGNALS:
    // Sent after every setLanguage: observers rebuild their texts.
    void changed();

private:
    LanguageManager();
    void loadTable(const QString &code);

    QString m_code;
    QString m_tableCode;
    QHash<QString, QString> m_table;
};

// The shown text for an English literal of a screen.
QString localized(const char *english);
QString localized(const QString &english);

} // namespace ombrin
