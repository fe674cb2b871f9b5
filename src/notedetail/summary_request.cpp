#include "notedetail/summary_request.h"

#include "backend/api_client.h"
#include "backend/api_error.h"
#include "notedetail/summary_text.h"
#include "platform/clock.h"
#include "platform/grapheme_text.h"
#include "store/notes_view_model.h"

namespace ombrin {

SummaryRequest::SummaryRequest(NotesViewModel &notes, const QUuid &noteID)
    : QObject(&notes)
    , m_notes(&notes)
    , m_noteID(noteID)
{
    setObjectName(QStringLiteral("SummaryRequest:") + noteID.toString(QUuid::WithoutBraces));
}

SummaryRequest &SummaryRequest::forNote(NotesViewModel &notes, const QUuid &noteID)
{
    const QString name = QStringLiteral("SummaryRequest:") + noteID.toString(QUuid::WithoutBraces);
    if (auto *existing = notes.findChild<SummaryRequest *>(name, Qt::FindDirectChildrenOnly))
        return *existing;
    return *new SummaryRequest(notes, noteID);
}

QJsonObject SummaryRequest::requestBody(const QString &transcript, SummaryStyle style, double lengthValue,
                                        bool countAgainstLimit)
{
    const SummaryLength length = allCases<SummaryLength>().at(SummaryText::lengthStep(lengthValue));
    QJsonObject body{
        {QStringLiteral("text"), leadingCharacters(transcript, characterLimit)},
        {QStringLiteral("action"),
         style == SummaryStyle::Bullets ? QStringLiteral("bullet_points") : QStringLiteral("summarize")},
        {QStringLiteral("count_against_limit"), countAgainstLimit},
        {QStringLiteral("length"), toString(length)},
    };
    if (const std::optional<QString> language = promptName(currentSummaryLanguage()))
        body.insert(QStringLiteral("summary_language"), *language);
    return body;
}

QString SummaryRequest::errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const APIError &apiError) {
        const QString text = apiError.errorDescription();
        return text.isEmpty() ? QStringLiteral(QT_TRID_NOOP("Couldn't generate a summary. Please try again.")) : text;
    } catch (...) {
        return QStringLiteral(QT_TRID_NOOP("Couldn't generate a summary. Check your connection and try again."));
    }
}

void SummaryRequest::setState(bool summarizing, std::optional<QDateTime> startedAt, std::optional<QString> error)
{
    m_isSummarizing = summarizing;
    m_startedAt = std::move(startedAt);
    m_error = std::move(error);
    Q_EMIT stateChanged();
}

QCoro::Task<> SummaryRequest::generate(QString transcript, SummaryStyle style, double lengthValue,
                                       bool countAgainstLimit)
{
    if (m_isSummarizing)
        co_return;
    setState(true, Clock::shared().now(), std::nullopt);
    QPointer<SummaryRequest> self(this);
    std::optional<QString> result;
    std::optional<QString> failure;
    try {
        const AISummaryResponse reply =
            co_await APIClient::shared().aiAction(requestBody(transcript, style, lengthValue, countAgainstLimit));
        if (SummaryText::isBlank(reply.result))
            failure = QStringLiteral(QT_TRID_NOOP("The summary came back empty. Please try again."));
        else
            result = reply.result;
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (result && m_notes)
        m_notes->updateSummary(m_noteID, *result);
    setState(false, std::nullopt, failure);
    if (result)
        Q_EMIT summaryStored(*result);
}

} // namespace ombrin
