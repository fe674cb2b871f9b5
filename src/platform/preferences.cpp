#include "platform/preferences.h"

#include "platform/paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ombrin {

namespace {

QMutex sharedMutex;
std::unique_ptr<Preferences> sharedStandard;
std::map<QString, std::unique_ptr<Preferences>> sharedSuites;

QMutex setAsideMutex;
QStringList setAsideFiles;

// size is -1 when there is no file, -2 when it could not be looked at.
struct FileStamp
{
    qint64 size = -1;
    qint64 inode = 0;
    qint64 mtimeNs = 0;
};

FileStamp stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? -1 : -2};
    return {static_cast<qint64>(st.st_size), static_cast<qint64>(st.st_ino),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

const char *kindName(PreferenceValue::Kind kind)
{
    switch (kind) {
    case PreferenceValue::Kind::Bool: return "bool";
    case PreferenceValue::Kind::Integer: return "integer";
    case PreferenceValue::Kind::Double: return "double";
    case PreferenceValue::Kind::Text: return "text";
    case PreferenceValue::Kind::TextList: return "textList";
    case PreferenceValue::Kind::Dictionary: return "dictionary";
    case PreferenceValue::Kind::Data: return "data";
    case PreferenceValue::Kind::Absent: break;
    }
    return "absent";
}

QJsonObject encode(const PreferenceValue &v)
{
    QJsonObject o;
    o.insert(QStringLiteral("type"), QLatin1String(kindName(v.kind)));
    QJsonValue payload;
    switch (v.kind) {
    case PreferenceValue::Kind::Bool: payload = std::get<bool>(v.value); break;
    // Integers travel as decimal text: JSON numbers are doubles and would lose digits past 2^53.
    case PreferenceValue::Kind::Integer: payload = QString::number(std::get<qint64>(v.value)); break;
    case PreferenceValue::Kind::Double: {
        const double d = std::get<double>(v.value);
        payload = std::isfinite(d) ? QJsonValue(d) : QJsonValue(QString::number(d));
        break;
    }
    case PreferenceValue::Kind::Text: payload = std::get<QString>(v.value); break;
    case PreferenceValue::Kind::TextList: payload = QJsonArray::fromStringList(std::get<QStringList>(v.value)); break;
    case PreferenceValue::Kind::Dictionary: payload = QJsonObject::fromVariantMap(std::get<QVariantMap>(v.value)); break;
    case PreferenceValue::Kind::Data:
        payload = QString::fromLatin1(std::get<QByteArray>(v.value).toBase64());
        break;
    case PreferenceValue::Kind::Absent: break;
    }
    o.insert(QStringLiteral("value"), payload);
    return o;
}

PreferenceValue decode(const QJsonObject &o)
{
    const QString type = o.value(QStringLiteral("type")).toString();
    const QJsonValue v = o.value(QStringLiteral("value"));
    if (type == QLatin1String("bool") && v.isBool())
        return PreferenceValue::fromBool(v.toBool());
    if (type == QLatin1String("integer") && v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? PreferenceValue::fromInteger(n) : PreferenceValue{};
    }
    if (type == QLatin1String("double")) {
        if (v.isDouble())
            return PreferenceValue::fromDouble(v.toDouble());
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok ? PreferenceValue::fromDouble(d) : PreferenceValue{};
    }
    if (type == QLatin1String("text") && v.isString())
        return PreferenceValue::fromText(v.toString());
    if (type == QLatin1String("textList") && v.isArray()) {
        QStringList list;
        for (const QJsonValue &item : v.toArray())
            list.append(item.toString());
        return PreferenceValue::fromTextList(list);
    }
    if (type == QLatin1String("dictionary") && v.isObject())
        return PreferenceValue::fromDictionary(v.toObject().toVariantMap());
    if (type == QLatin1String("data") && v.isString())
        return PreferenceValue::fromData(QByteArray::fromBase64(v.toString().toLatin1()));
    return {};
}

bool canLiveInSideFile(const PreferenceValue &v)
{
    switch (v.kind) {
    case PreferenceValue::Kind::Text:
    case PreferenceValue::Kind::TextList:
    case PreferenceValue::Kind::Dictionary:
    case PreferenceValue::Kind::Data: return true;
    default: return false;
    }
}

// A side file holds data as they are, text as UTF-8, lists and dictionaries as JSON.
QByteArray sideFileBytes(const PreferenceValue &v)
{
    switch (v.kind) {
    case PreferenceValue::Kind::Data: return std::get<QByteArray>(v.value);
    case PreferenceValue::Kind::Text: return std::get<QString>(v.value).toUtf8();
    case PreferenceValue::Kind::TextList:
        return QJsonDocument(QJsonArray::fromStringList(std::get<QStringList>(v.value))).toJson(QJsonDocument::Compact);
    case PreferenceValue::Kind::Dictionary:
        return QJsonDocument(QJsonObject::fromVariantMap(std::get<QVariantMap>(v.value))).toJson(QJsonDocument::Compact);
    default: return {};
    }
}

// The payload of a side file's bytes, as the main file would hold it.
QJsonValue sidePayload(const QString &type, const QByteArray &bytes)
{
    if (type == QLatin1String("data"))
        return QString::fromLatin1(bytes.toBase64());
    if (type == QLatin1String("text"))
        return QString::fromUtf8(bytes);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    return doc.isArray() ? QJsonValue(doc.array()) : doc.isObject() ? QJsonValue(doc.object()) : QJsonValue();
}

// The bytes a value takes, as far as deciding whether it is large goes.
qsizetype sizeOf(const PreferenceValue &v)
{
    switch (v.kind) {
    case PreferenceValue::Kind::Data: return std::get<QByteArray>(v.value).size();
    case PreferenceValue::Kind::Text: return std::get<QString>(v.value).size() * 2;
    case PreferenceValue::Kind::TextList:
    case PreferenceValue::Kind::Dictionary: return sideFileBytes(v).size();
    default: return 0;
    }
}

bool isLarge(const PreferenceValue &v)
{
    return sizeOf(v) >= Preferences::largeValueBytes;
}

QJsonObject sideFileEntry(const PreferenceValue &v, const QString &name)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("type"), QLatin1String(kindName(v.kind)));
    entry.insert(QStringLiteral("inSideFile"), true);
    entry.insert(QStringLiteral("sideFile"), name);
    return entry;
}

