#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QSlider;

namespace ombrin {

// "Answer length", a five-stop slider (0...4) and the label of the current step. The value is the
// row's own and starts at the middle step; nothing is stored.
class AnswerLengthRow : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerLengthRow(const QColor &accent, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    void setAccent(const QColor &accent);
    QSlider *slider() const { return m_slider; }
    QLabel *stepLabel() const { return m_step; }
    // The bars' translucent material, shared with the chat's input bar.
    static QColor barMaterial();

Q_SIGNALS:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QLabel *m_caption;
    QSlider *m_slider;
    QLabel *m_step;
    QColor m_accent;
    double m_value = 2;
};

} // namespace ombrin
