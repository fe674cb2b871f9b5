#pragma once

#include <QString>

namespace ombrin {

// The pasted-link check of the meeting-link sheet: after trimming and lower-casing, the text begins
// with "http" and names one of the meeting services' hosts anywhere.
bool isSupportedMeetingLink(const QString &link);

} // namespace ombrin