// A side file's name as a main file records it: a bare name in the side folder, nothing that leads out of it.
bool isSideFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

// Makes the names just written survive a power cut before the main file that names them does.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Reads up to limit bytes, in pieces: QIODevice::read(limit) would take a buffer of the whole limit
// for every file, however small.
QByteArray readAtMost(QFile &file, qint64 limit)
{
    constexpr qint64 piece = 1024 * 1024;
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray more = file.read(std::min(piece, limit - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}

QByteArray mainFileBytes(const QJsonObject &root)
{
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

Preferences::Batch::Batch(Preferences &preferences)
    : m_preferences(preferences)
{
    QMutexLocker lock(&m_preferences.m_mutex);
    ++m_preferences.m_batchDepth;
}

Preferences::Batch::~Batch()
{
    QMutexLocker lock(&m_preferences.m_mutex);
    if (--m_preferences.m_batchDepth == 0 && m_preferences.m_writeHeldBack) {
        m_preferences.m_writeHeldBack = false;
        m_preferences.writeLocked();
    }
}

// Side files sit in a folder beside the main file.
QString Preferences::sideFolder() const { return m_path + QStringLiteral(".values"); }

// Named by the key's hash (keys are any text).
QString Preferences::legacySideFileName(const QString &key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

Preferences::Preferences(const QString &filePath, QObject *parent)
    : Preferences(filePath, Access::ReadWrite, parent)
{
}

Preferences::Preferences(const QString &filePath, Access access, QObject *parent)
    : QObject(parent)
    , m_path(filePath)
    , m_access(access)
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
}

Preferences::~Preferences() = default;

Preferences &Preferences::standard()
{
    QMutexLocker lock(&sharedMutex);
    if (!sharedStandard)
        sharedStandard = std::make_unique<Preferences>(standardFilePath());
    return *sharedStandard;
}

QString Preferences::standardFilePath() { return Paths::configDir() + QStringLiteral("/preferences.json"); }

Preferences &Preferences::suite(const QString &name)
{
    QMutexLocker lock(&sharedMutex);
    auto &slot = sharedSuites[name];
    if (!slot) {
        const QString dir = name == QLatin1String(appGroupSuite) ? Paths::appGroupDir() : Paths::configDir();
        slot = std::make_unique<Preferences>(dir + QLatin1Char('/') + name + QStringLiteral(".preferences.json"));
    }
    return *slot;
}

QStringList Preferences::takeFilesSetAside()
{
    QMutexLocker lock(&setAsideMutex);
    return std::exchange(setAsideFiles, {});
}

void Preferences::resetShared()
{
    {
        QMutexLocker asideLock(&setAsideMutex);
        setAsideFiles.clear();
    }
    QMutexLocker lock(&sharedMutex);
    // Worker threads (the analytics queue) may still hold a reference to the old objects, so they
    // are retired rather than destroyed. Only tests reset; each retired object costs a few hundred bytes.
    static std::vector<std::unique_ptr<Preferences>> retired;
    if (sharedStandard)
        retired.push_back(std::move(sharedStandard));
    for (auto &entry : sharedSuites)
        retired.push_back(std::move(entry.second));
    sharedSuites.clear();
}

void Preferences::loadLocked() const
{
    const FileStamp stamp = stampOf(m_path);
    m_loadedSize = stamp.size;
    m_loadedInode = stamp.inode;
    m_loadedMtimeNs = stamp.mtimeNs;
    if (stamp.size == -2)
        return keepUnreadLocked(QStringLiteral("it cannot be looked at"));
    if (stamp.size == -1) {
        m_unread = false;
        m_values.clear(); // no file yet
        m_sideFiles.clear();
        m_outdatedSideFiles.clear();
        return;
    }
    if (stamp.size > maximumFileBytes)
        return setAsideLocked(QStringLiteral("larger than %1 bytes").arg(maximumFileBytes));
    // Only bytes that were read and make no preferences show damage; an open or a read that fails
    // (no descriptor left, no permission, an I/O error) says nothing about the file.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return keepUnreadLocked(file.errorString());
    // Read no further than the cap, also when the file grew since it was measured.
    const QByteArray bytes = readAtMost(file, maximumFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return keepUnreadLocked(file.errorString());
    if (bytes.size() > maximumFileBytes)
        return setAsideLocked(QStringLiteral("larger than %1 bytes").arg(maximumFileBytes));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (!doc.isObject())
        return setAsideLocked(doc.isNull() ? error.errorString() : QStringLiteral("not an object"));
    QHash<QString, PreferenceValue> values;
    QHash<QString, QString> sideFiles;
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        QJsonObject entry = it.value().toObject();
        const bool inSideFile = entry.value(QStringLiteral("inSideFile")).toBool();
        QString sideName;
        if (inSideFile) {
            // A file of the previous version names no side file: its value is under the key's own name.
            const QJsonValue named = entry.value(QStringLiteral("sideFile"));
            sideName = named.isUndefined() ? legacySideFileName(it.key()) : named.toString();
            if (!isSideFileName(sideName)) {
                qWarning("Preferences: the value of %s in %s names no side file it may read; left out",
                         qPrintable(it.key()), qPrintable(m_path));
                continue;
            }
            QFile side(sideFolder() + QLatin1Char('/') + sideName);
            if (!side.open(QIODevice::ReadOnly)) {
                // One that is there but cannot be opened now would drop its value from the next write.
                if (side.exists())
                    return keepUnreadLocked(side.errorString());
                continue;
            }
            const QByteArray bytes = readAtMost(side, maximumSideFileBytes + 1);
            if (side.error() != QFileDevice::NoError)
                return keepUnreadLocked(side.errorString());
            if (bytes.size() > maximumSideFileBytes) {
                // Not read, and never removed: its file stays where it is.
                qWarning("Preferences: the value of %s in %s is larger than %lld bytes; left unread",
                         qPrintable(it.key()), qPrintable(m_path), maximumSideFileBytes);
                continue;
            }
            entry.insert(QStringLiteral("value"), sidePayload(entry.value(QStringLiteral("type")).toString(), bytes));
        }
        const PreferenceValue v = decode(entry);
        if (v.isAbsent())
            continue;
        values.insert(it.key(), v);
        if (inSideFile)
            sideFiles.insert(it.key(), sideName);
    }
    m_unread = false;
    m_values = values;
    m_sideFiles = sideFiles;
    m_outdatedSideFiles.clear();
}

void Preferences::keepUnreadLocked(const QString &why) const
{
    // The values stay as they were (empty at first) and nothing is written over the file until it
    // has been read: the next access tries again.
    if (!m_unread)
        qWarning("Preferences: %s could not be read (%s); it is left as it is", qPrintable(m_path), qPrintable(why));
    m_unread = true;
}

void Preferences::setAsideLocked(const QString &why) const
{
    // Read, and found damaged: the domain starts empty.
    m_unread = false;
    m_values.clear();
    m_sideFiles.clear();
    m_outdatedSideFiles.clear();
    if (m_access == Access::ReadOnly) {
        qWarning("Preferences: %s cannot be read (%s); reading it as empty", qPrintable(m_path), qPrintable(why));
        return;
    }
    const QString aside = Paths::unreadableAsideName(m_path);
    if (QFile::rename(m_path, aside)) {
        qWarning("Preferences: %s cannot be read (%s); kept as %s, starting empty", qPrintable(m_path), qPrintable(why),
                 qPrintable(aside));
        {
            QMutexLocker lock(&setAsideMutex);
            setAsideFiles.append(aside);
        }
        const FileStamp stamp = stampOf(m_path);
        m_loadedSize = stamp.size;
        m_loadedInode = stamp.inode;
        m_loadedMtimeNs = stamp.mtimeNs;
    } else {
        qWarning("Preferences: %s cannot be read (%s) nor be moved aside; starting empty", qPrintable(m_path),
                 qPrintable(why));
    }
}

void Preferences::refreshIfChangedLocked() const
{
    // Changes held back by a batch are newer than anything on disk.
    if (m_writeHeldBack)
        return;
    const FileStamp stamp = stampOf(m_path);
    if (m_unread || stamp.size != m_loadedSize || stamp.inode != m_loadedInode || stamp.mtimeNs != m_loadedMtimeNs)
        loadLocked();
}

bool Preferences::writeLocked()
{
    ++m_writeCount;
    if (m_unread) {
        // What the person had may be in it: never replaced unread.
        qWarning("Preferences: %s was not written: it could not be read", qPrintable(m_path));
        m_lastWriteOk = false;
        return false;
    }
    // Large values live in side files; when the small ones still add up past what a read takes, the
    // largest of them join them, so the file written is never one the next read refuses.
    QSet<QString> inSideFiles;
    QJsonObject root;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (isLarge(it.value()))
            inSideFiles.insert(it.key());
        else
            root.insert(it.key(), encode(it.value()));
    }
    // Side entries are all alike in size whatever their names, so the main file is measured with them in.
    const auto withSideEntries = [&](QJsonObject main, const QHash<QString, QString> &names) {
        for (const QString &key : std::as_const(inSideFiles))
            main.insert(key, sideFileEntry(m_values.value(key), names.value(key, legacySideFileName(key))));
        return main;
    };
    QByteArray bytes = mainFileBytes(withSideEntries(root, {}));
    if (bytes.size() > maximumFileBytes) {
        std::vector<std::pair<qsizetype, QString>> inlineSizes;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            if (!inSideFiles.contains(it.key()) && canLiveInSideFile(it.value()))
                inlineSizes.emplace_back(mainFileBytes(QJsonObject{{it.key(), encode(it.value())}}).size(), it.key());
        }
        std::sort(inlineSizes.begin(), inlineSizes.end(), std::greater<>());
        qint64 excess = bytes.size() - maximumFileBytes;
        for (const auto &[size, key] : inlineSizes) {
            if (excess <= 0)
                break;
            root.remove(key);
            inSideFiles.insert(key);
            excess -= size;
        }
        bytes = mainFileBytes(withSideEntries(root, {}));
    }
    bool ok = bytes.size() <= maximumFileBytes;
    if (!ok)
        qWarning("Preferences: %s would be larger than %lld bytes; not written", qPrintable(m_path), maximumFileBytes);
    // Side files are written first, each changed value under a new name, so the main file never names
    // a missing one and replacing it is the one moment the whole write takes effect: until then the
    // main file on disk names the side files of the values it was written with.
    QHash<QString, QString> names;
    QStringList written;
    ok = ok && writeSideFilesLocked(inSideFiles, names, written);
    ok = ok && Paths::writePrivateFile(m_path, mainFileBytes(withSideEntries(root, names)));
    if (ok) {
        m_sideFiles = names;
        m_outdatedSideFiles.clear();
        removeUnnamedSideFilesLocked();
    } else {
        for (const QString &name : std::as_const(written))
            QFile::remove(sideFolder() + QLatin1Char('/') + name);
        qWarning("Preferences: could not write %s", qPrintable(m_path));
    }
    m_lastWriteOk = ok;
    const FileStamp stamp = stampOf(m_path);
    m_loadedSize = stamp.size;
    m_loadedInode = stamp.inode;
    m_loadedMtimeNs = stamp.mtimeNs;
    return ok;
}

bool Preferences::writeSideFilesLocked(const QSet<QString> &keys, QHash<QString, QString> &names,
                                       QStringList &written) const
{
    if (keys.isEmpty())
        return true;
    Paths::makePrivateDir(sideFolder());
    for (const QString &key : keys) {
        const auto current = m_sideFiles.constFind(key);
        if (current != m_sideFiles.cend() && !m_outdatedSideFiles.contains(key)) {
            names.insert(key, *current);
            continue;
        }
        // The key's hash keeps a person's look into the folder readable; the random part makes the name new.
        const QString name = legacySideFileName(key).left(16) + QLatin1Char('-')
            + QString::number(QRandomGenerator::global()->generate64(), 16);
        if (!Paths::writePrivateFile(sideFolder() + QLatin1Char('/') + name, sideFileBytes(m_values.value(key))))
            return false;
        written.append(name);
        names.insert(key, name);
    }
    if (!written.isEmpty())
        syncFolder(sideFolder());
    return true;
}

void Preferences::removeUnnamedSideFilesLocked() const
{
    // What a write that failed or was cut short left, and the files of values since changed or removed.
    QSet<QString> named;
    for (const QString &name : std::as_const(m_sideFiles))
        named.insert(name);
    const QDir folder(sideFolder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!named.contains(name))
            QFile::remove(folder.filePath(name));
    }
}

