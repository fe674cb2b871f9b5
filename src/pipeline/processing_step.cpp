/*
 * Maps the import steps to and from their integers, titles and display order. The titles stay
 * English here because they double as translation ids; shownTitle does the lookup. A new step
 * needs an enumerator, a title case and an entry in allCases.
 */
#include "pipeline/processing_step.h"

#include "platform/shown_text.h"

namespace ombrin::processing_step {

std::optional<ProcessingStep> fromRawValue(int rawValue)
{
    // The upper bound is the last enumerator, so finishing must stay last and the values must have
    // no gaps; 5 is accepted and 6 is not.
    if (rawValue < 0 || rawValue > static_cast<int>(ProcessingStep::finishing))
        return std::nullopt;
    return static_cast<ProcessingStep>(rawValue);
}

QString title(ProcessingStep step)
{
    // Three full stops, not an ellipsis character: the screen shows these exactly (translated, see shownTitle).
    switch (step) {
    case ProcessingStep::uploading: return QStringLiteral(QT_TRID_NOOP("Uploading..."));
    case ProcessingStep::transcribing: return QStringLiteral(QT_TRID_NOOP("Transcribing"));
    case ProcessingStep::identifyingSpeakers: return QStringLiteral(QT_TRID_NOOP("Identifying Speakers"));
    case ProcessingStep::choosingTemplate: return QStringLiteral(QT_TRID_NOOP("Choosing best template"));
    case ProcessingStep::summarizing: return QStringLiteral(QT_TRID_NOOP("Summarizing"));
    case ProcessingStep::finishing: return QStringLiteral(QT_TRID_NOOP("Finishing Up..."));
    }
    // Reached only by a value cast from outside the enumerators, which gets a null string.
    return {};
}

QString shownTitle(ProcessingStep step) { return shownMessage(title(step)); }

const QList<ProcessingStep> &allCases()
{
    // Built once on first use, so the returned reference stays valid for callers such as
    // ProcessingState::steps.
    static const QList<ProcessingStep> steps = {
        ProcessingStep::uploading,        ProcessingStep::transcribing, ProcessingStep::identifyingSpeakers,
        ProcessingStep::choosingTemplate, ProcessingStep::summarizing,  ProcessingStep::finishing,
    };
    return steps;
}

} // namespace ombrin::processing_step
