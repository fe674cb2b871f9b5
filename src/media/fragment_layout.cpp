#include "media/fragment_layout.h"

extern "C" {
#include <libavutil/intreadwrite.h>
}

#include <algorithm>
#include <vector>

namespace ombrin::media {

namespace {

// Box types are four printable characters.
bool isBoxType(const uint8_t *type)
{
    return std::all_of(type, type + 4, [](uint8_t c) { return c >= 0x20 && c <= 0x7e; });
}

bool isType(const uint8_t *type, const char (&name)[5])
{
    return AV_RL32(type) == AV_RL32(name);
}

struct Search
{
    // Where the next fragment begins; -1 when none does.
    int64_t found = -1;
    // Whether a byte before it (or before the file's end) is not zero.
    bool nonZero = false;
    // Whether a media box with audio in it begins at or after from, before it (or before the
    // file's end), and lies whole in the file.
    bool mediaBox = false;
};

// The next fragment at or after from: a moof box that lies whole in the file and begins with its
// mfhd box, as every fragment's header does. Reads from scanFrom on.
std::optional<Search> findFragment(CheckedInput &input, int64_t scanFrom, int64_t from, int64_t fileSize)
{
    constexpr int step = 65536;
    // A candidate's first 24 bytes: the moof's header and its mfhd's.
    constexpr int candidate = 24;
    std::vector<uint8_t> buffer(size_t(step + candidate));
    Search search;
    for (int64_t at = scanFrom; at < fileSize; at += step) {
        const int got = input.readAt(at, buffer.data(), int(buffer.size()));
        if (got < 0)
            return std::nullopt;
        const uint8_t *bytes = buffer.data();
        for (int i = 0; i < std::min(got, step); ++i) {
            if (at + i >= from && i + candidate <= got && isType(bytes + i + 4, "moof") && isType(bytes + i + 12, "mfhd")
                && AV_RB32(bytes + i + 8) == 16) {
                const uint32_t length = AV_RB32(bytes + i);
                if (length >= uint32_t(candidate) && at + i + int64_t(length) <= fileSize) {
                    search.found = at + i;
                    return search;
                }
            }
            if (at + i >= from && i + 8 <= got && isType(bytes + i + 4, "mdat")) {
                const uint32_t length = AV_RB32(bytes + i);
                search.mediaBox = search.mediaBox || (length > 8 && at + i + int64_t(length) <= fileSize);
            }
            search.nonZero = search.nonZero || bytes[i] != 0;
        }
        if (got < int(buffer.size()))
            break;
    }
    return search;
}

// Where a fragment header that begins at `at` ends when its length field cannot be believed: the
// boxes it holds (its mfhd first, as in every fragment's header) lie whole one after another, and
// a media box begins right after them. -1 when they do not: the file's end cut them (what a kill
// leaves), or they are no boxes; nothing when the file could not be read.
std::optional<int64_t> endOfHeldBoxes(CheckedInput &input, int64_t at, int64_t fileSize)
{
    constexpr int headerSize = 8;
    for (int64_t child = at + headerSize; child < fileSize;) {
        uint8_t header[8];
        const int got = input.readAt(child, header, 8);
        if (got < 0)
            return std::nullopt;
        if (got < 8 || !isBoxType(header + 4))
            return -1;
        if (child == at + headerSize && (!isType(header + 4, "mfhd") || AV_RB32(header) != 16))
            return -1;
        if (isType(header + 4, "mdat"))
            return child;
        const uint32_t length = AV_RB32(header);
        if (length < 8 || int64_t(length) > fileSize - child)
            return -1;
        child += length;
    }
    return -1;
}

} // namespace

std::optional<FragmentLayout> readFragmentLayout(CheckedInput &input)
{
    FragmentLayout layout;
    const int64_t fileSize = input.size();
    if (fileSize < 0) {
        layout.mayHoldAudio = true;
        return layout;
    }
    // Where the last whole fragment header ended.
    int64_t fragmentHeaderEnd = -1;
    for (int64_t at = 0; at < fileSize;) {
        // A box's length and type, then its 64-bit length when it has one: nothing of the box
        // itself is read.
        uint8_t header[16];
        int got = input.readAt(at, header, 8);
        if (got == 8 && AV_RB32(header) == 1) {
            const int more = input.readAt(at + 8, header + 8, 8);
            got = more < 0 ? more : got + more;
        }
        if (got < 0)
            return std::nullopt;
        // The file ends inside a box's header: the last box, cut.
        if (got < 8 || (AV_RB32(header) == 1 && got < 16))
            break;
        const uint8_t *type = header + 4;
        int64_t length = -1;
        int headerSize = 8;
        if (isBoxType(type)) {
            const uint32_t length32 = AV_RB32(header);
            if (length32 == 1) {
                length = int64_t(std::min<uint64_t>(AV_RB64(header + 8), uint64_t(INT64_MAX)));
                headerSize = 16;
            } else if (length32 == 0) {
                // Up to the file's end: a writer leaves only its media box so.
                if (isType(type, "mdat"))
                    length = fileSize - at;
            } else {
                length = length32;
            }
            if (length < headerSize)
                length = -1;
        }
        if (at == 0)
            layout.beginsAsMp4 = length >= 0 && isType(type, "ftyp");
        // A fragment header whose length runs past the boxes it holds, with its audio right behind
        // them, past the file's end or into that audio: only its length field is wrong, and read as it
        // stands the demuxer finds none of the audio, or takes bytes laid over the claimed end for a
        // frame. It is read at the end its own boxes give. (A writer gives a fragment header the
        // 64-bit form only past 4 GiB, which no fragment of a recording comes near.)
        if (length >= 0 && headerSize == 8 && isType(type, "moof")) {
            const std::optional<int64_t> end = endOfHeldBoxes(input, at, fileSize);
            if (!end)
                return std::nullopt;
            if (*end >= 0 && *end < at + length) {
                layout.mended.append({at, *end});
                fragmentHeaderEnd = *end;
                at = *end;
                continue;
            }
        }
        if (length >= 0 && length <= fileSize - at) {
            if (isType(type, "moof")) {
                fragmentHeaderEnd = at + length;
            } else if (isType(type, "mdat") && length > headerSize) {
                layout.mayHoldAudio = true;
                if (fragmentHeaderEnd == at)
                    layout.lastWholeFragmentAudio = at + headerSize;
            }
            at += length;
            continue;
        }
        // No box begins here, or one that runs past the file's end: the last box, cut by the end
        // (what a kill leaves), unless a fragment begins inside it.
        const std::optional<Search> next = findFragment(input, at, at + 8, fileSize);
        if (!next)
            return std::nullopt;
        if (length >= 0 && next->found < 0) {
            if (!isType(type, "mdat"))
                layout.skipped.append({at, fileSize});
            // A kill leaves no whole media box behind a header it cut: one there is damage, and
            // the file is kept for whoever can read it.
            layout.mayHoldAudio = layout.mayHoldAudio || next->mediaBox;
            break;
        }
        layout.damaged.append({at, next->found >= 0 ? next->found : fileSize});
        layout.skipped.append(layout.damaged.last());
        layout.mayHoldAudio = layout.mayHoldAudio || next->nonZero;
        if (next->found < 0)
            break;
        at = next->found;
    }
    return layout;
}

} // namespace ombrin::media
