/*
 * Lays out a step's icon, title and percentage and matches their styling to the step's state. The
 * display state lives in the icon, and the row reads it back from there. setDisplay() and
 * setPercent() store a change and call refresh(), which works out fonts, colours and the figure's
 * visibility afresh, so they may be called in either order.
 */
#include "ui/step_row.h"

#include "ui/app_accent.h"
#include "ui/mono_digit_label.h"
#include "ui/shrink_label.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>

namespace ombrin {

StepRow::StepRow(const QString &title, const Metrics &metrics, QWidget *parent)
    : QWidget(parent)
    , m_metrics(metrics)
    , m_icon(new StepIcon(metrics.iconSide, metrics.checkPoints, this))
    , m_title(new ShrinkLabel(this))
    , m_percent(new MonoDigitLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    layout->addSpacing(metrics.spacing);
    m_title->setObjectName(QStringLiteral("stepTitle"));
    m_title->setText(title);
    m_title->setMinimumScale(0.8);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The stretch of 1 gives the title the spare width, which keeps the percentage at the right
    // edge.
    layout->addWidget(m_title, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
    m_percent->setObjectName(QStringLiteral("stepPercent"));
    m_percent->setTextFont(AppFonts::system(metrics.percentStyle, FontWeight::Semibold));
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percent->setRollsUpward(metrics.rollingPercent);
    m_percent->setColor(AppAccent::of(parent));
    m_percent->hide();
    layout->addWidget(m_percent, 0, Qt::AlignVCenter);
    // Runs last, since it needs the title and percentage labels and the icon's state.
    refresh();
}

StepDisplay StepRow::display() const { return m_icon->display(); }

void StepRow::setDisplay(StepDisplay display)
{
    if (display == m_icon->display())
        return;
    // Changing the display directly on icon() would skip refresh() and leave the title and figure
    // styled for the old state.
    m_icon->setDisplay(display);
    refresh();
}

void StepRow::setPercent(std::optional<int> percent)
{
    if (percent == m_percentValue)
        return;
    // Kept in every state: a figure given while waiting appears once the step is in progress.
    m_percentValue = percent;
    refresh();
}

std::optional<QString> StepRow::shownPercent() const
{
    // isHidden() looks at the label's own flag, so the figure counts as shown even before the row
    // is on screen.
    if (m_percent->isHidden())
        return std::nullopt;
    return m_percent->text();
}

void StepRow::setAccent(const QColor &accent)
{
    m_icon->setAccent(accent);
    m_percent->setColor(accent);
}

void StepRow::refresh()
{
    const StepDisplay display = m_icon->display();
    const bool inProgress = display == StepDisplay::InProgress;
    m_title->setTextFont(AppFonts::system(m_metrics.titleStyle, inProgress ? FontWeight::Semibold : FontWeight::Regular));
    m_title->setColor(display == StepDisplay::Waiting ? SystemColors::secondaryLabel() : SystemColors::label());
    const bool showFigure = inProgress && m_percentValue.has_value();
    if (showFigure) {
        // A new step starts its figure without rolling up from the old step's.
        if (m_percent->isHidden())
            m_percent->setRollsUpward(false);
        m_percent->setText(QString::number(*m_percentValue) + QLatin1Char('%'));
        // Restored once the text is set, so that later figures roll again where the metrics ask
        // for it.
        m_percent->setRollsUpward(m_metrics.rollingPercent);
    }
    // Comes last, because the check above needs to know whether the label was hidden before this
    // refresh.
    m_percent->setVisible(showFigure);
}

} // namespace ombrin
