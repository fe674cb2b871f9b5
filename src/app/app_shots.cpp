// The shots of this library's screens, for ./dev shots.
#include "app/app_accent.h"
#include "app/app_fonts.h"
#include "app/app_theme.h"
#include "app/live_waveform.h"
#include "app/screen_shots.h"
#include "app/system_colors.h"
#include "platform/clock.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// A theme's picker swatch: its two preview colours, its name and its accent.
class ThemeSwatch : public QWidget
{
public:
    ThemeSwatch(const AppTheme &theme, QWidget *parent)
        : QWidget(parent)
        , m_theme(theme)
    {
        setFixedSize(200, 116);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 12, 14, 12);
        auto *name = new QLabel(theme.name, this);
        name->setFont(AppFonts::jakarta(15, FontWeight::Semibold));
        auto *id = new QLabel(QStringLiteral("\"%1\"  %2").arg(theme.id, theme.accent().name()), this);
        id->setFont(AppFonts::jakarta(11));
        QPalette palette = id->palette();
        palette.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
        id->setPalette(palette);
        auto *wave = new LiveWaveform(theme.accent(), 18, 26, this);
        wave->setFixedHeight(30);
        layout->addWidget(name);
        layout->addWidget(id);
        layout->addStretch();
        layout->addWidget(wave, 0, Qt::AlignLeft);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto [first, second] = AppTheme::previewColors(m_theme.id);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        painter.setPen(QPen(SystemColors::gray5(), 1));
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.accent());
        painter.drawEllipse(QRectF(width() - 34, 14, 20, 20));
    }

private:
    AppTheme m_theme;
};

// Shots draw animations on virtual time, so a picture shows them mid-motion and the same each run.
class ShotClock
{
public:
    ShotClock() { Clock::setShared(&m_clock); }
    ~ShotClock() { Clock::setShared(nullptr); }
    VirtualClock &operator*() { return m_clock; }

private:
    VirtualClock m_clock;
};

void themesShot(ScreenShots::Camera &camera)
{
    ShotClock clock;
    QWidget page;
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, SystemColors::background());
    palette.setColor(QPalette::WindowText, SystemColors::label());
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(24, 20, 24, 20);
    auto *title = new QLabel(QStringLiteral("Themes"), &page);
    title->setFont(AppFonts::fraunces(32, FontWeight::Semibold));
    layout->addWidget(title);
    auto *faces = new QLabel(&page);
    faces->setTextFormat(Qt::PlainText);
    faces->setText(QStringLiteral("Fraunces Medium and SemiBold for titles, Plus Jakarta Sans for text"));
    faces->setFont(AppFonts::jakarta(15, FontWeight::Medium));
    layout->addWidget(faces);
    auto *grid = new QGridLayout;
    grid->setSpacing(12);
    int index = 0;
    for (const AppTheme &theme : AppTheme::all()) {
        grid->addWidget(new ThemeSwatch(theme, &page), index / 5, index % 5);
        ++index;
    }
    layout->addLayout(grid);
    layout->addStretch();
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    (*clock).advance(std::chrono::milliseconds(700));
    camera.capture(QStringLiteral("themes"), page, QSize(1100, 400));
}

} // namespace

void registerAppShots()
{
    ScreenShots &shots = ScreenShots::shared();
    shots.add(QStringLiteral("themes"), themesShot);
}

} // namespace ombrin
