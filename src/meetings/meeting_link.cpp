/*
 * Decides whether pasted text counts as a meeting link, by matching plain text and without parsing
 * a URL.
 */
#include "meetings/meeting_link.h"

#include "meetings/google_calendar_service.h"
#include "meetings/meeting_speakers.h"

namespace ombrin {

bool isSupportedMeetingLink(const QString &link)
{
    const QString lower = trimWhitespaceAndNewlines(link).toLower();
    if (!lower.startsWith(QLatin1String("http")))
        return false;
    // The comparison is case-sensitive on lower-cased text, so the hosts must be lower case to
    // match.
    for (const QString &host : meetingServiceHosts()) {
        if (lower.contains(host))
            return true;
    }
    return false;
}

} // namespace ombrin
