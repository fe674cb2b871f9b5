#include "pipeline/processing_step.h"

namespace ombrin::processing_step {

std::optional<ProcessingStep> fromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > static_cast<int>(ProcessingStep::finishing))
        return std::nullopt;
    return static_cast<ProcessingStep>(rawValue);
}

QString title(ProcessingStep step)
{
    // Three full stops, not an ellipsis character: the screen shows these exactly.
    switch (step) {
    case ProcessingStep::uploading: return QStringLiteral("Uploading...");
    case ProcessingStep::transcribing: return QStringLiteral("Transcribing");
    case ProcessingStep::identifyingSpeakers: return QStringLiteral("Identifying Speakers");
    case ProcessingStep::choosingTemplate: return QStringLiteral("Choosing best template");
    case ProcessingStep::summarizing: return QStringLiteral("Summarizing");
    case ProcessingStep::finishing: return QStringLiteral("Finishing Up...");
    }
    return {};
}

const QList<ProcessingStep> &allCases()
{
    static const QList<ProcessingStep> steps = {
        ProcessingStep::uploading,        ProcessingStep::transcribing, ProcessingStep::identifyingSpeakers,
        ProcessingStep::choosingTemplate, ProcessingStep::summarizing,  ProcessingStep::finishing,
    };
    return steps;
}

} // namespace ombrin::processing_step
