/*
 * Sets up a scrolling column whose layout ends in a stretch that takes the spare height; new rows
 * go in just before that stretch.
 */
#include "ui/scroll_column.h"

#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ombrin {

ScrollColumn::ScrollColumn(QWidget *parent)
    : QScrollArea(parent)
    , m_column(new QWidget(this))
    , m_rows(new QVBoxLayout(m_column))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column->setAutoFillBackground(false);
    m_rows->setContentsMargins(20, 20, 20, 20);
    m_rows->setSpacing(12);
    m_rows->addStretch(1); // keeps the rows at the top
    setWidget(m_column);
    viewport()->setAutoFillBackground(false);
}

void ScrollColumn::appendRow(QWidget *row)
{
    // The count includes the stretch: with three rows it is 4, and index 3 lands after the last
    // row.
    m_rows->insertWidget(m_rows->count() - 1, row);
}

void ScrollColumn::replaceRow(QWidget *old, QWidget *row)
{
    // replaceWidget() hands back the old layout item, which is deleted here; the widget it held
    // lives on.
    delete m_rows->replaceWidget(old, row);
}

void ScrollColumn::removeRow(QWidget *row)
{
    // The row stays a child of the column, so the caller has to hide or delete it.
    m_rows->removeWidget(row);
}

void ScrollColumn::scrollToEndSoon()
{
    QTimer::singleShot(0, this, [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); });
}

} // namespace ombrin
