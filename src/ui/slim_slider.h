#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace ombrin {

// A thin slider that snaps to whole numbers: a 3 pt track, a tinted fill and a 14 pt thumb, 20 pt
// tall. A press or drag anywhere on it writes the whole number under the pointer (on every move,
// also when it equals the current value); releasing ends the drag with committed(). It keeps no
// value of its own beyond what its owner sets, so a value set elsewhere moves it at once.
class SlimSlider : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 20;
    static constexpr double thumbDiameter = 14;
    static constexpr double trackHeight = 3;

    SlimSlider(double lower, double upper, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    void setRange(double lower, double upper);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);

    // The track's width: the widget's, less room for half a thumb at either end so the thumb shows
    // whole at the bounds.
    double trackWidth() const;

    // The whole number under a position x across a track of that width: x / width clamped to 0...1,
    // scaled into the range, rounded halves away from zero. Nothing when the track has no width.
    static std::optional<double> valueAt(double x, double width, double lower, double upper);
    // How far the fill reaches for a value: width × (value − lower) / span, not clamped; 0 when the
    // range is a single point.
    static double fillWidth(double width, double value, double lower, double upper);

    QSize sizeHint() const override { return QSize(160, height); }
    QSize minimumSizeHint() const override { return QSize(int(thumbDiameter) * 2, height); }

Q_SIGNALS:
    // Written by a press or drag; the owner stores it and sets it back.
    void valueEdited(double value);
    // The drag ended.
    void committed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void dragTo(double x);

    double m_lower;
    double m_upper;
    double m_value;
    QColor m_tint;
    bool m_dragging = false;
};

} // namespace ombrin
