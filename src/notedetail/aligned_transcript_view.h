#pragma once

#include "notedetail/word_wrapper.h"

#include <QListView>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

namespace ombrin {

class AlignedTranscriptModel;
class AudioPlayerService;

// Paints one transcript row: the optional speaker label, the time label in a 40-point column and
// the wrapped text, on the accent at 10 % opacity while the row is highlighted. Row heights are
// measured once per width, with the text wrapped by a WordWrapper and painted line by line as
// measured; until the view has given a width, rows report one line and nothing is measured.
class AlignedTranscriptDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AlignedTranscriptDelegate(QObject *parent = nullptr);

    static constexpr int rowSpacing = 10;
    static constexpr int labelGap = 4;
    static constexpr int labelSpaceAbove = 6;
    static constexpr int inset = 6;
    static constexpr int timeColumn = 40;
    static constexpr int timeGap = 10;

    void setAccent(const QColor &accent) { m_accent = accent; }
    // Forgets measured heights (new rows or a new width).
    void reset(int width, int rows);
    int rowHeight(const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int textWidth() const;
    int labelHeight(const QModelIndex &index) const;

    QColor m_accent;
    QFont m_timeFont;
    QFont m_labelFont;
    int m_timeHeight;
    int m_timeAscent;
    int m_labelLineHeight;
    mutable WordWrapper m_text;
    int m_width = 0;
    mutable std::vector<int> m_heights;
};

// The timed transcript of the note screen. It lies in the screen's scrolling column, so it has no
// scroll bars of its own and is as tall as its rows. Follows the player's position; a click on a
// row (its inset included) calls the seek function with the row's start.
class AlignedTranscriptView : public QListView
{
    Q_OBJECT
public:
    AlignedTranscriptView(AlignedTranscriptModel &model, AudioPlayerService &player,
                          std::function<void(double)> onSeek, QWidget *parent = nullptr);

    AlignedTranscriptModel &transcriptModel() const { return *m_model; }
    void setAccent(const QColor &accent);
    int contentHeight() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    AlignedTranscriptModel *m_model;
    AlignedTranscriptDelegate *m_delegate;
    std::function<void(double)> m_onSeek;
    int m_laidOutWidth = -1;
};

} // namespace ombrin
