#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace ombrin {

// The six steps of the import processing screen, in the order they are shown. The integer value is
// the step's identity (lists key rows by it) and its order.
enum class ProcessingStep : int {
    uploading = 0,
    transcribing = 1,
    identifyingSpeakers = 2,
    choosingTemplate = 3,
    summarizing = 4,
    finishing = 5,
};

namespace processing_step {
// The step for a raw value 0...5; nothing for any other integer.
std::optional<ProcessingStep> fromRawValue(int rawValue);
inline int rawValue(ProcessingStep step) { return static_cast<int>(step); }
// The step's title in English, the id of its text.
QString title(ProcessingStep step);
// The title as the screens show it: in the chosen language.
QString shownTitle(ProcessingStep step);
// All six steps in order.
const QList<ProcessingStep> &allCases();
} // namespace processing_step

inline bool operator<(ProcessingStep a, ProcessingStep b) { return static_cast<int>(a) < static_cast<int>(b); }
inline size_t qHash(ProcessingStep step, size_t seed = 0) { return ::qHash(static_cast<int>(step), seed); }

} // namespace ombrin
