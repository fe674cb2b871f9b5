#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace ombrin {

// A vertical scroll area over a transparent column of rows (20 points around them, 12 between
// them) that keeps its rows at the top; the transcript columns of the meeting covers.
class ScrollColumn : public QScrollArea
{
public:
    explicit ScrollColumn(QWidget *parent = nullptr);

    // The widget rows are parented to.
    QWidget *column() const { return m_column; }
    // Adds a row after the others.
    void appendRow(QWidget *row);
    // Puts `row` where `old` was; `old` is left to the caller.
    void replaceRow(QWidget *old, QWidget *row);
    void removeRow(QWidget *row);
    // Scrolls to the end once the rows just added have been laid out.
    void scrollToEndSoon();

private:
    QWidget *m_column;
    QVBoxLayout *m_rows;
};

} // namespace ombrin
