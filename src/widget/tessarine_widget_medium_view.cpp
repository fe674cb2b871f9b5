/*
 * Builds the medium widget's children once, in the constructor, from a single entry; nothing here
 * updates them later, so a new entry needs a new view. The view paints the gradient, and nested
 * layouts set the shapes, symbols and texts over it. Links belong to separate parts: the button
 * leads to recording, while the latest note and the count capsule lead to the notes.
 */
#include "widget/tessarine_widget_medium_view.h"

#include "widget/widget_kit.h"
#include "widget/widget_style.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace ombrin {

using widgetstyle::TextStyle;
using widgetstyle::white;

namespace {

// A filled shape behind its children: a circle (record button) or a capsule (count).
class FilledShape : public QWidget
{
public:
    enum class Shape { circle, capsule };
    FilledShape(Shape shape, const QColor &fill, QWidget *parent = nullptr) : QWidget(parent), m_shape(shape), m_fill(fill) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Qt paints a parent before its children, so the fill ends up behind whatever the shape's
        // layout holds.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        if (m_shape == Shape::circle) {
            path.addEllipse(QRectF(rect()));
        } else {
            // Half the height as both radii rounds the ends fully whatever height the layout
            // gives: a height of 24 has ends of radius 12.
            const qreal r = height() / 2.0;
            path.addRoundedRect(QRectF(rect()), r, r);
        }
        p.fillPath(path, m_fill);
    }

private:
    Shape m_shape;
    QColor m_fill;
};

// A one-pixel rule that stops 12 pixels short of the top and bottom of the height it is given.
class Divider : public QWidget
{
public:
    explicit Divider(QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedWidth(1);
        // Expanding vertically lets the rule take the full height of the row, from which
        // paintEvent then takes its insets.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A height of 80 draws 56 pixels from y = 12; at 24 or less the height is 0 and nothing is
        // drawn.
        p.fillRect(QRect(0, 12, 1, std::max(0, height() - 24)), white(0.2));
    }
};

} // namespace

TessarineWidgetMediumView::TessarineWidgetMediumView(const TessarineEntry &entry, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(16);

    // Record button.
    auto *button = new QWidget;
    button->setObjectName(QStringLiteral("recordButton"));
    auto *buttonStack = new QVBoxLayout(button);
    buttonStack->setContentsMargins(0, 0, 0, 0);
    buttonStack->setSpacing(8);
    auto *circle = new FilledShape(FilledShape::Shape::circle, white(0.2));
    // Equal sides make the ellipse a circle, and the fixed size keeps the layout from stretching
    // it.
    circle->setFixedSize(56, 56);
    auto *circleStack = new QVBoxLayout(circle);
    circleStack->setContentsMargins(0, 0, 0, 0);
    circleStack->addWidget(new SymbolImage(QStringLiteral("mic.fill"), TextStyle::title, white()), 0, Qt::AlignCenter);
    buttonStack->addWidget(circle, 0, Qt::AlignHCenter);
    buttonStack->addWidget(new WidgetText(widgetstyle::localized("Record"), TextStyle::caption, true, white()), 0,
                           Qt::AlignHCenter);
    // Set on the container rather than the circle, so the label below belongs to the same link.
    widgetkit::setWidgetURL(button, QUrl(QString::fromLatin1(recordLink)));
    row->addWidget(button, 0, Qt::AlignVCenter);

    row->addWidget(new Divider);

    // Right column.
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    auto *header = new QHBoxLayout;
    header->setSpacing(4);
    header->addWidget(new SymbolImage(QStringLiteral("waveform.circle.fill"), TextStyle::caption, white(0.8)), 0,
                      Qt::AlignVCenter);
    auto *caption = new WidgetText(QStringLiteral("Ombrin"), TextStyle::caption, true, white(0.8));
    caption->setObjectName(QStringLiteral("caption"));
    header->addWidget(caption, 0, Qt::AlignVCenter);
    header->addStretch(1);
    column->addLayout(header);

    // Asks whether there is a title, not whether it has text: an empty title that is present still
    // takes this branch.
    if (entry.lastNoteTitle) {
        auto *latest = new QWidget;
        latest->setObjectName(QStringLiteral("latestNote"));
        auto *lines = new QVBoxLayout(latest);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(new WidgetText(widgetstyle::localized("Latest note"), TextStyle::caption2, false, white(0.6)));
        // The title is data: shown verbatim, never looked up.
        auto *title = new WidgetText(*entry.lastNoteTitle, TextStyle::callout, true, white());
        title->setObjectName(QStringLiteral("noteTitle"));
        title->setOneLine(true);
        lines->addWidget(title);
        widgetkit::setWidgetURL(latest, QUrl(QString::fromLatin1(notesLink)));
        column->addWidget(latest);
    } else {
        auto *empty = new WidgetText(widgetstyle::localized(emptyStateText), TextStyle::caption, false, white(0.7));
        empty->setObjectName(QStringLiteral("emptyState"));
        empty->setExtraLineSpacing(2);
        column->addWidget(empty);
    }

    // Takes up the spare height, so the capsule sits at the bottom whichever branch ran above.
    column->addStretch(1);

    auto *capsule = new FilledShape(FilledShape::Shape::capsule, white(0.15));
    capsule->setObjectName(QStringLiteral("countCapsule"));
    auto *capsuleRow = new QHBoxLayout(capsule);
    capsuleRow->setContentsMargins(8, 4, 8, 4);
    capsuleRow->setSpacing(4);
    capsuleRow->addWidget(new SymbolImage(QStringLiteral("doc.text.fill"), TextStyle::caption2, white(0.7)), 0,
                          Qt::AlignVCenter);
    // Shown for a count of 0 as well, whereas the small view leaves its count out then.
    auto *count = new WidgetText(widgetstyle::localized("%n notes", entry.noteCount), TextStyle::caption2, true,
                                 white(0.7));
    count->setObjectName(QStringLiteral("countText"));
    capsuleRow->addWidget(count, 0, Qt::AlignVCenter);
    widgetkit::setWidgetURL(capsule, QUrl(QString::fromLatin1(notesLink)));
    // The left alignment keeps the capsule as wide as its content; without it the column would
    // stretch it across.
    column->addWidget(capsule, 0, Qt::AlignLeft);

    // The stretch of 1 gives the column all the width that the button and the divider leave.
    // Adding it also makes this view the parent, and so the owner, of the column's widgets.
    row->addLayout(column, 1);
}

void TessarineWidgetMediumView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    widgetstyle::paintContainerGradient(p, rect(), 0.75);
}

} // namespace ombrin
