#include "ui/centred_column.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace ombrin {

QHBoxLayout *centredRow(QWidget *content, int maxWidth)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    content->setMaximumWidth(maxWidth);
    // The content's share outweighs the margins' until it reaches its maximum; the margins then
    // share the rest equally.
    constexpr int contentStretch = 10000;
    row->addStretch(1);
    row->addWidget(content, contentStretch);
    row->addStretch(1);
    return row;
}

QVBoxLayout *centredColumn(QWidget *owner, int maxWidth)
{
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *column = new QWidget(owner);
    column->setObjectName(QStringLiteral("centredColumn"));
    outer->addLayout(centredRow(column, maxWidth));
    return new QVBoxLayout(column);
}

} // namespace ombrin
