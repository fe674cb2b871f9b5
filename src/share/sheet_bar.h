#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace ombrin {

// A sheet's navigation bar: a plain "Cancel" at the leading end, the inline title in the middle and,
// when given, a button at the trailing end. The sheet connects the returned Cancel button.
QHBoxLayout *sheetNavigationBar(QWidget *sheet, const QString &title, QPushButton **cancel, QPushButton *trailing = nullptr);

} // namespace ombrin
