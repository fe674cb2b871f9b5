#pragma once

#include <QDateTime>
#include <QStyledItemDelegate>
#include <QUuid>
#include <functional>
#include <optional>

namespace ombrin {

class NotesListContent;

// Paints the notes list's lines: day headings and note rows (avatar, title, status or detail line,
// duration), the selection tint, and on the row under the pointer the swipe actions at its edges.
class NoteRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class SwipeAction { None, Move, Delete, More };

    struct State
    {
        std::function<std::optional<QUuid>()> selectedNote;
        std::function<int()> hoveredRow;
        std::function<QString()> searchText;
        std::function<std::optional<QString>(int row)> snippet;
        std::function<QDateTime()> now;
    };

    NoteRowDelegate(const NotesListContent &content, State state, QObject *parent = nullptr);

    static constexpr int rowHeight = 58;
    static constexpr int headerHeight = 40;
    static constexpr int swipeButtonWidth = 64;

    // Which swipe action lies at a point of a row (leading Move; trailing Delete, then More).
    static SwipeAction swipeActionAt(const QRect &rowRect, const QPoint &point);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintHeader(QPainter &p, const QRect &rect, const QString &label) const;
    void paintRow(QPainter &p, const QStyleOptionViewItem &option, int row) const;
    void paintSwipeActions(QPainter &p, const QRect &rect, const QColor &accent) const;

    const NotesListContent &m_content;
    State m_state;
};

} // namespace ombrin
