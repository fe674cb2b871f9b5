#include "ui/growing_text_field.h"

#include <QFontMetrics>
#include <QTextBlock>

#include <algorithm>

namespace ombrin {

GrowingTextField::GrowingTextField(int maxLines, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_maxLines(std::max(1, maxLines))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    connect(this, &QPlainTextEdit::textChanged, this, &GrowingTextField::fitHeight);
    fitHeight();
}

void GrowingTextField::setPlaceholderText(const QString &text)
{
    QPlainTextEdit::setPlaceholderText(text);
    fitHeight();
}

void GrowingTextField::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // A new width wraps the text anew.
    fitHeight();
}

void GrowingTextField::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeight();
}

void GrowingTextField::fitHeight()
{
    // Each paragraph is measured at the viewport's width here: the editor lays its blocks out lazily, so
    // their own line counts can still be stale when the text has just changed.
    const QFontMetrics metrics(font());
    const int width = viewport()->width();
    int lines = 0;
    // An empty field draws its hint wrapped at words, from its top.
    const bool hint = document()->isEmpty() && !placeholderText().isEmpty() && width > 0;
    if (hint) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, placeholderText());
        lines = std::max(1, qRound(double(bounds.height()) / metrics.lineSpacing()));
    }
    for (QTextBlock block = document()->begin(); !hint && block.isValid() && lines < m_maxLines; block = block.next()) {
        if (width <= 0 || block.text().isEmpty()) {
            ++lines;
            continue;
        }
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 20),
                                                  Qt::TextWordWrap | Qt::TextWrapAnywhere, block.text());
        lines += std::max(1, qRound(double(bounds.height()) / metrics.lineSpacing()));
    }
    m_visibleLines = std::clamp(lines, 1, m_maxLines);
    setVerticalScrollBarPolicy(m_visibleLines >= m_maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int height = m_visibleLines * metrics.lineSpacing() + 4;
    if (this->height() != height) {
        setFixedHeight(height);
        // A height set while a new width is being handled does not reach the viewport by itself.
        setViewportMargins(viewportMargins());
    }
}

} // namespace ombrin
