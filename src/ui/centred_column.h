#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace ombrin {

// The widest a full-window screen lets its content run: lines of text and rows of controls stay
// readable and within reach on a wide window.
constexpr int readableMeasure = 600;

// A row holding content centred, as wide as the row up to maxWidth.
QHBoxLayout *centredRow(QWidget *content, int maxWidth);

// Gives owner a column at most maxWidth wide, centred (owner keeps painting its whole area), and
// returns the column's layout for owner's content. On a narrower window the column takes its width.
QVBoxLayout *centredColumn(QWidget *owner, int maxWidth = readableMeasure);

} // namespace ombrin
