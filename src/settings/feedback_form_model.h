#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace ombrin {

// The state of the feedback form and of the bug-report form: one category out of a fixed list,
// the details, and one send at a time to the backend. Nothing is kept after the form closes.
class FeedbackFormModel : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Feedback, BugReport };

    // Every fixed text of one form.
    struct Texts
    {
        QString heading, intro, label, placeholder, sendTitle, footnote, errorText, thanksTitle, thanksText;
    };

    explicit FeedbackFormModel(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    const QStringList &categories() const;
    static const Texts &texts(Kind kind);
    // The label above the editor, which on the bug-report form depends on the category.
    QString editorLabel() const;

    std::optional<QString> selected() const { return m_selected; }
    void select(const QString &category);
    QString details() const { return m_details; }
    void setDetails(const QString &details);
    bool busy() const { return m_busy; }
    bool sent() const { return m_sent; }
    std::optional<QString> errorText() const { return m_errorText; }

    bool somethingElseSelected() const;
    bool canSend() const;
    // The category text the request carries.
    QString categoryText() const;

    // Sends the report; on success the thanks panel follows, on failure the error line.
    QCoro::Task<> send();

Q_SIGNALS:
    void changed();
    // Sent as a send starts: the editor gives up the keyboard.
    void sendStarted();

private:
    Kind m_kind;
    std::optional<QString> m_selected;
    QString m_details;
    bool m_busy = false;
    bool m_sent = false;
    std::optional<QString> m_errorText;
};

} // namespace ombrin
