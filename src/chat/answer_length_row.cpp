#include "chat/answer_length_row.h"

#include "chat/answer_length.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/screen.h"
#include "ui/system_colors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include <cmath>

namespace ombrin {

namespace {

constexpr qreal captionPoints = 12;

} // namespace

AnswerLengthRow::AnswerLengthRow(const QColor &accent, QWidget *parent)
    : QWidget(parent)
    , m_accent(accent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    m_caption = new QLabel(this);
    m_caption->setFont(AppFonts::system(captionPoints));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, 4);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setFixedHeight(20);
    m_slider->setValue(2);
    m_step = new QLabel(this);
    m_step->setFont(AppFonts::system(captionPoints, FontWeight::Bold));
    m_step->setFixedWidth(70);
    m_step->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_caption);
    row->addWidget(m_slider, 1);
    row->addWidget(m_step);
    connect(m_slider, &QSlider::valueChanged, this, [this](int step) {
        if (double(step) == m_value)
            return;
        m_value = step;
        refresh();
        Q_EMIT valueChanged(m_value);
    });
    refresh();
}

void AnswerLengthRow::setValue(double value)
{
    m_value = value;
    const QSignalBlocker block(m_slider);
    m_slider->setValue(int(std::lround(value)));
    refresh();
}

void AnswerLengthRow::setAccent(const QColor &accent)
{
    m_accent = accent;
    refresh();
}

void AnswerLengthRow::refresh()
{
    m_caption->setText(localized("Answer length"));
    Screen::setTextColor(m_caption, SystemColors::secondaryLabel());
    m_step->setText(localized(lengthLabel(lengthStep(m_value))));
    Screen::setTextColor(m_step, m_accent);
    // A thin track with an accent fill and a small round thumb.
    const QColor track = SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.25);
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 3px; border-radius: 1px; background: %1; }"
                       "QSlider::sub-page:horizontal { height: 3px; border-radius: 1px; background: %2; }"
                       "QSlider::add-page:horizontal { height: 3px; border-radius: 1px; background: %1; }"
                       "QSlider::handle:horizontal { width: 14px; height: 14px; margin: -6px 0; border-radius: 7px;"
                       " background: %2; }")
            .arg(track.name(QColor::HexArgb), m_accent.name(QColor::HexArgb)));
}

QColor AnswerLengthRow::barMaterial()
{
    return SystemColors::isDark() ? QColor(30, 30, 30, 235) : QColor(249, 249, 249, 240);
}

void AnswerLengthRow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), barMaterial());
}

void AnswerLengthRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

} // namespace ombrin
