#pragma once

#include "ui/app_fonts.h"
#include "ui/step_icon.h"

#include <QWidget>

#include <optional>

namespace ombrin {

class MonoDigitLabel;
class ShrinkLabel;

// One processing step as a row: its icon, its title (semibold while in progress, secondary while
// waiting, shrinking to 80 % before it is cut) and, while in progress, a percentage.
class StepRow : public QWidget
{
    Q_OBJECT
public:
    struct Metrics
    {
        int iconSide;
        qreal checkPoints;
        TextStyle titleStyle;
        TextStyle percentStyle;
        int spacing;
        bool rollingPercent;
    };
    // The processing screen's rows and the inline list's rows.
    static Metrics screenMetrics() { return {26, 11, TextStyle::Body, TextStyle::Subheadline, 14, true}; }
    static Metrics inlineMetrics() { return {22, 10, TextStyle::Subheadline, TextStyle::Footnote, 12, false}; }

    StepRow(const QString &title, const Metrics &metrics, QWidget *parent = nullptr);

    void setDisplay(StepDisplay display);
    StepDisplay display() const;
    // Shown only while the step is in progress and a figure is given.
    void setPercent(std::optional<int> percent);
    // The figure as shown, or nothing when none is visible.
    std::optional<QString> shownPercent() const;
    void setAccent(const QColor &accent);

    StepIcon *icon() const { return m_icon; }
    ShrinkLabel *title() const { return m_title; }

private:
    void refresh();

    Metrics m_metrics;
    StepIcon *m_icon;
    ShrinkLabel *m_title;
    MonoDigitLabel *m_percent;
    std::optional<int> m_percentValue;
};

} // namespace ombrin
