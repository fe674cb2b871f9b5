/*
 * Draws the timed transcript as a list that is exactly as tall as its rows and leaves scrolling to
 * its surroundings. The delegate measures each row at the view's width and caches the height, and
 * paint() splits the row by the same constants, so the two must change together. A new width or a
 * model reset leads to relayout(), which clears the cached heights, sums them anew and fixes the
 * view's height. Player time flows into the model, whose changed rows are repainted, while a click
 * passes the row's start time to the seek callback.
 */
#include "notedetail/aligned_transcript_view.h"

#include "audio/audio_player_service.h"
#include "notedetail/aligned_transcript_model.h"
#include "store/transcript_segment.h"
#include "ui/app_fonts.h"
#include "ui/system_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace ombrin {

namespace {

// Alpha 76 of 255 is about 30 % opacity. The appearance is asked on each call, so a repaint picks
// up a switch between light and dark.
QColor tertiaryLabel() { return SystemColors::isDark() ? QColor(235, 235, 245, 76) : QColor(60, 60, 67, 76); }

} // namespace

// The font metrics are taken once here and reused for both measuring and painting.
AlignedTranscriptDelegate::AlignedTranscriptDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_accent(QColor(37, 99, 235))
    , m_timeFont(AppFonts::system(TextStyle::Caption2))
    , m_labelFont(AppFonts::system(12, FontWeight::Semibold))
    , m_timeHeight(QFontMetrics(m_timeFont).height())
    , m_timeAscent(QFontMetrics(m_timeFont).ascent())
    , m_labelLineHeight(QFontMetrics(m_labelFont).height())
    , m_text(AppFonts::system(TextStyle::Body))
{
}

// A height of -1 marks a row as not yet measured. Call this whenever the rows or the width change,
// since rowHeight() trusts whatever is cached.
void AlignedTranscriptDelegate::reset(int width, int rows)
{
    m_width = width;
    m_heights.assign(std::max(0, rows), -1);
}

// At a width of 600 the text gets 600 - 12 - 40 - 10 = 538. The floor of 40 keeps a very narrow
// view, below 102, from wrapping at zero or a negative width.
int AlignedTranscriptDelegate::textWidth() const { return std::max(40, m_width - 2 * inset - timeColumn - timeGap); }

int AlignedTranscriptDelegate::labelHeight(const QModelIndex &index) const
{
    // The height taken above the body, zero without a label. The first row skips the space above,
    // so the list starts flush with its top.
    if (index.data(AlignedTranscriptModel::SpeakerLabelRole).toString().isEmpty())
        return 0;
    return (index.row() > 0 ? labelSpaceAbove : 0) + m_labelLineHeight + labelGap;
}

int AlignedTranscriptDelegate::rowHeight(const QModelIndex &index) const
{
    const int row = index.row();
    // Rows outside the cache are those asked for before reset() has sized it; they get a one-line
    // estimate that is not stored.
    const bool sized = row >= 0 && row < int(m_heights.size());
    if (sized && m_heights[row] >= 0)
        return m_heights[row];
    // Before the view has a width the text is not wrapped: wrapping it at no width is wasted work.
    const int textHeight = sized ? m_text.height(index.data(Qt::DisplayRole).toString(), textWidth())
                                 : int(std::ceil(m_text.lineHeight()));
    // The body is as tall as the taller of text and time. With a text of 44 and a time of 13 it is
    // 44 + 12 = 56; the spacing makes the row 66, and a label line of 15 on a later row adds 6 +
    // 15 + 4, giving 91.
    const int body = std::max(textHeight, m_timeHeight) + 2 * inset;
    // The spacing between rows is part of the row above it, so the last row leaves it out and the
    // list has no gap at its end.
    const bool last = row == index.model()->rowCount() - 1;
    const int height = labelHeight(index) + body + (last ? 0 : rowSpacing);
    if (sized)
        m_heights[row] = height;
    return height;
}

QSize AlignedTranscriptDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    return QSize(m_width, rowHeight(index));
}

void AlignedTranscriptDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Starts as the whole row and shrinks from the top once a label is drawn; what remains is the
    // body plus its spacing.
    QRect r = option.rect;
    const QString label = index.data(AlignedTranscriptModel::SpeakerLabelRole).toString();
    if (!label.isEmpty()) {
        const int top = r.top() + (index.row() > 0 ? labelSpaceAbove : 0);
        painter->setFont(m_labelFont);
        painter->setPen(index.data(AlignedTranscriptModel::SpeakerColorRole).value<QColor>());
        painter->drawText(QRect(r.left(), top, r.width(), m_labelLineHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
        r.setTop(top + m_labelLineHeight + labelGap);
    }
    const bool last = index.row() == index.model()->rowCount() - 1;
    // The spacing is cut off so the highlight does not fill the gap to the next row.
    const QRect body(r.left(), r.top(), r.width(), r.height() - (last ? 0 : rowSpacing));
    if (index.data(AlignedTranscriptModel::ActiveRole).toBool()) {
        QColor fill = m_accent;
        fill.setAlphaF(0.1);
        QPainterPath path;
        path.addRoundedRect(QRectF(body), 8, 8);
        painter->fillPath(path, fill);
    }
    // The inset lies inside the highlight, which therefore reaches 6 beyond the time and the text.
    const QRect inner = body.adjusted(inset, inset, -inset, -inset);
    painter->setFont(m_timeFont);
    painter->setPen(tertiaryLabel());
    // The time's first line sits on the text's first line.
    const int timeTop = inner.top() + (qRound(m_text.ascent()) - m_timeAscent);
    painter->drawText(QRect(inner.left(), timeTop, timeColumn, m_timeHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(AlignedTranscriptModel::TimeLabelRole).toString());
    painter->setFont(m_text.font());
    painter->setPen(SystemColors::label());
    // The lines as measured for the row's height, so the text always fits the row.
    const QString text = index.data(Qt::DisplayRole).toString();
    // Must agree with textWidth(), which subtracts the same column and gap.
    const qreal x = inner.left() + timeColumn + timeGap;
    // drawText() with a point takes the baseline, not the top, so the first line starts one ascent
    // down.
    qreal baseline = inner.top() + m_text.ascent();
    for (const WordWrapper::Line &line : m_text.lines(text, textWidth())) {
        painter->drawText(QPointF(x, baseline), text.mid(line.start, line.length));
        baseline += m_text.lineHeight();
    }
    painter->restore();
}

// Keeps references to the model and, through the connection, the player's signal; it owns neither.
// The delegate is a child of the view.
AlignedTranscriptView::AlignedTranscriptView(AlignedTranscriptModel &model, AudioPlayerService &player,
                                             std::function<void(double)> onSeek, QWidget *parent)
    : QListView(parent)
    , m_model(&model)
    , m_delegate(new AlignedTranscriptDelegate(this))
    , m_onSeek(std::move(onSeek))
{
    setItemDelegate(m_delegate);
    setModel(&model);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list does not lay itself out again on a resize; relayout() does that once the heights
    // for the new width are known.
    setResizeMode(QListView::Fixed);
    setLayoutMode(QListView::SinglePass);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Sets the highlight for the present position, since the connection below reports only later
    // changes.
    model.setCurrentTime(player.currentTime());
    // Held by the view: the model outlives it, and each view built over it would add a listener.
    connect(&player, &AudioPlayerService::currentTimeChanged, this, [model = &model](double seconds) {
        model->setCurrentTime(seconds);
    });
    // The start is read from the row at the time of the click, so it belongs to the segments then
    // in the model.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (m_onSeek)
            m_onSeek(index.data(AlignedTranscriptModel::SegmentRole).value<TranscriptSegment>().start);
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        // Forgetting the width forces the layout through: new rows need measuring even when the
        // width is the same.
        m_laidOutWidth = -1;
        relayout();
    });
    // Until the first layout gives a width, the rows' one-line height stands in: a long transcript
    // then already overflows the screen's column, which shows its scroll bar before the rows are
    // wrapped, and the rows are measured once, at the width that stays.
    setFixedHeight(contentHeight());
}

void AlignedTranscriptView::setAccent(const QColor &accent)
{
    m_delegate->setAccent(accent);
    // The accent colours only the highlight, so a repaint is enough and the heights stay.
    viewport()->update();
}

int AlignedTranscriptView::contentHeight() const
{
    int total = 0;
    // Asks for every row, which after a reset() measures the whole transcript; later calls add up
    // cached values.
    for (int row = 0; row < m_model->rowCount(); ++row)
        total += m_delegate->rowHeight(m_model->index(row));
    return total;
}

QSize AlignedTranscriptView::sizeHint() const { return QSize(width(), height()); }

void AlignedTranscriptView::relayout()
{
    const int w = width();
    // Skips the costly measuring when the width is unchanged. The constructor's -1 matches no real
    // width, so the first call always runs.
    if (w == m_laidOutWidth)
        return;
    // Recorded before the height is set, because setFixedHeight() can bring another resize event
    // while this is still running.
    m_laidOutWidth = w;
    m_delegate->reset(w, m_model->rowCount());
    setFixedHeight(contentHeight());
    scheduleDelayedItemsLayout();
}

void AlignedTranscriptView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // A change of height alone is ignored; it usually comes from relayout() itself.
    if (event->size().width() != event->oldSize().width())
        relayout();
}

} // namespace ombrin
