/*
 * Builds a sheet's top row, with the title stretched between Cancel and a trailing button or an
 * equal gap.
 */
#include "share/sheet_bar.h"

#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ombrin {

// The widgets become children of sheet, but the returned layout has no parent until the caller
// adds it to one. cancel must not be null, as it is written unconditionally.
QHBoxLayout *sheetNavigationBar(QWidget *sheet, const QString &title, QPushButton **cancel, QPushButton *trailing)
{
    auto *bar = new QHBoxLayout;
    auto *button = new QPushButton(localized("Cancel"), sheet);
    button->setObjectName(QStringLiteral("cancel"));
    button->setFlat(true);
    PresentedOverlay::setCloseButton(button);
    auto *label = new QLabel(title, sheet);
    label->setFont(AppFonts::system(TextStyle::Headline));
    label->setAlignment(Qt::AlignCenter);
    bar->addWidget(button);
    bar->addWidget(label, 1);
    if (trailing)
        bar->addWidget(trailing);
    else
        bar->addSpacing(button->sizeHint().width());
    *cancel = button;
    return bar;
}

} // namespace ombrin