PreferenceValue Preferences::value(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    refreshIfChangedLocked();
    return m_values.value(key);
}

bool Preferences::contains(const QString &key) const { return !value(key).isAbsent(); }

QStringList Preferences::keys() const
{
    QMutexLocker lock(&m_mutex);
    refreshIfChangedLocked();
    return m_values.keys();
}

template<typename T>
static std::optional<T> typed(const PreferenceValue &v, PreferenceValue::Kind kind)
{
    if (v.kind != kind)
        return std::nullopt;
    return std::get<T>(v.value);
}

std::optional<bool> Preferences::boolValue(const QString &key) const
{
    return typed<bool>(value(key), PreferenceValue::Kind::Bool);
}
std::optional<qint64> Preferences::integerValue(const QString &key) const
{
    return typed<qint64>(value(key), PreferenceValue::Kind::Integer);
}
std::optional<double> Preferences::doubleValue(const QString &key) const
{
    return typed<double>(value(key), PreferenceValue::Kind::Double);
}
std::optional<QString> Preferences::string(const QString &key) const
{
    return typed<QString>(value(key), PreferenceValue::Kind::Text);
}
std::optional<QStringList> Preferences::stringList(const QString &key) const
{
    return typed<QStringList>(value(key), PreferenceValue::Kind::TextList);
}
std::optional<QVariantMap> Preferences::dictionary(const QString &key) const
{
    return typed<QVariantMap>(value(key), PreferenceValue::Kind::Dictionary);
}
std::optional<QByteArray> Preferences::data(const QString &key) const
{
    return typed<QByteArray>(value(key), PreferenceValue::Kind::Data);
}

