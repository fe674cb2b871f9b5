#include "store/note_search_index.h"

#include "store/text_snippet.h"

#include <QMetaObject>

#include <cstring>

namespace ombrin {

namespace {

// Joins a note's searchable fields; a character no typed text holds, so no hit spans two fields.
const QChar fieldSeparator(0xFFFF);

// ASCII apart from field separators.
bool isAscii(QStringView text)
{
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

QString fold(const QString &text, bool ascii)
{
    return ascii ? lowerAscii(text) : TextSnippet::foldForSearch(text);
}

quint32 slot(char16_t a, char16_t b, char16_t c, int bits)
{
    const quint32 h = (quint32(a) * 0x9E3779B1u) ^ (quint32(b) * 0x85EBCA6Bu) ^ (quint32(c) * 0xC2B2AE35u);
    return (h ^ (h >> 15)) % quint32(bits);
}

} // namespace

SearchNeedle::SearchNeedle(const QString &searchText)
    : ascii(isAscii(searchText))
{
    folded = fold(searchText, ascii);
    utf8 = folded.toStdString();
    for (qsizetype i = 2; i < folded.size(); ++i)
        slots.append(slot(folded[i - 2].unicode(), folded[i - 1].unicode(), folded[i].unicode(), 16384));
}

bool SearchNeedle::impossible() const
{
    return folded.contains(fieldSeparator);
}

NoteSearchIndex::NoteSearchIndex(TextReader reader, QObject *parent)
    : QObject(parent), m_reader(std::move(reader))
{
}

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

bool NoteSearchIndex::contains(const QString &joined, const SearchNeedle &needle)
{
    if (needle.impossible())
        return false;
    // Plain ASCII on both sides: a case-insensitive search of the stored text is exact.
    if (needle.ascii && isAscii(joined))
        return containsIgnoringAsciiCase(joined, needle.folded);
    return TextSnippet::foldForSearch(joined).contains(needle.folded);
}

NoteSearchIndex::Entry NoteSearchIndex::entryOf(const QString &joined)
{
    Entry entry;
    const QString folded = fold(joined, isAscii(joined));
    for (qsizetype i = 2; i < folded.size(); ++i) {
        const quint32 s = slot(folded[i - 2].unicode(), folded[i - 1].unicode(), folded[i].unicode(), Entry::bits);
        entry.filter[s / 64] |= quint64(1) << (s % 64);
    }
    entry.folded = folded.toStdString();
    return entry;
}

void NoteSearchIndex::rebuild(const QList<QUuid> &ids)
{
    m_entries.clear();
    m_pending = ids;
    scheduleSlice();
}

void NoteSearchIndex::update(const QUuid &id, const QString &joined)
{
    m_entries.insert(id, entryOf(joined));
    m_pending.removeOne(id);
}

void NoteSearchIndex::remove(const QUuid &id)
{
    m_entries.remove(id);
    m_pending.removeOne(id);
}

void NoteSearchIndex::finish()
{
    while (!m_pending.isEmpty())
        runSlice();
}

bool NoteSearchIndex::mayContain(const QUuid &id, const SearchNeedle &needle) const
{
    return matches(id, needle).value_or(!needle.impossible());
}

std::optional<bool> NoteSearchIndex::matches(const QUuid &id, const SearchNeedle &needle) const
{
    if (needle.impossible())
        return false;
    const auto it = m_entries.constFind(id);
    if (it == m_entries.cend())
        return std::nullopt;
    for (quint32 s : needle.slots)
        if (!(it->filter[s / 64] & (quint64(1) << (s % 64))))
            return false;
    return holds(it->folded, needle.utf8);
}

// Sixteen places at a time are ruled out by their first and last bytes; the few left are compared.
bool NoteSearchIndex::holds(std::string_view text, std::string_view needle)
{
    const size_t n = needle.size();
    if (n == 0)
        return true;
    if (text.size() < n)
        return false;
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
    for (; i + 16 <= places; i += 16) {
        Bytes a, b;
        std::memcpy(&a, data + i, 16);
        std::memcpy(&b, data + i + n - 1, 16);
        const Bytes both = (a == firsts) & (b == lasts);
        quint64 halves[2];
        std::memcpy(halves, &both, 16);
        if (!(halves[0] | halves[1]))
            continue;
        for (int k = 0; k < 16; ++k)
            if (both[k] && std::memcmp(data + i + k + 1, needle.data() + 1, n - 2) == 0)
                return true;
    }
    for (; i < places; ++i)
        if (data[i] == needle[0] && std::memcmp(data + i, needle.data(), n) == 0)
            return true;
    return false;
}

// Posted, not timed: a slice runs as soon as the event loop has nothing more urgent.
void NoteSearchIndex::scheduleSlice()
{
    if (m_sliceScheduled || m_pending.isEmpty())
        return;
    m_sliceScheduled = true;
    QMetaObject::invokeMethod(this, [this] {
        m_sliceScheduled = false;
        runSlice();
        scheduleSlice();
    }, Qt::QueuedConnection);
}

void NoteSearchIndex::runSlice()
{
    const qsizetype count = std::min<qsizetype>(sliceSize, m_pending.size());
    const QList<QUuid> ids = m_pending.first(count);
    m_pending.remove(0, count);
    for (const QUuid &id : ids)
        if (const auto joined = m_reader(id))
            m_entries.insert(id, entryOf(*joined));
}

} // namespace ombrin
