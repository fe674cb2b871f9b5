#include "chat/chat_bubble_view.h"

#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/markdown_text.h"
#include "ui/screen.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>

namespace ombrin {

namespace {

constexpr int dividerTop = 6;
constexpr int dividerGap = 10;
constexpr int rowSpacing = 8; // between the free space and the column
constexpr int textPadX = 14;
constexpr int textPadY = 10;
constexpr int columnSpacing = 4;
constexpr int buttonSpacing = 14;
constexpr qreal bubbleRadius = 18;

QFont bodyFont() { return AppFonts::jakarta(16); }
QFont dividerFont() { return AppFonts::system(TextStyle::Caption2, FontWeight::Semibold); }

QToolButton *actionButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(AppFonts::system(TextStyle::Caption2));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
    return button;
}

} // namespace

ChatBubbleView::Look ChatBubbleView::lookOf(const QString &role)
{
    if (role == QLatin1String(ChatBubble::dividerRole))
        return Look::Divider;
    if (role == QLatin1String(ChatBubble::userRole))
        return Look::User;
    return Look::Assistant;
}

ChatBubbleView::ChatBubbleView(const ChatBubble &message, const QColor &accent, int expectedWidth, QWidget *parent)
    : QWidget(parent)
    , m_message(message)
    , m_look(lookOf(message.role))
    , m_accent(accent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    switch (m_look) {
    case Look::Divider:
        setAccessibleName(m_message.content);
        break;
    case Look::User:
        m_userLabel = new QLabel(this);
        m_userLabel->setTextFormat(Qt::PlainText);
        m_userLabel->setWordWrap(true);
        m_userLabel->setFont(bodyFont());
        m_userLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_userLabel->setCursor(Qt::IBeamCursor);
        break;
    case Look::Assistant:
        m_document = std::make_unique<QTextDocument>();
        m_document->setDocumentMargin(0);
        m_document->setDefaultFont(bodyFont());
        m_document->setUndoRedoEnabled(false);
        // Laid out once, at the width the row will have.
        if (expectedWidth > 0)
            m_document->setTextWidth(wrapWidthFor(expectedWidth));
        setMouseTracking(true);
        // A growing answer repaints only its new part (setRevealedText, resizeEvent).
        setAttribute(Qt::WA_StaticContents);
        m_copy = actionButton(localized("Copy"), this);
        m_share = actionButton(localized("Share"), this);
        connect(m_copy, &QToolButton::clicked, this, &ChatBubbleView::copy);
        connect(m_share, &QToolButton::clicked, this, &ChatBubbleView::shareRequested);
        break;
    }
    applyColors();
    applyText();
}

ChatBubbleView::~ChatBubbleView() = default;

void ChatBubbleView::setRevealedText(const ChatBubble &message)
{
    if (m_look != Look::Assistant || !message.content.startsWith(m_message.content)) {
        setMessage(message);
        return;
    }
    if (message.content == m_message.content)
        return;
    // The answer grows at its end: lines already complete stay laid out, and only the line being
    // written is set again, so a long answer costs one paragraph per update. The finished answer
    // is read as a whole once (setMessage).
    const qsizetype shownBefore = m_revealedLines < 0 ? 0 : m_message.content.size();
    m_message = message;
    const auto lineHtml = [](QStringView line) {
        return QLatin1String("<span style=\"white-space: pre-wrap;\">") + MarkdownText::toHtmlFragment(line.toString()) +
               QLatin1String("</span>");
    };
    if (m_revealedLines < 0) {
        m_document->clear();
        m_document->setDefaultStyleSheet(MarkdownText::linkStyleSheet(m_accent));
        m_revealedLines = 0;
    }
    // Where the repaint starts: the top of the line being written before this update.
    const QTextBlock open = m_document->lastBlock();
    const qreal changedTop = m_document->documentLayout()->blockBoundingRect(open).top();
    // Only the text after the last complete line is read again: the line that was being written
    // and whatever came after it.
    const qsizetype openStart = m_message.content.lastIndexOf(QLatin1Char('\n'), std::max<qsizetype>(shownBefore - 1, 0));
    const qsizetype from = shownBefore == 0 || openStart < 0 ? 0 : openStart + 1;
    const QList<QStringView> lines = QStringView(m_message.content).mid(from).split(QLatin1Char('\n'));
    QTextCursor cursor(m_document.get());
    // One edit: the document lays itself out once, and the cursor never asks for line positions.
    cursor.beginEditBlock();
    cursor.setPosition(open.position());
    cursor.setPosition(open.position() + open.length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock();
            ++m_revealedLines;
        }
        if (!lines.at(i).isEmpty())
            cursor.insertHtml(lineHtml(lines.at(i)));
    }
    cursor.endEditBlock();
    const QRect bubbleBefore = width() > 0 ? bubbleRect() : QRect();
    for (Metrics &m : m_metrics)
        m = Metrics();
    const QRect bubble = width() > 0 ? bubbleRect() : QRect();
    // Most words land on the line being written: the row keeps its height, and the conversation
    // is laid out again only when a line is added.
    if (width() <= 0 || bubble.height() != bubbleBefore.height())
        updateGeometry();
    placeChildren();
    // Only what changed is drawn again: the part of the answer from the line that was being written
    // down (mostly out of sight, as the area does not follow a growing answer), or all of it when
    // the bubble widened.
    if (bubble.width() != bubbleBefore.width())
        update();
    else
        update(QRect(0, textRect().top() + int(std::floor(changedTop)), width(), height()));
}

