/*
 * Finds the notes whose text holds a typed string, without folding every note again for each
 * search. Each indexed note has a place, with its folded UTF-8 text in m_entries and one bit
 * column in m_slices, where a row stands for a hashed three-byte piece. A search combines the rows
 * of the needle's pieces to rule out most places, then compares the text of those left. rebuild
 * only queues ids; posted slices read and index them bit by bit, while update and remove act at
 * once. Until the queue is empty matching misses the queued notes, so a complete answer needs
 * finish first.
 */
#include "store/note_search_index.h"

#include "store/text_snippet.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ombrin {

namespace {

// Joins a note's searchable fields; a character no typed text holds, so no hit spans two fields.
const QChar fieldSeparator(0xFFFF);

// ASCII apart from field separators.
bool isAscii(QStringView text)
{
    // Separators are let through because every joined text holds three of them; without that no
    // note would count as ASCII.
    bool ascii = true;
    for (QChar c : text)
        ascii &= c.unicode() < 0x80 || c == fieldSeparator;
    return ascii;
}

char16_t lowerAsciiChar(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

QString lowerAscii(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = QChar(lowerAsciiChar(text[i].unicode()));
    return out;
}

// Whether text holds the lower-case ASCII needle, ignoring ASCII case.
bool containsIgnoringAsciiCase(QStringView text, QStringView needle)
{
    // The needle must already be lower case, as only the text is lowered here. Where it is longer
    // than the text, last is negative and the loop does not run.
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    const char16_t first = needle[0].unicode();
    const char16_t firstUpper = first >= u'a' && first <= u'z' ? char16_t(first - 32) : first;
    const QChar *data = text.data();
    for (qsizetype i = 0, last = text.size() - n; i <= last; ++i) {
        const char16_t c = data[i].unicode();
        if (c != first && c != firstUpper)
            continue;
        qsizetype k = 1;
        while (k < n && lowerAsciiChar(data[i + k].unicode()) == needle[k].unicode())
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// A note and a needle can take different branches, for instance a note with an accent and a plain
// ASCII needle. Hits therefore depend on foldForSearch turning ASCII letters into just what
// lowerAscii gives.
QString fold(const QString &text, bool ascii)
{
    return ascii ? lowerAscii(text) : TextSnippet::foldForSearch(text);
}

// Multiplication wraps at 32 bits, and the result is below 16384. It is used as a row number in
// m_slices, so this limit and the row count must agree. Different pieces can share a slot: a clear
// bit proves a piece absent, a set bit proves nothing.
quint32 slot(unsigned char a, unsigned char b, unsigned char c)
{
    const quint32 h = (quint32(a) * 0x9E3779B1u) ^ (quint32(b) * 0x85EBCA6Bu) ^ (quint32(c) * 0xC2B2AE35u);
    return (h ^ (h >> 15)) % 16384u;
}

// The filter bits of text's three-byte pieces, each once.
std::vector<quint32> slotsOf(std::string_view text)
{
    // One bit per slot: slot 130 is bit 2 of word 2. Text under three bytes gives no slots, so the
    // filter then rules nothing out; "note" gives two pieces, "not" and "ote".
    std::vector<quint64> seen(16384 / 64);
    std::vector<quint32> out;
    for (size_t i = 2; i < text.size(); ++i) {
        const quint32 s = slot(static_cast<unsigned char>(text[i - 2]), static_cast<unsigned char>(text[i - 1]),
                               static_cast<unsigned char>(text[i]));
        quint64 &word = seen[s / 64];
        const quint64 bit = quint64(1) << (s % 64);
        if (!(word & bit)) {
            word |= bit;
            out.push_back(s);
        }
    }
    return out;
}

} // namespace

SearchNeedle::SearchNeedle(const QString &searchText)
    : ascii(isAscii(searchText))
{
    // The order matters: folded needs ascii, utf8 is made from folded, and slots from utf8.
    folded = fold(searchText, ascii);
    utf8 = folded.toStdString();
    slots = slotsOf(utf8);
}

bool SearchNeedle::impossible() const
{
    return folded.contains(fieldSeparator);
}

NoteSearchIndex::NoteSearchIndex(TextReader reader, QObject *parent)
    : QObject(parent), m_reader(std::move(reader))
{
}

// Always writes three separators, also for absent fields, so title A with transcript b becomes A,
// separator, b, separator, separator.
QString NoteSearchIndex::joinFields(const QString &title, const QString &transcript,
                                    const std::optional<QString> &summary, const std::optional<QString> &translation)
{
    QString joined;
    joined.reserve(title.size() + transcript.size() + (summary ? summary->size() : 0)
                   + (translation ? translation->size() : 0) + 3);
    joined += title;
    joined += fieldSeparator;
    joined += transcript;
    joined += fieldSeparator;
    if (summary)
        joined += *summary;
    joined += fieldSeparator;
    if (translation)
        joined += *translation;
    return joined;
}

// Checks the unfolded joined text and needs no index entry, so it can settle a note for which
// mayContain gave true.
bool NoteSearchIndex::contains(const QString &joined, const SearchNeedle &needle)
{
    if (needle.impossible())
        return false;
    // Plain ASCII on both sides: a case-insensitive search of the stored text is exact.
    if (needle.ascii && isAscii(joined))
        return containsIgnoringAsciiCase(joined, needle.folded);
    return TextSnippet::foldForSearch(joined).contains(needle.folded);
}

// Indexes one note, reusing its own place, then a freed one, then a new one at the end.
void NoteSearchIndex::set(const QUuid &id, const QString &joined)
{
    std::string folded = fold(joined, isAscii(joined)).toStdString();
    qsizetype place;
    if (const auto found = m_place.constFind(id); found != m_place.cend()) {
        place = *found;
        // The old bits are worked out from the old text, so they must be cleared before that text
        // is replaced.
        mark(place, m_entries[size_t(place)].folded, false);
    } else if (!m_free.empty()) {
        place = m_free.back();
        m_free.pop_back();
    } else {
        place = qsizetype(m_entries.size());
        m_entries.emplace_back();
        // Grows when the place lies beyond the columns. After a rebuild with 1000 ids m_room is
        // 1314, which gives 21 words or 1344 places; place 1344 then asks for 2690 and gets 43
        // words.
        if (place >= m_words * 64)
            reserve(std::max(m_room, 2 * (place + 1)));
    }
    m_place.insert(id, place);
    Entry &entry = m_entries[size_t(place)];
    entry.id = id;
    // A place in use holds text: the field separators are never missing.
    entry.folded = std::move(folded);
    mark(place, entry.folded, true);
}

// The slices come from calloc, so they must go back through free and not delete.
void NoteSearchIndex::Free::operator()(quint64 *p) const
{
    std::free(p);
}

// Zeroed by calloc, which skips the clearing where its block is fresh pages.
void NoteSearchIndex::reserve(qsizetype places)
{
    const qsizetype words = std::max<qsizetype>(4, (places + 63) / 64);
    if (words <= m_words)
        return;
    auto *slices = static_cast<quint64 *>(std::calloc(size_t(bits) * size_t(words), sizeof(quint64)));
    if (!slices)
        qFatal("NoteSearchIndex: out of memory");
    // A row starts at its number times the row width, so a new width moves every row but the
    // first. m_words must keep the old width until this copy is done.
    if (m_words > 0)
        for (quint32 s = 0; s < bits; ++s)
            std::copy_n(m_slices.get() + qsizetype(s) * m_words, m_words, slices + qsizetype(s) * words);
    m_slices.reset(slices);
    m_used.resize(size_t(words));
    m_words = words;
}

// Place 70 is bit 6 of word 1 in each row. A bit belongs to one place, so clearing it leaves other
// notes alone, but it must be done with the same text that set it.
void NoteSearchIndex::mark(qsizetype place, const std::string &folded, bool on)
{
    const size_t word = size_t(place / 64);
    const quint64 bit = quint64(1) << (place % 64);
    for (quint32 s : slotsOf(folded)) {
        quint64 &w = m_slices[size_t(s) * size_t(m_words) + word];
        w = on ? (w | bit) : (w & ~bit);
    }
    m_used[word] = on ? (m_used[word] | bit) : (m_used[word] & ~bit);
}

void NoteSearchIndex::rebuild(const QList<QUuid> &ids)
{
    m_place.clear();
    m_entries.clear();
    m_free.clear();
    m_slices.reset();
    m_used.clear();
    // Zero width makes the first entry call reserve, since the slices are gone.
    m_words = 0;
    // Room for the loaded notes and a quarter more added later, before the slices are laid out again;
    // taken at the first entry, so that the load itself allocates nothing.
    m_room = ids.size() + ids.size() / 4 + 64;
    m_pending = ids;
    scheduleSlice();
}

void NoteSearchIndex::update(const QUuid &id, const QString &joined)
{
    set(id, joined);
    // The note is up to date now, so a later slice need not read it again.
    m_pending.removeOne(id);
}

void NoteSearchIndex::remove(const QUuid &id)
{
    // Must happen even for a note not indexed yet, or a later slice would try to index it after
    // its removal.
    m_pending.removeOne(id);
    const auto found = m_place.constFind(id);
    if (found == m_place.cend())
        return;
    const qsizetype place = *found;
    m_place.erase(found);
    Entry &entry = m_entries[size_t(place)];
    mark(place, entry.folded, false);
    entry = Entry();
    m_free.push_back(place);
}

// Runs the remaining slices in the caller, even while slices are held. A slice already posted then
// finds an empty queue and does nothing.
void NoteSearchIndex::finish()
{
    while (!m_pending.isEmpty())
        runSlice();
}

bool NoteSearchIndex::passes(qsizetype place, const SearchNeedle &needle) const
{
    const size_t word = size_t(place / 64);
    const quint64 bit = quint64(1) << (place % 64);
    for (quint32 s : needle.slots)
        if (!(m_slices[size_t(s) * size_t(m_words) + word] & bit))
            return false;
    return holds(m_entries[size_t(place)].folded, needle.utf8);
}

// True for a note that is not indexed yet, so true calls for a check of the text while false is
// final.
bool NoteSearchIndex::mayContain(const QUuid &id, const SearchNeedle &needle) const
{
    if (needle.impossible())
        return false;
    const auto found = m_place.constFind(id);
    return found == m_place.cend() || passes(*found, needle);
}

QSet<QUuid> NoteSearchIndex::matching(const SearchNeedle &needle) const
{
    QSet<QUuid> found;
    if (needle.impossible())
        return found;
    // The places whose filters hold every piece of the needle, a word of places at a time.
    for (qsizetype w = 0; w < m_words; ++w) {
        // Starts from the places in use, so freed ones are left out even when a short needle has
        // no slots.
        quint64 candidates = m_used[size_t(w)];
        for (auto s = needle.slots.begin(); candidates && s != needle.slots.end(); ++s)
            candidates &= m_slices[size_t(*s) * size_t(m_words) + size_t(w)];
        // Each round drops the lowest set bit: in word 1, bits 3 and 5 give places 67 and 69.
        for (; candidates; candidates &= candidates - 1) {
            const qsizetype place = w * 64 + std::countr_zero(candidates);
            const Entry &entry = m_entries[size_t(place)];
            if (holds(entry.folded, needle.utf8))
                found.insert(entry.id);
        }
    }
    return found;
}

// Sixteen places at a time are ruled out by their first and last bytes; the few left are compared.
bool NoteSearchIndex::holds(std::string_view text, std::string_view needle)
{
    const size_t n = needle.size();
    if (n == 0)
        return true;
    if (text.size() < n)
        return false;
    // Handled apart because the comparison of the middle bytes below uses n - 2, which would wrap
    // around for one byte.
    if (n == 1)
        return text.find(needle[0]) != std::string_view::npos;
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const unsigned char first = static_cast<unsigned char>(needle[0]), last = static_cast<unsigned char>(needle[n - 1]);
    Bytes firsts, lasts;
    for (int k = 0; k < 16; ++k) {
        firsts[k] = first;
        lasts[k] = last;
    }
    const char *data = text.data();
    const size_t places = text.size() - n + 1;
    size_t i = 0;
    // Both loads stay inside the text: with 20 bytes and a needle of 5 there are 16 places, and
    // the second load reads bytes 4 to 19.
    for (; i + 16 <= places; i += 16) {
        Bytes a, b;
        std::memcpy(&a, data + i, 16);
        std::memcpy(&b, data + i + n - 1, 16);
        const Bytes both = (a == firsts) & (b == lasts);
        quint64 halves[2];
        std::memcpy(halves, &both, 16);
        if (!(halves[0] | halves[1]))
            continue;
        // First and last byte already match, so only the n - 2 between them are compared; for two
        // bytes that is none.
        for (int k = 0; k < 16; ++k)
            if (both[k] && std::memcmp(data + i + k + 1, needle.data() + 1, n - 2) == 0)
                return true;
    }
    for (; i < places; ++i)
        if (data[i] == needle[0] && std::memcmp(data + i, needle.data(), n) == 0)
            return true;
    return false;
}

namespace {

// Shared by all indexes and not counted: one release ends any number of holds. It has no lock, so
// hold, release and slices belong on one thread.
bool slicesHeld = false;
// The indexes whose slice came due while slices were held.
QList<QPointer<NoteSearchIndex>> &waitingIndexes()
{
    static QList<QPointer<NoteSearchIndex>> waiting;
    return waiting;
}

} // namespace

void NoteSearchIndex::holdSlices() { slicesHeld = true; }

void NoteSearchIndex::releaseSlices()
{
    slicesHeld = false;
    // Emptied before rescheduling, so the next hold starts with a fresh list. An index destroyed
    // while waiting leaves a null pointer, which is skipped.
    const QList<QPointer<NoteSearchIndex>> waiting = std::exchange(waitingIndexes(), {});
    for (const QPointer<NoteSearchIndex> &index : waiting)
        if (index)
            index->scheduleSlice();
}

// Posted, not timed: a slice runs as soon as the event loop has nothing more urgent. One posted
// before a hold waits for the release too.
void NoteSearchIndex::scheduleSlice()
{
    if (m_sliceScheduled || m_pending.isEmpty())
        return;
    // Keeps one call posted at a time. The next is posted after a slice has run, so other events
    // get their turn in between.
    m_sliceScheduled = true;
    QMetaObject::invokeMethod(this, [this] {
        m_sliceScheduled = false;
        if (slicesHeld) {
            if (!waitingIndexes().contains(this))
                waitingIndexes().append(this);
            return;
        }
        runSlice();
        scheduleSlice();
    }, Qt::QueuedConnection);
}

void NoteSearchIndex::runSlice()
{
    const qsizetype count = std::min<qsizetype>(sliceSize, m_pending.size());
    const QList<QUuid> ids = m_pending.first(count);
    // Taken off before reading, so an id for which the reader has nothing is not tried again and
    // finish comes to an end.
    m_pending.remove(0, count);
    for (const QUuid &id : ids)
        if (const auto joined = m_reader(id))
            set(id, *joined);
}

} // namespace ombrin
