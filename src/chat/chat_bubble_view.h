#pragma once

#include "chat/chat_bubble.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QLabel;
class QTextDocument;
class QToolButton;

namespace ombrin {

// One row of a conversation: a divider line with its label, the user's question on the right in
// an accent bubble, or an answer on the left in a grey bubble with Copy and Share under it. The
// answer's Markdown is laid out once per text and width, so a growing answer costs one row.
class ChatBubbleView : public QWidget
{
    Q_OBJECT
public:
    enum class Look { Divider, User, Assistant };

    // expectedWidth: the row's width when known, so that an answer is laid out only once.
    ChatBubbleView(const ChatBubble &message, const QColor &accent, int expectedWidth = 0, QWidget *parent = nullptr);
    ~ChatBubbleView() override;

    static Look lookOf(const QString &role);
    Look look() const { return m_look; }
    const ChatBubble &message() const { return m_message; }
    // Takes a changed row (a growing answer); only this row is laid out again.
    void setMessage(const ChatBubble &message);
    // Takes the next state of an answer being revealed (its text grows at the end).
    void setRevealedText(const ChatBubble &message);
    void setAccent(const QColor &accent);

    // The bubble's rectangle (tests and pictures); empty for a divider.
    QRect bubbleRect() const;
    QToolButton *copyButton() const { return m_copy; }
    QToolButton *shareButton() const { return m_share; }
    // The user's text label (selectable), null for other looks.
    QLabel *userLabel() const { return m_userLabel; }
    // The answer as the bubble draws it (rich text), empty for other looks.
    QString renderedHtml() const;

    // The space kept free at the side opposite the bubble.
    static constexpr int oppositeSpace = 60;
    static constexpr int sideMargin = 16;
    // The widest an answer's lines may run in a row of that width.
    static int wrapWidthFor(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Copies the shown text (never the text sent to the backend).
    void copy() const;

Q_SIGNALS:
    void shareRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Metrics
    {
        int width = -1;
        QSize text;   // the text's size inside the bubble
        int height = 0;
        int wrapWidth = 1;
    };
    const Metrics &metricsFor(int width) const;
    void applyText();
    void applyColors();
    void placeChildren();
    QRect textRect() const;
    QString anchorAt(const QPoint &pos) const;

    ChatBubble m_message;
    Look m_look;
    QColor m_accent;
    std::unique_ptr<QTextDocument> m_document; // assistant answers
    QLabel *m_userLabel = nullptr;
    QToolButton *m_copy = nullptr;
    QToolButton *m_share = nullptr;
    mutable Metrics m_metrics[2];
    mutable int m_nextSlot = 0;
    // Lines of a revealed answer laid out as blocks of their own; -1 when the text was read whole.
    int m_revealedLines = -1;
};

} // namespace ombrin
