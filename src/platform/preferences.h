#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <variant>

namespace ombrin {

// One stored preference value. The kinds are kept apart so that "holds a text", "holds true"
// and "an integer, 0 when absent" can be answered exactly.
struct PreferenceValue
{
    enum class Kind { Absent, Bool, Integer, Double, Text, TextList, Dictionary, Data };

    Kind kind = Kind::Absent;
    std::variant<std::monostate, bool, qint64, double, QString, QStringList, QVariantMap, QByteArray> value;

    static PreferenceValue fromBool(bool v) { return {Kind::Bool, v}; }
    static PreferenceValue fromInteger(qint64 v) { return {Kind::Integer, v}; }
    static PreferenceValue fromDouble(double v) { return {Kind::Double, v}; }
    static PreferenceValue fromText(const QString &v) { return {Kind::Text, v}; }
    static PreferenceValue fromTextList(const QStringList &v) { return {Kind::TextList, v}; }
    static PreferenceValue fromDictionary(const QVariantMap &v) { return {Kind::Dictionary, v}; }
    static PreferenceValue fromData(const QByteArray &v) { return {Kind::Data, v}; }

    bool isAbsent() const { return kind == Kind::Absent; }
    bool operator==(const PreferenceValue &) const = default;
};

// A preference domain stored as one JSON file, written atomically with mode 0600. Values of
// largeValueBytes or more (old data blobs, long lists) live in a file of their own beside it, written
// when they change, so the small file rewritten on every change stays small. A changed value's side
// file gets a new name that the main file records, so replacing the main file is the one moment a
// write takes effect: a write that fails or is cut short leaves every value as it was. Side files
// that the main file does not name are removed by the next write. Nothing written is larger than a
// read takes: a value too large for its side file is not kept.
// Safe to call from any thread. Another process's writes are picked up on the next read.
class Preferences : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype largeValueBytes = 64 * 1024;

    // Holds back the file writes of changes made through one Preferences while it lives and writes
    // once at its end: for a burst of changes that belong together. Nests.
    class Batch
    {
    public:
        explicit Batch(Preferences &preferences);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Preferences &m_preferences;
    };

    // The most a preferences file may hold (large values live in side files), and a side file.
    static constexpr qint64 maximumFileBytes = 16 * 1024 * 1024;
    static constexpr qint64 maximumSideFileBytes = 256 * 1024 * 1024;

    // A reader of another program's preferences changes nothing on disk, not even an unreadable file.
    enum class Access { ReadWrite, ReadOnly };

    // A file that was read and holds no preferences (cut short, not JSON, too large) is moved aside
    // under Paths::unreadableAsideName and logged, and the domain starts empty: the next write must
    // not replace what the person had. A file that cannot be opened or read now is left where it
    // is, never written over, and read again at the next access.
    explicit Preferences(const QString &filePath, QObject *parent = nullptr);
    Preferences(const QString &filePath, Access access, QObject *parent = nullptr);
    ~Preferences() override;

    // The standard preferences ($XDG_CONFIG_HOME/Ombrin/preferences.json).
    static Preferences &standard();
    // Their file, for another program that only reads them.
    static QString standardFilePath();
    // A named suite in the app-group container (the widget reads "group.com.tessarine.app").
    static Preferences &suite(const QString &name);
    static constexpr const char *appGroupSuite = "group.com.tessarine.app";
    // Drops the shared instances so the next call re-reads from the current $OMBRIN_HOME (tests).
    static void resetShared();
    // The names under which this process has moved damaged preferences files aside since the last
    // call, for telling the person once.
    static QStringList takeFilesSetAside();

    QString filePath() const { return m_path; }

    PreferenceValue value(const QString &key) const;
    bool contains(const QString &key) const;

    // Typed readers. Each returns nothing (or the stated default) unless the stored kind matches.
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> integerValue(const QString &key) const;
    std::optional<double> doubleValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const;
    std::optional<QVariantMap> dictionary(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;

    // Convenience readers with the usual conversions of a preferences store:
    // bool: true for a true bool or a non-zero number, false when absent;
    // integer: whole numbers, doubles truncated, bools as 0/1, numeric text; 0 when absent;
    // double: numbers and numeric text; 0 when absent.
    bool boolFor(const QString &key) const;
    qint64 integerFor(const QString &key) const;
    double doubleFor(const QString &key) const;
    QString stringFor(const QString &key) const { return string(key).value_or(QString()); }

    // Setting the value a key already holds changes nothing: no write and no signal.
    void setValue(const QString &key, const PreferenceValue &value);
    void setBool(const QString &key, bool v) { setValue(key, PreferenceValue::fromBool(v)); }
    void setInteger(const QString &key, qint64 v) { setValue(key, PreferenceValue::fromInteger(v)); }
    void setDouble(const QString &key, double v) { setValue(key, PreferenceValue::fromDouble(v)); }
    void setString(const QString &key, const QString &v) { setValue(key, PreferenceValue::fromText(v)); }
    void setStringList(const QString &key, const QStringList &v) { setValue(key, PreferenceValue::fromTextList(v)); }
    void setDictionary(const QString &key, const QVariantMap &v) { setValue(key, PreferenceValue::fromDictionary(v)); }
    void setData(const QString &key, const QByteArray &v) { setValue(key, PreferenceValue::fromData(v)); }
    void remove(const QString &key);
    // Removes every key of this domain.
    void removeAll();
    QStringList keys() const;

    // Re-reads the file now (another process may have written it).
    void reload();
    // False after the last write failed (disk full, no permission); the values stay in memory.
    bool lastWriteSucceeded() const;
    // How many times this object has written its file.
    quint64 writeCount() const;

Q_SIGNALS:
    // Emitted after a key changed through this object, or after a reload found other values.
    void changed(const QString &key);

private:
    void refreshIfChangedLocked() const;
    void loadLocked() const;
    bool writeLocked();
    // Writes now, or at the end of the current batch.
    void changedLocked();
    QString sideFolder() const;
    // Where a file written before side files got names of their own keeps the value of key.
    static QString legacySideFileName(const QString &key);
    // Writes the side files of keys whose values changed under new names; the names of all in names.
    bool writeSideFilesLocked(const QSet<QString> &keys, QHash<QString, QString> &names,
                              QStringList &written) const;
    void removeUnnamedSideFilesLocked() const;
    void setAsideLocked(const QString &why) const;
    void keepUnreadLocked(const QString &why) const;

    QString m_path;
    Access m_access = Access::ReadWrite;
    mutable QMutex m_mutex;
    mutable QHash<QString, PreferenceValue> m_values;
    mutable qint64 m_loadedSize = -1;
    mutable qint64 m_loadedInode = 0;
    mutable qint64 m_loadedMtimeNs = 0;
    // The file is there but could not be read: nothing is written over it.
    mutable bool m_unread = false;
    bool m_lastWriteOk = true;
    int m_batchDepth = 0;
    bool m_writeHeldBack = false;
    quint64 m_writeCount = 0;
    // Key -> name of the side file that holds its current value, as the main file on disk names it.
    mutable QHash<QString, QString> m_sideFiles;
    mutable QSet<QString> m_outdatedSideFiles; // changed since their side files were written
};

} // namespace ombrin
