/*
 * Holds what the person has picked and typed on one form and turns it into a single request. The
 * form's kind decides the category list, the texts and when sending is allowed. Each accepted
 * change emits changed, from which a view redraws itself by reading the getters. send() moves
 * through busy to either sent or an error text, and keeps the choice and the details, so a failed
 * send can be tried again.
 */
#include "settings/feedback_form_model.h"

#include "backend/api_client.h"
#include "platform/text_trim.h"

namespace ombrin {

namespace {

// Both lists and somethingElseSelected use this one constant, so the comparison cannot drift from
// the title shown.
const QString somethingElse = QStringLiteral("Something else");

} // namespace

FeedbackFormModel::FeedbackFormModel(Kind kind, QObject *parent) : QObject(parent), m_kind(kind) {}

const QStringList &FeedbackFormModel::categories() const
{
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid after the model is gone.
    static const QStringList feedback{QStringLiteral("I have a feature idea"), QStringLiteral("Make something better"),
                                      QStringLiteral("Something I love"), somethingElse};
    static const QStringList bugReport{QStringLiteral("Transcription is inaccurate"), QStringLiteral("Recording didn't work"),
                                       QStringLiteral("Summary or AI issue"),        QStringLiteral("Import failed"),
                                       QStringLiteral("Sync or account"),            QStringLiteral("Crashed or froze"),
                                       QStringLiteral("Something looks wrong"),      somethingElse};
    return m_kind == Kind::Feedback ? feedback : bugReport;
}

const FeedbackFormModel::Texts &FeedbackFormModel::texts(Kind kind)
{
    // Filled by position, so the order must follow the members of Texts: heading, intro, label,
    // placeholder and so on.
    static const Texts feedback{
        QStringLiteral(QT_TRID_NOOP("Help us make Ombrin better")),
        QStringLiteral(QT_TRID_NOOP("We take your experience seriously and read every message. Whatever would make Ombrin work "
                                    "better for you - an idea, a frustration, a wish - we want to hear it.")),
        QStringLiteral(QT_TRID_NOOP("Your feedback")),
        QStringLiteral(QT_TRID_NOOP("Tell us in your own words - the more specific, the more it helps.")),
        QStringLiteral(QT_TRID_NOOP("Send feedback")),
        QStringLiteral(QT_TRID_NOOP("Your app version and device info are attached automatically - no personal data.")),
        QStringLiteral(QT_TRID_NOOP("Couldn\u2019t send your feedback. Please check your connection and try again.")),
        QStringLiteral(QT_TRID_NOOP("Thanks - we got it")),
        QStringLiteral(QT_TRID_NOOP("We read every message. Your feedback shapes what we build next.")),
    };
    static const Texts bugReport{
        QStringLiteral(QT_TRID_NOOP("What went wrong?")),
        QStringLiteral(QT_TRID_NOOP("Pick what best describes it \u2014 or choose \u201cSomething else\u201d and tell us in your own words.")),
        QStringLiteral(QT_TRID_NOOP("Details (optional)")),
        QStringLiteral(QT_TRID_NOOP("Describe what happened \u2014 and the steps to reproduce it, if you can.")),
        QStringLiteral(QT_TRID_NOOP("Send report")),
        QStringLiteral(QT_TRID_NOOP("Your app version and device info are attached automatically to help us debug \u2014 no personal data.")),
        QStringLiteral(QT_TRID_NOOP("Couldn't send your report. Please check your connection and try again.")),
        QStringLiteral(QT_TRID_NOOP("Thanks \u2014 we got it")),
        QStringLiteral(QT_TRID_NOOP("We read every report. If we need more detail, we'll reach out.")),
    };
    return kind == Kind::Feedback ? feedback : bugReport;
}

QString FeedbackFormModel::editorLabel() const
{
    if (m_kind == Kind::BugReport && somethingElseSelected())
        return QStringLiteral(QT_TRID_NOOP("Details"));
    return texts(m_kind).label;
}

void FeedbackFormModel::select(const QString &category)
{
    // A title outside this form's list is ignored and the earlier choice stays. Picking the same
    // title again still emits changed.
    if (!categories().contains(category))
        return;
    m_selected = category;
    Q_EMIT changed();
}

void FeedbackFormModel::setDetails(const QString &details)
{
    if (details == m_details)
        return;
    m_details = details;
    Q_EMIT changed();
}

// False when nothing is selected: an empty optional equals no string.
bool FeedbackFormModel::somethingElseSelected() const { return m_selected == somethingElse; }

bool FeedbackFormModel::canSend() const
{
    if (!m_selected)
        return false;
    // Blanks and newlines alone do not count as details.
    const bool hasDetails = !trimWhitespaceAndNewlines(m_details).isEmpty();
    if (m_kind == Kind::Feedback)
        return hasDetails;
    // A bug report with a named category may go without details; "Something else" says nothing by
    // itself and needs them.
    return !somethingElseSelected() || hasDetails;
}

QString FeedbackFormModel::categoryText() const
{
    const QString title = m_selected.value_or(QString());
    return m_kind == Kind::Feedback ? QStringLiteral("Feedback - ") + title : title;
}

QCoro::Task<> FeedbackFormModel::send()
{
    // Refuses a missing category and a second send while one runs. The rule on details is in
    // canSend, which the caller asks beforehand.
    if (!m_selected || m_busy)
        co_return;
    // The form may be closed while the request is under way, so no member may be touched after the
    // await until this pointer has been checked.
    QPointer<FeedbackFormModel> self(this);
    Q_EMIT sendStarted();
    m_busy = true;
    // Clears the error of an earlier attempt, so it is not shown during the new one.
    m_errorText.reset();
    Q_EMIT changed();
    // Taken now: later edits do not reach this request.
    const QString category = categoryText();
    const QString message = trimWhitespaceAndNewlines(m_details);
    bool ok = false;
    try {
        co_await APIClient::shared().sendBugReport(category, message);
        ok = true;
    } catch (...) {
        // Every failure reads the same to the person; nothing is retried.
    }
    if (!self)
        co_return;
    if (ok)
        m_sent = true;
    else
        m_errorText = texts(m_kind).errorText;
    m_busy = false;
    Q_EMIT changed();
}

} // namespace ombrin
