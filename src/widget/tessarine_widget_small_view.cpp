/*
 * Builds the small widget's single column once, from an entry, of which it uses only the note
 * count. The caption stays at the top and the record prompt at the bottom, with the count below it
 * when there are notes. One link covers the whole view, and the gradient is painted by the view
 * itself, behind its children.
 */
#include "widget/tessarine_widget_small_view.h"

#include "widget/widget_kit.h"
#include "widget/widget_style.h"

#include <QBoxLayout>
#include <QPainter>

namespace ombrin {

using widgetstyle::TextStyle;
using widgetstyle::white;

TessarineWidgetSmallView::TessarineWidgetSmallView(const TessarineEntry &entry, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolImage(QStringLiteral("waveform.circle.fill"), TextStyle::title3, white()), 0, Qt::AlignVCenter);
    auto *caption = new WidgetText(QStringLiteral("Ombrin"), TextStyle::caption, true, white(0.9));
    caption->setObjectName(QStringLiteral("caption"));
    header->addWidget(caption, 0, Qt::AlignVCenter);
    header->addStretch(1);
    column->addLayout(header);

    // Pushes everything added after it to the bottom edge.
    column->addStretch(1);

    auto *record = new QHBoxLayout;
    record->setSpacing(6);
    record->addWidget(new SymbolImage(QStringLiteral("mic.fill"), TextStyle::title2, white()), 0, Qt::AlignVCenter);
    auto *prompt = new QVBoxLayout;
    prompt->setSpacing(1);
    prompt->addWidget(new WidgetText(widgetstyle::localized("Click to"), TextStyle::caption2, false, white(0.7)));
    prompt->addWidget(new WidgetText(widgetstyle::localized("Record"), TextStyle::callout, true, white()));
    record->addLayout(prompt);
    // addLayout takes no alignment, and setAlignment finds only a layout that has already been
    // added, so this has to follow it.
    record->setAlignment(prompt, Qt::AlignVCenter);
    record->addStretch(1);
    column->addLayout(record);

    // Without notes no empty line is kept: the prompt moves down into its place.
    if (entry.noteCount >= 1) {
        auto *count = new WidgetText(widgetstyle::localized("%n notes", entry.noteCount), TextStyle::caption2,
                                     false, white(0.6));
        count->setObjectName(QStringLiteral("countLine"));
        column->addWidget(count);
    }

    // Set on the view itself, so the header and the space between belong to the link as well as
    // the prompt.
    widgetkit::setWidgetURL(this, QUrl(QString::fromLatin1(recordLink)));
}

void TessarineWidgetSmallView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    widgetstyle::paintContainerGradient(p, rect(), 0.8);
}

} // namespace ombrin
