#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace ombrin {

class SlimSlider;

// The answer-length row of the chat and of the AI hub: "Answer length", a five-stop slim slider
// (0...4) and the label of the current step, on the bar material. The value is the row's own and
// starts at the middle step; nothing is stored. An edit reports valueChanged; setValue does not.
class AnswerLengthRow : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerLengthRow(const QColor &accent, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    void setAccent(const QColor &accent);
    SlimSlider *slider() const { return m_slider; }
    QLabel *stepLabel() const { return m_step; }
    // The bars' translucent material, shared with the input bars under the row.
    static QColor barMaterial();

Q_SIGNALS:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QLabel *m_caption;
    SlimSlider *m_slider;
    QLabel *m_step;
    QColor m_accent;
    double m_value = 2;
};

} // namespace ombrin
