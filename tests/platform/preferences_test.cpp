#include "platform/preferences.h"

#include "support/other_user.h"
#include "support/peer_program.h"
#include "support/requirements.h"
#include "support/temp_home.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace ombrin;

namespace {

class PreferencesTest : public test::TempHomeTest
{
};

TEST_F(PreferencesTest, EveryKindRoundTripsThroughTheFile)
{
    const QVariantMap dict{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
    const QByteArray raw("\x00\x01\xff binary", 11);
    {
        Preferences &prefs = Preferences::standard();
        prefs.setBool(QStringLiteral("flag"), true);
        prefs.setInteger(QStringLiteral("big"), 9007199254740993LL); // past 2^53: must not round
        prefs.setDouble(QStringLiteral("ratio"), 0.25);
        prefs.setString(QStringLiteral("name"), QStringLiteral("Zoë"));
        prefs.setStringList(QStringLiteral("list"), {QStringLiteral("en"), QStringLiteral("de")});
        prefs.setDictionary(QStringLiteral("dict"), dict);
        prefs.setData(QStringLiteral("blob"), raw);
    }
    Preferences::resetShared();
    Preferences &prefs = Preferences::standard();
    EXPECT_EQ(prefs.boolValue(QStringLiteral("flag")), true);
    EXPECT_EQ(prefs.integerValue(QStringLiteral("big")), 9007199254740993LL);
    EXPECT_EQ(prefs.doubleValue(QStringLiteral("ratio")), 0.25);
    EXPECT_EQ(prefs.string(QStringLiteral("name")), QStringLiteral("Zoë"));
    EXPECT_EQ(prefs.stringList(QStringLiteral("list")), QStringList({QStringLiteral("en"), QStringLiteral("de")}));
    EXPECT_EQ(prefs.dictionary(QStringLiteral("dict"))->value(QStringLiteral("b")), QStringLiteral("x"));
    EXPECT_EQ(prefs.data(QStringLiteral("blob")), raw);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(prefs.filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PreferencesTest, KindsStayApartAndConvenienceReadersConvert)
{
    Preferences &prefs = Preferences::standard();
    prefs.setString(QStringLiteral("count"), QStringLiteral("12"));
    prefs.setDouble(QStringLiteral("seconds"), 3.9);
    prefs.setInteger(QStringLiteral("one"), 1);

    // A text is not an integer, and an integer is not a bool, to the exact readers.
    EXPECT_FALSE(prefs.integerValue(QStringLiteral("count")).has_value());
    EXPECT_FALSE(prefs.boolValue(QStringLiteral("one")).has_value());
    EXPECT_FALSE(prefs.string(QStringLiteral("missing")).has_value());

    struct Row { const char *key; qint64 integer; bool flag; };
    const Row rows[] = {{"count", 12, true}, {"seconds", 3, true}, {"one", 1, true}, {"missing", 0, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(prefs.integerFor(QString::fromLatin1(row.key)), row.integer);
        EXPECT_EQ(prefs.boolFor(QString::fromLatin1(row.key)), row.flag);
    }
    prefs.setDouble(QStringLiteral("huge"), 1e300);
    EXPECT_EQ(prefs.integerFor(QStringLiteral("huge")), 0);
}

TEST_F(PreferencesTest, ChangesAreSignalledAndRemoveAllEmptiesTheDomain)
{
    Preferences &prefs = Preferences::standard();
    QSignalSpy spy(&prefs, &Preferences::changed);
    prefs.setBool(QStringLiteral("a"), true);
    prefs.setBool(QStringLiteral("b"), false);
    prefs.remove(QStringLiteral("missing")); // nothing changes, nothing is said
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("a"));

    prefs.removeAll();
    EXPECT_TRUE(prefs.keys().isEmpty());
    Preferences::resetShared();
    EXPECT_FALSE(Preferences::standard().contains(QStringLiteral("a")));
}

TEST_F(PreferencesTest, AValueSetAgainAsItIsIsNeitherWrittenNorSignalled)
{
    Preferences &prefs = Preferences::standard();
    prefs.setInteger(QStringLiteral("noteCount"), 3);
    QSignalSpy spy(&prefs, &Preferences::changed);
    const quint64 before = prefs.writeCount();
    prefs.setInteger(QStringLiteral("noteCount"), 3);
    EXPECT_EQ(prefs.writeCount(), before);
    EXPECT_EQ(spy.count(), 0);

    // Another kind holding the same number, or a changed value, is a change.
    prefs.setDouble(QStringLiteral("noteCount"), 3.0);
    prefs.setInteger(QStringLiteral("noteCount"), 4);
    EXPECT_EQ(prefs.writeCount(), before + 2);
    EXPECT_EQ(spy.count(), 2);

    // A value another writer changed on disk is written back, though this object set it before.
    Preferences other(prefs.filePath());
    other.setInteger(QStringLiteral("noteCount"), 5);
    prefs.setInteger(QStringLiteral("noteCount"), 4);
    EXPECT_EQ(prefs.writeCount(), before + 3);
    EXPECT_EQ(Preferences(prefs.filePath()).integerFor(QStringLiteral("noteCount")), 4);
}

TEST_F(PreferencesTest, ASecondReaderSeesTheWritersValues)
{
    Preferences &writer = Preferences::suite(QString::fromLatin1(Preferences::appGroupSuite));
    Preferences reader(writer.filePath());
    EXPECT_FALSE(reader.contains(QStringLiteral("noteCount")));

    writer.setInteger(QStringLiteral("noteCount"), 3);
    writer.setString(QStringLiteral("lastNoteTitle"), QStringLiteral("Standup"));
    EXPECT_EQ(reader.integerFor(QStringLiteral("noteCount")), 3);

    QSignalSpy spy(&reader, &Preferences::changed);
    writer.setInteger(QStringLiteral("noteCount"), 4);
    reader.reload();
    EXPECT_EQ(reader.integerFor(QStringLiteral("noteCount")), 4);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("noteCount"));
}

TEST_F(PreferencesTest, AWriterKilledMidWriteNeverLeavesAHalfFile)
{
    // Killed many times at different moments, so a writer that is not atomic is caught in some round
    // however the timing falls. Each round's batch changes a list kept in a side file together with the
    // counter it is numbered by (tests/peer/writer_peer.cpp writes them): the two are read back from the same
    // batch, or the batch was half written.
    const QString path = home() + QStringLiteral("/killed.json");
    const QString big(20000, QLatin1Char('x'));
    const auto numberedList = [](qint64 i) {
        return QStringList{QString::number(i), QString(Preferences::largeValueBytes, QLatin1Char('l'))};
    };
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(path);
        QDir(path + QStringLiteral(".values")).removeRecursively();
        // A program of its own: a fork of this threaded one can stop for ever on a lock another thread held.
        test::PeerProgram writer(QStringLiteral(OMBRIN_WRITER_PEER), {QStringLiteral("preferences"), path});
        // At least one file with both keys first, however loaded the machine, then a kill wherever it is.
        ASSERT_EQ(writer.nextLine().toStdString(), "written") << writer.errorOutput().toStdString();
        ::usleep(useconds_t(1000 + round * 2500));
        writer.kill();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        QJsonDocument::fromJson(file.readAll(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        Preferences prefs(path);
        EXPECT_EQ(prefs.stringFor(QStringLiteral("payload")), big);
        const std::optional<qint64> counter = prefs.integerValue(QStringLiteral("counter"));
        ASSERT_TRUE(counter.has_value());
        // The list's number says which batch it came from (the list itself is too long to print).
        EXPECT_EQ(prefs.stringList(QStringLiteral("recentSearches")).value_or(QStringList()).value(0),
                  QString::number(*counter));
        EXPECT_TRUE(prefs.stringList(QStringLiteral("recentSearches")) == numberedList(*counter));
        // What the killed write left beside the file goes at the next write.
        prefs.setInteger(QStringLiteral("counter"), *counter + 1);
        const QStringList sideFiles = QDir(path + QStringLiteral(".values")).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(sideFiles.size(), 1) << sideFiles.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(Preferences(path).stringList(QStringLiteral("recentSearches")) == numberedList(*counter));
    }
}

// A batch takes effect whole or not at all: the values it changes belong together (a list and the mark
// that says it was synced), and a write that fails between their files leaves both as they were.
TEST_F(PreferencesTest, ABatchWhoseWriteFailsLeavesEveryValueAsItWas)
{
    const QString path = home() + QStringLiteral("/preferences.json");
    const QStringList before{QStringLiteral("Standup"), QString(Preferences::largeValueBytes, QChar(u'ä'))};
    const QStringList after{QStringLiteral("Retro"), QString(Preferences::largeValueBytes, QChar(u'ö'))};
    Preferences prefs(path);
    {
        Preferences::Batch batch(prefs);
        prefs.setStringList(QStringLiteral("recentSearches"), before);
        prefs.setBool(QStringLiteral("recentSearchesSynced"), true);
    }
    const QString moved = path + QStringLiteral(".moved");
    {
        Preferences::Batch batch(prefs);
        prefs.setStringList(QStringLiteral("recentSearches"), after);
        // The main file cannot be replaced now: a folder took its name.
        ASSERT_TRUE(QFile::rename(path, moved));
        ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/in-the-way")));
        prefs.setBool(QStringLiteral("recentSearchesSynced"), false);
    }
    EXPECT_FALSE(prefs.lastWriteSucceeded());
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_TRUE(QFile::rename(moved, path));

    Preferences reader(path);
    EXPECT_EQ(reader.stringList(QStringLiteral("recentSearches")), before);
    EXPECT_TRUE(reader.boolFor(QStringLiteral("recentSearchesSynced")));
    // Nothing of the failed write is left beside it.
    EXPECT_EQ(QDir(path + QStringLiteral(".values")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(PreferencesTest, LargeValuesLiveBesideTheFileRewrittenOnEveryChange)
{
    const QString path = home() + QStringLiteral("/large.json");
    const QByteArray blob(3 * 1024 * 1024, 'n');
    auto mainFileSize = [&] { return QFileInfo(path).size(); };
    {
        // A file from before side files, holding the blob inline: moved out at the next change.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"saved_notes\": {\"type\": \"data\", \"value\": \"" + blob.toBase64() + "\"}}");
    }
    Preferences prefs(path);
    EXPECT_EQ(prefs.data(QStringLiteral("saved_notes")), blob);
    prefs.setBool(QStringLiteral("flag"), true);
    EXPECT_LT(mainFileSize(), 4096);
    EXPECT_EQ(Preferences(path).data(QStringLiteral("saved_notes")), blob);

    const QString text(40000, QChar(u'é'));
    prefs.setString(QStringLiteral("longText"), text);
    prefs.setData(QStringLiteral("saved_notes"), blob.left(blob.size() / 2));
    prefs.setInteger(QStringLiteral("count"), 7);
    EXPECT_LT(mainFileSize(), 4096);
    Preferences reader(path);
    EXPECT_EQ(reader.data(QStringLiteral("saved_notes")), blob.left(blob.size() / 2));
    EXPECT_EQ(reader.string(QStringLiteral("longText")), text);

    // A value that shrinks or goes takes its side file with it.
    prefs.setString(QStringLiteral("longText"), QStringLiteral("short"));
    prefs.remove(QStringLiteral("saved_notes"));
    EXPECT_TRUE(QDir(path + QStringLiteral(".values")).entryList(QDir::Files).isEmpty());
    Preferences after(path);
    EXPECT_EQ(after.string(QStringLiteral("longText")), QStringLiteral("short"));
    EXPECT_FALSE(after.contains(QStringLiteral("saved_notes")));
    EXPECT_EQ(after.integerFor(QStringLiteral("count")), 7);
}

// A file written by the version before side files were named in it: each value is in the side file
// named by its key's SHA-1, and stays readable while other values change.
TEST_F(PreferencesTest, SideFilesOfThePreviousVersionStillRead)
{
    const QString path = home() + QStringLiteral("/preferences.json");
    const QString text(Preferences::largeValueBytes, QChar(u'ü'));
    const QString sideFolder = path + QStringLiteral(".values");
    ASSERT_TRUE(QDir().mkpath(sideFolder));
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(path, R"({"longText": {"type": "text", "inSideFile": true}, "count": {"type": "integer", "value": "7"}})"));
    ASSERT_TRUE(write(sideFolder + QLatin1Char('/')
                          + QString::fromLatin1(QCryptographicHash::hash("longText", QCryptographicHash::Sha1).toHex()),
                      text.toUtf8()));

    Preferences prefs(path);
    EXPECT_EQ(prefs.string(QStringLiteral("longText")), text);
    prefs.setInteger(QStringLiteral("count"), 8);
    Preferences reader(path);
    EXPECT_EQ(reader.string(QStringLiteral("longText")), text);
    EXPECT_EQ(reader.integerFor(QStringLiteral("count")), 8);
    // Changed, it moves to a file of a new name and the old one goes.
    prefs.setString(QStringLiteral("longText"), text + QStringLiteral("!"));
    EXPECT_EQ(Preferences(path).string(QStringLiteral("longText")), text + QStringLiteral("!"));
    EXPECT_EQ(QDir(sideFolder).entryList(QDir::Files).size(), 1);
}

TEST_F(PreferencesTest, ABatchWritesItsChangesOnceAtItsEnd)
{
    Preferences &prefs = Preferences::standard();
    Preferences reader(prefs.filePath());
    const quint64 before = prefs.writeCount();
    {
        Preferences::Batch batch(prefs);
        {
            Preferences::Batch inner(prefs);
            prefs.setInteger(QStringLiteral("a"), 1);
            prefs.setInteger(QStringLiteral("b"), 2);
        }
        prefs.setInteger(QStringLiteral("a"), 3);
        EXPECT_EQ(prefs.integerFor(QStringLiteral("a")), 3);
        EXPECT_FALSE(reader.contains(QStringLiteral("b")));
    }
    EXPECT_EQ(prefs.writeCount(), before + 1);
    EXPECT_EQ(reader.integerFor(QStringLiteral("a")), 3);
    EXPECT_EQ(reader.integerFor(QStringLiteral("b")), 2);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsKeptAsideAndTheDomainStartsEmpty)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // A valid file only larger than the cap: read whole, it would give its value.
    QByteArray huge = R"({"big":{"type":"text","value":")";
    huge += QByteArray(Preferences::maximumFileBytes, 'x') + R"("}})";
    const Case cases[] = {
        {"not JSON", "{ not json"},
        {"not an object", R"([{"favourite":"custom:1"}])"},
        {"empty", ""},
        {"over the cap", huge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = home() + QLatin1Char('/') + QLatin1String(c.name);
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/preferences.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();

        // A reader of another program's file leaves it where it is.
        EXPECT_TRUE(Preferences(path, Preferences::Access::ReadOnly).keys().isEmpty());
        ASSERT_TRUE(QFile::exists(path));

        Preferences prefs(path);
        EXPECT_TRUE(prefs.keys().isEmpty());
        prefs.setString(QStringLiteral("device_id"), QStringLiteral("nouveau-réglage"));
        EXPECT_EQ(Preferences(path).stringFor(QStringLiteral("device_id")), QStringLiteral("nouveau-réglage"));

        // What the person had is still there, under a name that says why it was set aside.
        const QStringList aside = QDir(dir).entryList({QStringLiteral("preferences.json.unreadable-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(dir + QLatin1Char('/') + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_TRUE(kept.readAll() == c.bytes);
    }
}

} // namespace

namespace {

// Holds every file descriptor the process may still open, until released.
class DescriptorsUsedUp
{
public:
    DescriptorsUsedUp()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_limit);
        // A low ceiling, so using it up is quick.
        rlimit lowered = m_limit;
        lowered.rlim_cur = std::min<rlim_t>(m_limit.rlim_cur, 512);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_held.push_back(fd);
    }
    ~DescriptorsUsedUp()
    {
        for (int fd : m_held)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    DescriptorsUsedUp(const DescriptorsUsedUp &) = delete;
    DescriptorsUsedUp &operator=(const DescriptorsUsedUp &) = delete;

private:
    rlimit m_limit{};
    std::vector<int> m_held;
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A second program that opens a preferences file and, step by step, reads a flag and sets a text: as
// nobody when the test runs as root.
class PreferencesPeer
{
public:
    PreferencesPeer(const test::PeerFolder &folder, const QString &path)
    {
        test::startAsOtherUser(m_peer);
        m_peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_peer.start(folder.program(), {path});
        EXPECT_TRUE(m_peer.waitForStarted(30000)) << qPrintable(m_peer.errorString());
    }
    ~PreferencesPeer()
    {
        m_peer.closeWriteChannel();
        if (!m_peer.waitForFinished(30000))
            m_peer.kill();
        m_peer.waitForFinished(30000);
    }
    PreferencesPeer(const PreferencesPeer &) = delete;
    PreferencesPeer &operator=(const PreferencesPeer &) = delete;

    bool flag(const QString &key) { return ask(QStringLiteral("flag ") + key) == "true"; }
    // True when it was written.
    bool set(const QString &key, const QString &text)
    {
        return ask(QStringLiteral("set ") + key + QLatin1Char(' ') + text) == "written";
    }

private:
    QByteArray ask(const QString &line)
    {
        m_peer.write(line.toUtf8() + '\n');
        while (!m_peer.canReadLine() && m_peer.waitForReadyRead(30000)) {
        }
        if (!m_peer.canReadLine()) {
            ADD_FAILURE() << "the peer did not answer " << qPrintable(line) << " (exit " << m_peer.exitCode() << ")";
            return {};
        }
        return m_peer.readLine().trimmed();
    }

    QProcess m_peer;
};

// Only bytes that were read and hold no preferences show damage: a file that cannot be opened now is
// left where it is, never written over, and read when it can be.
TEST_F(PreferencesTest, AFileThatCannotBeOpenedNowIsLeftWhereItIsAndReadLater)
{
#ifndef OMBRIN_PREFERENCES_PEER
    OMBRIN_REQUIRE(false, "the preferences peer (not built)");
#else
    // The owner is refused by the mode only without root's privilege: that case runs in a second program,
    // as nobody under root, in a folder both users reach.
    const test::PeerFolder peers(QStringLiteral(OMBRIN_PREFERENCES_PEER));
    ASSERT_TRUE(peers.isValid());
    enum class Cause { NoDescriptorLeft, NotPermitted };
    const struct
    {
        const char *name;
        Cause cause;
    } cases[] = {{"EMFILE", Cause::NoDescriptorLeft}, {"EACCES", Cause::NotPermitted}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = (c.cause == Cause::NotPermitted ? peers.path(QString()) : home() + QLatin1Char('/'))
            + QLatin1String(c.name);
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/preferences.json");
        {
            Preferences person(path);
            person.setBool(QStringLiteral("hasCompletedOnboarding"), true);
            person.setString(QStringLiteral("device_id"), QStringLiteral("Gerät-7"));
        }
        const QByteArray stored = contentsOf(path);

        // Nothing but the preferences runs while the file cannot be opened: the sanitizers need
        // descriptors of their own for some of their checks.
        std::optional<DescriptorsUsedUp> used;
        std::optional<Preferences> inProcess;
        std::optional<PreferencesPeer> peer;
        if (c.cause == Cause::NoDescriptorLeft) {
            used.emplace();
            inProcess.emplace(path);
        } else {
            ASSERT_TRUE(test::giveToOtherUser(dir) && test::giveToOtherUser(path));
            ::chmod(QFile::encodeName(path).constData(), 0200);
            peer.emplace(peers, path);
        }
        const auto flag = [&](const QString &key) { return inProcess ? inProcess->boolFor(key) : peer->flag(key); };
        const auto set = [&](const QString &key, const QString &text) {
            if (!inProcess)
                return peer->set(key, text);
            inProcess->setString(key, text);
            return inProcess->lastWriteSucceeded();
        };
        const bool readWhileUnreadable = flag(QStringLiteral("hasCompletedOnboarding"));
        const bool writtenWhileUnreadable = set(QStringLiteral("summary_style_pref"), QStringLiteral("bullets"));
        used.reset();
        ::chmod(QFile::encodeName(path).constData(), 0600);

        EXPECT_FALSE(readWhileUnreadable);
        EXPECT_FALSE(writtenWhileUnreadable);
        EXPECT_EQ(contentsOf(path), stored);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("preferences.json")});
        EXPECT_TRUE(Preferences::takeFilesSetAside().isEmpty());
        // Read at the next access once it can be, and changed from there.
        EXPECT_TRUE(flag(QStringLiteral("hasCompletedOnboarding")));
        EXPECT_TRUE(set(QStringLiteral("summary_style_pref"), QStringLiteral("paragraphs")));
        peer.reset();
        Preferences reader(path);
        EXPECT_EQ(reader.stringFor(QStringLiteral("device_id")), QStringLiteral("Gerät-7"));
        EXPECT_EQ(reader.stringFor(QStringLiteral("summary_style_pref")), QStringLiteral("paragraphs"));
    }
#endif
}

// Whatever is set, the file written is one the next read takes: long lists and dictionaries live in
// side files like long texts, and many values that add up past the cap are spread over side files.
TEST_F(PreferencesTest, WhatIsWrittenIsAlwaysReadBack)
{
    const qsizetype overCap = Preferences::maximumFileBytes + 1024 * 1024;
    // Two bytes of UTF-8 a character.
    const auto listOf = [](qsizetype bytes) {
        QStringList list;
        for (qsizetype size = 0; size < bytes; size += 20000)
            list.append(QString(10000, QChar(u'ö')).append(QString::number(size)));
        return list;
    };
    const QStringList longList = listOf(overCap), megabyteList = listOf(1024 * 1024);
    QVariantMap largeDictionary;
    for (int i = 0; largeDictionary.size() * 20000 < overCap; ++i)
        largeDictionary.insert(QStringLiteral("Eintrag %1").arg(i), QString(10000, QChar(u'ß')));
    // Each too short for a side file of its own (2 bytes a character counted), 2 bytes of UTF-8 written.
    QMap<QString, QString> mediumTexts;
    for (int i = 0; mediumTexts.size() * 64000 < overCap; ++i)
        mediumTexts.insert(QStringLiteral("text %1").arg(i), QString(32000, QChar(u'é')).append(QString::number(i)));

    struct Case
    {
        const char *name;
        std::function<void(Preferences &)> set;
        std::function<void(const Preferences &)> check;
        qsizetype mainFileAtMost;
    };
    const Case cases[] = {
        {"a long list", [&](Preferences &p) { p.setStringList(QStringLiteral("recentSearches"), longList); },
         [&](const Preferences &p) { EXPECT_EQ(p.stringList(QStringLiteral("recentSearches")), longList); },
         Preferences::largeValueBytes},
        {"a large dictionary", [&](Preferences &p) { p.setDictionary(QStringLiteral("placedWidgets"), largeDictionary); },
         [&](const Preferences &p) { EXPECT_EQ(p.dictionary(QStringLiteral("placedWidgets")), largeDictionary); },
         Preferences::largeValueBytes},
        // Well below the cap, but rewritten on every change if it stayed in the main file.
        {"a list of a megabyte", [&](Preferences &p) { p.setStringList(QStringLiteral("recentSearches"), megabyteList); },
         [&](const Preferences &p) { EXPECT_EQ(p.stringList(QStringLiteral("recentSearches")), megabyteList); },
         Preferences::largeValueBytes},
        {"many medium texts",
         [&](Preferences &p) {
             Preferences::Batch batch(p);
             for (auto it = mediumTexts.cbegin(); it != mediumTexts.cend(); ++it)
                 p.setString(it.key(), it.value());
         },
         [&](const Preferences &p) {
             for (auto it = mediumTexts.cbegin(); it != mediumTexts.cend(); ++it)
                 ASSERT_EQ(p.string(it.key()), it.value()) << it.key().toStdString();
         },
         Preferences::maximumFileBytes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = home() + QLatin1Char('/') + QLatin1String(c.name);
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/preferences.json");
        Preferences prefs(path);
        prefs.setBool(QStringLiteral("hasCompletedOnboarding"), true);
        c.set(prefs);
        EXPECT_TRUE(prefs.lastWriteSucceeded());
        EXPECT_LE(QFileInfo(path).size(), c.mainFileAtMost);

        const Preferences reader(path);
        EXPECT_TRUE(reader.boolFor(QStringLiteral("hasCompletedOnboarding")));
        c.check(reader);
        EXPECT_TRUE(Preferences::takeFilesSetAside().isEmpty());
        EXPECT_TRUE(QDir(dir).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files).isEmpty());
    }
}

} // namespace
