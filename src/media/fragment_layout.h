#pragma once

#include "media/checked_input.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace ombrin::media {

// The top-level boxes of an MP4 file as they lie on the disk, read beside the demuxer. A recording
// is a header (its type box, then moov) and a fragment a second: a moof box, its header, then its
// audio in an mdat box. Damage (a crash of the machine, a disk that gave back the wrong blocks)
// can leave bytes where a box should begin that are no box, or a box that claims a length it does
// not have; the demuxer takes such bytes for the file's end, or for one box up to it, and finds
// none of the audio behind them. Read here, the file says what it holds.
struct FragmentLayout
{
    // Where a box should begin and none does: each part from there up to the next fragment, or up
    // to the file's end when no fragment follows.
    QList<CheckedInput::Range> damaged;
    // What the demuxer is to skip so that it reads every whole fragment: the damaged parts, and a
    // last box other than a media box that the file's end cut (a kill while a fragment's header
    // was written), for the demuxer refuses the whole file over it.
    QList<CheckedInput::Range> skipped;
    // Fragment headers whose length runs past the boxes they hold, with a media box right behind
    // those (so past the file's end, or into their own audio): a damaged length field, for a kill
    // cuts a file and never makes a length longer. The demuxer reads them as long as they are.
    QList<CheckedInput::Range> mended;
    // Whether the file begins with its type box: only then may those parts be read as boxes the
    // demuxer skips (CheckedInput::readAsFreeBoxes), or those headers as mended
    // (CheckedInput::readWithOwnLengths).
    bool beginsAsMp4 = false;
    // Whether anything in the file may hold audio: a whole media box, or damaged bytes that are
    // not all zero. A header alone, or a header and a last fragment a kill cut, holds none.
    bool mayHoldAudio = false;
    // Where the audio of the last whole fragment begins (-1: none): a copy of all the file holds
    // reaches it. A last fragment cut by the file's end is not whole.
    int64_t lastWholeFragmentAudio = -1;
};

// nullopt when the system refused a read, as input.systemError() then says. A file that is not a
// regular file is not read: it may hold audio, and nothing is known of its parts.
std::optional<FragmentLayout> readFragmentLayout(CheckedInput &input);

} // namespace ombrin::media
