#pragma once

#include "backend/summary_options.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace ombrin {

class NotesViewModel;

// The AI summary request of one note. It belongs to the notes view model, not to a note screen, so
// a request keeps running when the screen closes and its result is written by note id; a screen
// opened again for the note sees the running request. One request at a time per note.
class SummaryRequest : public QObject
{
    Q_OBJECT
public:
    static constexpr int characterLimit = 115000;

    // The request of the note, made on first use as a child of the view model.
    static SummaryRequest &forNote(NotesViewModel &notes, const QUuid &noteID);

    QUuid noteID() const { return m_noteID; }
    bool isSummarizing() const { return m_isSummarizing; }
    std::optional<QDateTime> startedAt() const { return m_startedAt; }
    std::optional<QString> error() const { return m_error; }

    // The body of "/api/v1/ai/action": the transcript cut to 115,000 characters, the style's
    // action, the slider's length word, the limit flag and the stored summary language if any.
    static QJsonObject requestBody(const QString &transcript, SummaryStyle style, double lengthValue,
                                   bool countAgainstLimit);
    // The text shown for a failed request.
    static QString errorText(std::exception_ptr error);

    // Asks for a summary and stores a non-blank one on the note. Does nothing while a request of
    // this note runs. Never throws: a failure ends in error().
    QCoro::Task<> generate(QString transcript, SummaryStyle style, double lengthValue, bool countAgainstLimit);

Q_SIGNALS:
    // isSummarizing, startedAt or error changed.
    void stateChanged();
    // A summary arrived and was written to the note.
    void summaryStored(const QString &summary);

private:
    SummaryRequest(NotesViewModel &notes, const QUuid &noteID);
    void setState(bool summarizing, std::optional<QDateTime> startedAt, std::optional<QString> error);

    QPointer<NotesViewModel> m_notes;
    QUuid m_noteID;
    bool m_isSummarizing = false;
    std::optional<QDateTime> m_startedAt;
    std::optional<QString> m_error;
};

} // namespace ombrin
