#pragma once

#include "settings/feedback_form_model.h"

#include <QWidget>

#include <utility>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace ombrin {

// One form of the two: pick a category, write details, send; a thanks panel on success, a red
// line under the editor on failure with everything kept. Presented as a sheet; closing it keeps
// nothing.
class FeedbackFormView : public QWidget
{
    Q_OBJECT
public:
    explicit FeedbackFormView(FeedbackFormModel::Kind kind, QWidget *parent = nullptr);

    FeedbackFormModel &model() const { return *m_model; }
    const QList<QAbstractButton *> &categoryRows() const { return m_rows; }
    QPlainTextEdit *editor() const { return m_editor; }
    QLabel *editorLabel() const { return m_label; }
    QLabel *placeholder() const { return m_placeholder; }
    QLabel *errorLine() const { return m_error; }
    QAbstractButton *sendButton() const { return m_send; }
    QAbstractButton *closeButton() const { return m_close; }
    QAbstractButton *doneButton() const { return m_done; }
    QWidget *thanksPanel() const { return m_thanks; }

protected:
    bool event(QEvent *event) override;

private:
    void refresh();
    void dismissSheet();

    FeedbackFormModel *m_model;
    QList<QAbstractButton *> m_rows;
    QScrollArea *m_scroll = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_placeholder = nullptr;
    QLabel *m_error = nullptr;
    QAbstractButton *m_send = nullptr;
    QAbstractButton *m_close = nullptr;
    QAbstractButton *m_done = nullptr;
    QWidget *m_thanks = nullptr;
    // Busy, and an error shown, as last drawn.
    std::pair<bool, bool> m_sendState{false, false};
};

class FeedbackView : public FeedbackFormView
{
    Q_OBJECT
public:
    explicit FeedbackView(QWidget *parent = nullptr) : FeedbackFormView(FeedbackFormModel::Kind::Feedback, parent) {}
};

class BugReportView : public FeedbackFormView
{
    Q_OBJECT
public:
    explicit BugReportView(QWidget *parent = nullptr) : FeedbackFormView(FeedbackFormModel::Kind::BugReport, parent) {}
};

} // namespace ombrin
