#pragma once

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

namespace ombrin {

// Counts successful transcriptions and decides when to offer the "How's Ombrin working for you?"
// card: once per application version, and never twice within 90 days. The main window draws the
// card while isPresented is true.
class ReviewCoordinator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)

public:
    static constexpr const char *successCountKey = "review.transcriptionSuccessCount";
    static constexpr const char *lastPromptedVersionKey = "review.lastPromptedVersion";
    static constexpr const char *lastPromptedAtKey = "review.lastPromptedAt";
    static constexpr const char *positiveMomentCountKey = "review.positiveMomentCount";
    static constexpr double minimumSecondsBetweenPrompts = 7776000.0;

    explicit ReviewCoordinator(QObject *parent = nullptr);
    static ReviewCoordinator &shared();

    bool isPresented() const { return m_presented; }
    void setPresented(bool presented);

    // Counts a successful transcription whose transcript is not blank.
    void recordTranscriptionSuccess(const QString &text);
    bool canPrompt() const;
    // Raises the card 0.8 s later when a transcription has succeeded and a prompt is allowed.
    QCoro::Task<> maybePrompt();
    // Records an answer from the card.
    void markPrompted();
    // The application version, "?" when it is unknown.
    static QString currentVersion();

    // One more positive moment (a finished transcription); the note screen shares this counter.
    static void recordPositiveMoment();

Q_SIGNALS:
    void isPresentedChanged();

private:
    bool m_presented = false;
};

} // namespace ombrin