bool Preferences::boolFor(const QString &key) const
{
    const PreferenceValue v = value(key);
    switch (v.kind) {
    case PreferenceValue::Kind::Bool: return std::get<bool>(v.value);
    case PreferenceValue::Kind::Integer: return std::get<qint64>(v.value) != 0;
    case PreferenceValue::Kind::Double: return std::get<double>(v.value) != 0.0;
    case PreferenceValue::Kind::Text: {
        const QString s = std::get<QString>(v.value).trimmed().toLower();
        return s == QLatin1String("true") || s == QLatin1String("yes") || s.toLongLong() != 0;
    }
    default: return false;
    }
}

qint64 Preferences::integerFor(const QString &key) const
{
    const PreferenceValue v = value(key);
    switch (v.kind) {
    case PreferenceValue::Kind::Bool: return std::get<bool>(v.value) ? 1 : 0;
    case PreferenceValue::Kind::Integer: return std::get<qint64>(v.value);
    case PreferenceValue::Kind::Double: {
        const double d = std::get<double>(v.value);
        // Out of range or not a number: no integer.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return 0;
        return static_cast<qint64>(d);
    }
    case PreferenceValue::Kind::Text: return std::get<QString>(v.value).trimmed().toLongLong();
    default: return 0;
    }
}

double Preferences::doubleFor(const QString &key) const
{
    const PreferenceValue v = value(key);
    switch (v.kind) {
    case PreferenceValue::Kind::Bool: return std::get<bool>(v.value) ? 1.0 : 0.0;
    case PreferenceValue::Kind::Integer: return static_cast<double>(std::get<qint64>(v.value));
    case PreferenceValue::Kind::Double: return std::get<double>(v.value);
    case PreferenceValue::Kind::Text: return std::get<QString>(v.value).trimmed().toDouble();
    default: return 0.0;
    }
}

