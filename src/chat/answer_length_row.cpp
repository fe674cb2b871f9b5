/*
 * Lays out a caption, a slider and a step label in one row and keeps them in line with a single
 * number, m_value. Edits from the slider and calls from outside both go through setValue, which
 * stores the number, moves the slider and refreshes the texts and colours. Only the edit path then
 * emits a signal.
 */
#include "chat/answer_length_row.h"

#include "chat/answer_length.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/screen.h"
#include "ui/slim_slider.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ombrin {

namespace {

constexpr qreal captionPoints = 12;
constexpr int stepFrameWidth = 70;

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
    m_slider = new SlimSlider(0, 4, this);
    m_slider->setObjectName(QStringLiteral("lengthSlider"));
    m_slider->setValue(m_value);
    m_step = new QLabel(this);
    m_step->setFont(AppFonts::system(captionPoints, FontWeight::Bold));
    // A fixed width keeps the slider, which takes all the stretch, from changing size when the
    // label goes from "Short" to "Shortest".
    m_step->setFixedWidth(stepFrameWidth);
    m_step->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_caption, 0, Qt::AlignVCenter);
    row->addWidget(m_slider, 1, Qt::AlignVCenter);
    row->addWidget(m_step, 0, Qt::AlignVCenter);
    // The slider keeps no value of its own: the row takes each edit and sets it back.
    connect(m_slider, &SlimSlider::valueEdited, this, [this](double step) {
        // An edit that lands on the current value ends here, so listeners hear only of real
        // changes.
        if (step == m_value)
            return;
        // Stored before the signal goes out, so a listener that calls value() already reads the
        // new step.
        setValue(step);
        Q_EMIT valueChanged(m_value);
    });
    connect(&LanguageManager::shared(), &LanguageManager::changed, this, &AnswerLengthRow::refresh);
    // The labels have no text until this first call.
    refresh();
}

void AnswerLengthRow::setValue(double value)
{
    m_value = value;
    m_slider->setValue(value);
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
    // The number becomes a step, then an English key, then the translated text: 2.0 gives Medium,
    // looked up as "Medium".
    m_step->setText(localized(lengthLabel(lengthStep(m_value))));
    Screen::setTextColor(m_step, m_accent);
    m_slider->setTint(m_accent);
}

QColor AnswerLengthRow::barMaterial()
{
    return SystemColors::isDark() ? QColor(30, 30, 30, 235) : QColor(249, 249, 249, 240);
}

void AnswerLengthRow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), barMaterial());
}

} // namespace ombrin