void ChatBubbleView::setMessage(const ChatBubble &message)
{
    const Look look = lookOf(message.role);
    if (look != m_look) {
        // A row never changes its role on screen; rebuilding is the caller's job.
        return;
    }
    // An answer shown line by line while it was revealed is read whole once it is finished.
    const bool textChanged = message.content != m_message.content || m_revealedLines >= 0;
    m_message = message;
    if (textChanged)
        applyText();
}

void ChatBubbleView::setAccent(const QColor &accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    applyColors();
    // Links take the accent when the answer is read in.
    if (m_look == Look::Assistant)
        applyText();
    update();
}

void ChatBubbleView::applyText()
{
    for (Metrics &m : m_metrics)
        m = Metrics();
    switch (m_look) {
    case Look::Divider:
        break;
    case Look::User:
        m_userLabel->setText(m_message.content);
        setAccessibleName(m_message.content);
        break;
    case Look::Assistant:
        m_revealedLines = -1;
        m_document->setDefaultStyleSheet(MarkdownText::linkStyleSheet(m_accent));
        m_document->setHtml(MarkdownText::toHtml(m_message.content));
        setAccessibleName(m_message.content);
        break;
    }
    updateGeometry();
    placeChildren();
    update();
}

void ChatBubbleView::applyColors()
{
    if (m_userLabel)
        Screen::setTextColor(m_userLabel, Qt::white);
    const QColor secondary = SystemColors::secondaryLabel();
    for (QToolButton *button : {m_copy, m_share}) {
        if (!button)
            continue;
        Screen::setTextColor(button, secondary);
        const char *symbol = button == m_copy ? "doc.on.doc" : "square.and.arrow.up";
        button->setIcon(QIcon(SymbolImage::pixmap(QString::fromLatin1(symbol), 11, FontWeight::Regular, secondary)));
        button->setIconSize(QSize(11, 11));
    }
}

void ChatBubbleView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyColors();
}

const ChatBubbleView::Metrics &ChatBubbleView::metricsFor(int width) const
{
    for (const Metrics &m : m_metrics)
        if (m.width == width)
            return m;
    // Two widths are kept: a scroll area asks with and without its scroll bar.
    Metrics &m = m_metrics[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % 2;
    m = Metrics();
    m.width = width;
    if (m_look == Look::Divider) {
        m.height = dividerTop + QFontMetrics(dividerFont()).height();
        return m;
    }
    const int maxText = wrapWidthFor(width);
    m.wrapWidth = maxText;
    if (m_look == Look::User) {
        const QFontMetrics fm(bodyFont());
        const QRect bounds = fm.boundingRect(QRect(0, 0, maxText, 1 << 20),
                                             Qt::TextWordWrap | Qt::TextExpandTabs, m_message.content);
        const int w = std::min(maxText, bounds.width() + 1);
        m.text = QSize(w, std::max(m_userLabel->heightForWidth(w), fm.height()));
        m.height = m.text.height() + 2 * textPadY;
    } else {
        // Every change of the text width lays the whole answer out again.
        if (m_document->textWidth() != maxText)
            m_document->setTextWidth(maxText);
        const int w = std::min(maxText, int(std::ceil(m_document->idealWidth())));
        m.text = QSize(std::max(w, 1), std::max(int(std::ceil(m_document->size().height())),
                                                 QFontMetrics(bodyFont()).height()));
        const int buttons = std::max(m_copy->sizeHint().height(), m_share->sizeHint().height());
        m.height = m.text.height() + 2 * textPadY + columnSpacing + buttons;
    }
    return m;
}

int ChatBubbleView::wrapWidthFor(int width)
{
    return std::max(1, width - 2 * sideMargin - oppositeSpace - rowSpacing - 2 * textPadX);
}

int ChatBubbleView::heightForWidth(int width) const { return metricsFor(width).height; }

QSize ChatBubbleView::sizeHint() const
{
    // Before the row has a width its height is asked through heightForWidth only.
    if (width() <= 0)
        return {2 * sideMargin + oppositeSpace + 80, 2 * textPadY + QFontMetrics(bodyFont()).height()};
    return {width(), heightForWidth(width())};
}

QSize ChatBubbleView::minimumSizeHint() const { return {2 * sideMargin + oppositeSpace + 40, 0}; }

QRect ChatBubbleView::bubbleRect() const
{
    if (m_look == Look::Divider)
        return {};
    const Metrics &m = metricsFor(width());
    const QSize size(m.text.width() + 2 * textPadX, m.text.height() + 2 * textPadY);
    const int x = m_look == Look::User ? width() - sideMargin - size.width() : sideMargin;
    return {QPoint(x, 0), size};
}

QRect ChatBubbleView::textRect() const
{
    return bubbleRect().adjusted(textPadX, textPadY, -textPadX, -textPadY);
}

QString ChatBubbleView::renderedHtml() const { return m_document ? m_document->toHtml() : QString(); }

void ChatBubbleView::placeChildren()
{
    if (m_look == Look::Divider || width() <= 0)
        return;
    if (m_userLabel) {
        m_userLabel->setGeometry(textRect());
        return;
    }
    const QRect bubble = bubbleRect();
    const QSize copySize = m_copy->sizeHint();
    const QSize shareSize = m_share->sizeHint();
    const int y = bubble.bottom() + 1 + columnSpacing;
    m_copy->setGeometry(QRect(QPoint(bubble.left(), y), copySize));
    m_share->setGeometry(QRect(QPoint(bubble.left() + copySize.width() + buttonSpacing, y), shareSize));
}

void ChatBubbleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
    // Another width wraps the text anew; a taller row repaints only what it gained.
    if (event->size().width() != event->oldSize().width())
        update();
}