void Preferences::setValue(const QString &key, const PreferenceValue &v)
{
    {
        QMutexLocker lock(&m_mutex);
        refreshIfChangedLocked();
        if (v.isAbsent()) {
            if (!m_values.contains(key))
                return;
            m_values.remove(key);
        } else {
            if (isLarge(v) && sideFileBytes(v).size() > maximumSideFileBytes) {
                // Its side file would be one the next read leaves unread.
                qWarning("Preferences: the value of %s is larger than %lld bytes; not kept", qPrintable(key),
                         maximumSideFileBytes);
                m_lastWriteOk = false;
                return;
            }
            // A value set again as it is changes nothing on disk: no write (each one syncs the
            // file), unless the last write failed and this one may put it right.
            const auto found = m_values.constFind(key);
            if (found != m_values.cend() && *found == v && m_lastWriteOk)
                return;
            m_values.insert(key, v);
        }
        m_outdatedSideFiles.insert(key);
        changedLocked();
    }
    Q_EMIT changed(key);
}

void Preferences::remove(const QString &key) { setValue(key, PreferenceValue{}); }

void Preferences::removeAll()
{
    QStringList removed;
    {
        QMutexLocker lock(&m_mutex);
        refreshIfChangedLocked();
        removed = m_values.keys();
        m_values.clear();
        changedLocked();
    }
    for (const QString &key : removed)
        Q_EMIT changed(key);
}

void Preferences::reload()
{
    QStringList differing;
    {
        QMutexLocker lock(&m_mutex);
        const auto before = m_values;
        loadLocked();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (m_values.value(it.key()) != it.value())
                differing.append(it.key());
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            if (!before.contains(it.key()))
                differing.append(it.key());
    }
    for (const QString &key : differing)
        Q_EMIT changed(key);
}

void Preferences::changedLocked()
{
    if (m_batchDepth > 0)
        m_writeHeldBack = true;
    else
        writeLocked();
}

quint64 Preferences::writeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_writeCount;
}

bool Preferences::lastWriteSucceeded() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastWriteOk;
}

} // namespace ombrin
