#pragma once

#include "aihub/hub_actions.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QMenu;
class QToolButton;

namespace ombrin {

// The colour a translate tile names ("blue", "teal", ...); the secondary label colour for others.
QColor tileColor(const QString &name);

// One row of the hub's lists: a leading mark (a symbol in a 28 pt column or a 34 pt language
// badge), a title over an optional one-line subtitle, and at the trailing end either a "More
// options" menu (a vertical ellipsis in a 44 × 44 frame) or a chevron. The whole row runs it; a
// divider, inset from the leading edge, may follow it. Painted directly.
class HubRow : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Mark { Symbol, Badge, EllipsisBadge };

    HubRow(Mark mark, QString symbolOrBadge, QString title, QString subtitle, QWidget *parent = nullptr);

    QString subtitle() const { return m_subtitle; }
    void setMarkColor(const QColor &color);
    void setTitleColor(const QColor &color);
    // Space above and below the face (12 for options and tools, 10 for languages).
    void setVerticalPadding(int padding);
    // A divider after the row starting this far from the leading edge; negative: none.
    void setDividerInset(int inset);
    int dividerInset() const { return m_dividerInset; }
    void setChevron(bool chevron);
    // Adds the "More options" menu and returns it for its entries.
    QMenu *addOptionsMenu();
    QToolButton *optionsButton() const { return m_menuButton; }

    QSize sizeHint() const override;

    static constexpr int horizontalInset = 16;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Mark m_mark;
    QString m_markText;
    QString m_subtitle;
    QColor m_markColor;
    QColor m_titleColor;
    int m_padding = 12;
    int m_dividerInset = -1;
    bool m_chevron = false;
    bool m_hover = false;
    QToolButton *m_menuButton = nullptr;
};

// The badge of a translate tile: its text in bold on a tinted rounded square, shrunk to fit.
void paintLanguageBadge(QPainter &painter, const QRectF &rect, const QString &text, const QColor &color);
// The point size the badge text is drawn at: 15, smaller when too wide for the frame, never below 0.6 of it.
qreal badgePointSize(const QString &text, qreal frameWidth);

} // namespace ombrin