void ChatBubbleView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::Divider) {
        const QFont font = dividerFont();
        const QFontMetrics fm(font);
        const QRect area(sideMargin, dividerTop, width() - 2 * sideMargin, fm.height());
        const int textWidth = fm.horizontalAdvance(m_message.content);
        // The label keeps its natural width; the lines give way.
        const int textLeft = area.center().x() - textWidth / 2;
        const qreal lineY = area.center().y() + 0.5;
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::separator());
        const qreal leftEnd = textLeft - dividerGap;
        const qreal rightStart = textLeft + textWidth + dividerGap;
        if (leftEnd > area.left())
            painter.drawRect(QRectF(area.left(), lineY - 0.25, leftEnd - area.left(), 0.5));
        if (rightStart < area.right())
            painter.drawRect(QRectF(rightStart, lineY - 0.25, area.right() - rightStart, 0.5));
        painter.setFont(font);
        painter.setPen(SystemColors::secondaryLabel());
        painter.drawText(QRect(textLeft, area.top(), textWidth, area.height()), Qt::AlignCenter | Qt::TextSingleLine,
                         m_message.content);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(bubbleRect()), bubbleRadius, bubbleRadius);
    painter.fillPath(path, m_look == Look::User ? m_accent : SystemColors::gray5());
    if (m_document) {
        const QRect text = textRect();
        painter.translate(text.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.palette.setColor(QPalette::Text, SystemColors::label());
        // Only the exposed part of a long answer is drawn.
        context.clip = QRectF(event->rect().translated(-text.topLeft())).intersected(QRectF(0, 0, text.width(), text.height()));
        // Lines break at the widest text the row allows; the bubble hugs the widest line.
        const int wrapWidth = metricsFor(width()).wrapWidth;
        if (m_document->textWidth() != wrapWidth)
            m_document->setTextWidth(wrapWidth);
        m_document->documentLayout()->draw(&painter, context);
    }
}

QString ChatBubbleView::anchorAt(const QPoint &pos) const
{
    if (!m_document)
        return {};
    const QRect text = textRect();
    if (!text.contains(pos))
        return {};
    const int wrapWidth = metricsFor(width()).wrapWidth;
    if (m_document->textWidth() != wrapWidth)
        m_document->setTextWidth(wrapWidth);
    return m_document->documentLayout()->anchorAt(QPointF(pos - text.topLeft()));
}

void ChatBubbleView::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(anchorAt(event->position().toPoint()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void ChatBubbleView::mouseReleaseEvent(QMouseEvent *event)
{
    const QString href = anchorAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !href.isEmpty())
        MarkdownText::openLink(href);
    QWidget::mouseReleaseEvent(event);
}

void ChatBubbleView::copy() const
{
    QGuiApplication::clipboard()->setText(m_message.content);
}

} // namespace ombrin
