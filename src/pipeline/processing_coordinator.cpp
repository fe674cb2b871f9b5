/*
 * Switches the import screen on and off, remembers its note and texts, and mirrors its visibility
 * in a process-wide flag. An import starts with presentForImport, reports progress through
 * state(), and ends with dismiss or, holding its ticket, dismissIfCurrent. The property setters
 * signal only on a real change.
 */
#include "pipeline/processing_coordinator.h"

#include "platform/notifier.h"

namespace ombrin {

namespace {
// Kept outside the coordinator, so a reader on another thread neither creates the QObject nor
// touches its unguarded members.
std::atomic<bool> screenVisible{false};
}

bool processingScreenVisible() { return screenVisible.load(); }
void setProcessingScreenVisible(bool visible) { screenVisible.store(visible); }

ProcessingCoordinator::ProcessingCoordinator(QObject *parent)
    : QObject(parent)
    , m_etaText(QStringLiteral(QT_TRID_NOOP("Aprox < 1 min")))
    , m_doneCTA(QStringLiteral(QT_TRID_NOOP("Enjoy Summary")))
{
}

ProcessingCoordinator &ProcessingCoordinator::shared()
{
    // Kept for the life of the process.
    static ProcessingCoordinator *coordinator = new ProcessingCoordinator;
    return *coordinator;
}

void ProcessingCoordinator::setPresented(bool presented)
{
    if (m_presented == presented)
        return;
    m_presented = presented;
    Q_EMIT isPresentedChanged();
}

void ProcessingCoordinator::setEtaText(const QString &text)
{
    if (m_etaText == text)
        return;
    m_etaText = text;
    Q_EMIT etaTextChanged();
}

void ProcessingCoordinator::setDoneCTA(const QString &text)
{
    if (m_doneCTA == text)
        return;
    m_doneCTA = text;
    Q_EMIT doneCTAChanged();
}

void ProcessingCoordinator::setAllowLeave(bool allow)
{
    if (m_allowLeave == allow)
        return;
    m_allowLeave = allow;
    Q_EMIT allowLeaveChanged();
}

bool ProcessingCoordinator::isShowing(const QUuid &noteID) const
{
    if (!m_presented || !m_currentNoteID)
        return false;
    return *m_currentNoteID == noteID;
}

int ProcessingCoordinator::presentForImport(const QString &etaText, const QString &doneCTA,
                                            std::optional<QUuid> noteID)
{
    // Must come before new progress: ProcessingState::advance ignores steps while an earlier
    // import's done flag is still set.
    m_state.reset();
    setEtaText(etaText);
    setDoneCTA(doneCTA);
    setAllowLeave(true);
    setCurrentNoteID(noteID);
    Notifier::shared().requestAuthorization();
    setProcessingScreenVisible(true);
    setPresented(true);
    return ++m_presentation;
}

void ProcessingCoordinator::dismissIfCurrent(int ticket)
{
    // Tickets count up from 1. If two imports hold 1 and 2, a late call with 1 does nothing, while
    // 2 still closes the screen.
    if (ticket == m_presentation)
        dismiss();
}

void ProcessingCoordinator::dismiss()
{
    setPresented(false);
    setCurrentNoteID(std::nullopt);
    setProcessingScreenVisible(false);
}

} // namespace ombrin
