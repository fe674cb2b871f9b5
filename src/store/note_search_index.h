#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrin {

// What a search text is looked for as: folded the way the notes' texts are folded.
struct SearchNeedle
{
    QString folded;
    std::string utf8; // folded, as UTF-8
    bool ascii = false;
    std::vector<quint32> slots; // filter bits of its three-byte pieces

    explicit SearchNeedle(const QString &searchText);
    // A search text no note can hold (it has the field separator).
    bool impossible() const;
};

// Which notes hold a search text, without reading the store: for each note its folded searchable text
// (UTF-8) and a filter of that text's three-byte pieces. The filters are kept sliced by piece (for
// each filter bit, one bit per note), so a search reads only its own pieces' slices to rule out most
// notes at once, and looks at the texts of the rest. A note without an entry yet may hold anything.
// After a load, entries are built in short slices from the event loop, so neither the load nor the
// first keystroke waits for them; writes replace one note's entry.
class NoteSearchIndex : public QObject
{
    Q_OBJECT
public:
    // Reads the searchable fields of one note joined by joinFields, or nothing when it is gone.
    using TextReader = std::function<std::optional<QString>(const QUuid &)>;

    explicit NoteSearchIndex(TextReader reader, QObject *parent = nullptr);

    // A note's title (or its display title), transcript, summary and translation joined, so that no
    // hit spans two of them.
    static QString joinFields(const QString &title, const QString &transcript, const std::optional<QString> &summary,
                              const std::optional<QString> &translation);
    // Whether folded (joined) text holds the needle; exact, given the whole joined text.
    static bool contains(const QString &joined, const SearchNeedle &needle);

    // Forgets every entry and builds entries for ids in slices.
    void rebuild(const QList<QUuid> &ids);
    void update(const QUuid &id, const QString &joined);
    void remove(const QUuid &id);
    // Builds every entry still missing now.
    void finish();

    bool isComplete() const { return m_pending.isEmpty(); }
    bool hasEntry(const QUuid &id) const { return m_place.contains(id); }
    // False only when the note certainly does not hold the needle.
    bool mayContain(const QUuid &id, const SearchNeedle &needle) const;
    // The notes with an entry that hold the needle.
    QSet<QUuid> matching(const SearchNeedle &needle) const;

    // Whether text holds needle, byte for byte.
    static bool holds(std::string_view text, std::string_view needle);

    // How many notes each slice reads.
    static constexpr int sliceSize = 32;

    // While held, no index runs a slice; a release starts those that waited. The program holds them
    // until its first window has painted, so a large load's slices never delay that paint.
    static void holdSlices();
    static void releaseSlices();

private:
    static constexpr quint32 bits = 16384;
    struct Entry
    {
        QUuid id;
        std::string folded; // empty when the place is free
    };
    void scheduleSlice();
    void runSlice();
    void set(const QUuid &id, const QString &joined);
    void mark(qsizetype place, const std::string &folded, bool on);
    bool passes(qsizetype place, const SearchNeedle &needle) const;

    TextReader m_reader;
    QHash<QUuid, qsizetype> m_place;
    std::vector<Entry> m_entries; // by place
    std::vector<qsizetype> m_free;
    struct Free
    {
        void operator()(quint64 *p) const;
    };
    // Lays the slices out for at least places notes.
    void reserve(qsizetype places);

    qsizetype m_room = 0;                       // places to lay the slices out for at first
    qsizetype m_words = 0;                      // 64-bit words per slice
    std::unique_ptr<quint64[], Free> m_slices; // bits slices of m_words words
    std::vector<quint64> m_used;   // which places hold a note
    QList<QUuid> m_pending;
    bool m_sliceScheduled = false;
};

} // namespace ombrin
