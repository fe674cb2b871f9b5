#include "notedetail/note_detail_parts.h"

#include "audio/audio_player_service.h"
#include "notedetail/playback_controller.h"
#include "notedetail/summary_text.h"
#include "platform/clock.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// The width of the speed on one side of the playback bar's buttons and of the time on the other.
constexpr int sideWidth = 38;

QColor faded(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

void fillCapsule(QPainter &painter, const QRectF &rect, const QColor &color, qreal radius = -1)
{
    QPainterPath path;
    const qreal r = radius < 0 ? rect.height() / 2 : radius;
    path.addRoundedRect(rect, r, r);
    painter.fillPath(path, color);
}

// The filled play or pause circle: the accent disc with a white glyph.
class PlayPauseButton : public QAbstractButton
{
public:
    explicit PlayPauseButton(QWidget *parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }
    void setState(bool playing, const QColor &accent)
    {
        m_playing = playing;
        m_accent = accent;
        setAccessibleName(playing ? localized("Pause") : localized("Play"));
        update();
    }
    QSize sizeHint() const override { return QSize(40, 40); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF disc = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? faded(m_accent, 0.8) : m_accent);
        p.drawEllipse(disc);
        p.setBrush(Qt::white);
        const QPointF c = disc.center();
        const qreal s = disc.width() * 0.19;
        if (m_playing) {
            p.drawRoundedRect(QRectF(c.x() - s * 0.95, c.y() - s * 1.05, s * 0.62, s * 2.1), 1.2, 1.2);
            p.drawRoundedRect(QRectF(c.x() + s * 0.33, c.y() - s * 1.05, s * 0.62, s * 2.1), 1.2, 1.2);
        } else {
            QPainterPath tri;
            tri.moveTo(c.x() - s * 0.75, c.y() - s * 1.15);
            tri.lineTo(c.x() + s * 1.25, c.y());
            tri.lineTo(c.x() - s * 0.75, c.y() + s * 1.15);
            tri.closeSubpath();
            p.drawPath(tri);
        }
    }

private:
    bool m_playing = false;
    QColor m_accent;
};

// The skip buttons: a circular arrow with "15" inside, as the symbols show it.
class SkipButton : public QAbstractButton
{
public:
    SkipButton(bool forward, const QColor &accent, QWidget *parent)
        : QAbstractButton(parent), m_forward(forward), m_accent(accent)
    {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(forward ? localized("Skip forward 15 seconds") : localized("Skip back 15 seconds"));
    }
    QSize sizeHint() const override { return QSize(26, 26); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color = isDown() ? faded(m_accent, 0.6) : m_accent;
        SymbolImage::paint(p, QRectF(rect()), m_forward ? QStringLiteral("rotate-cw") : QStringLiteral("rotate-ccw"),
                           24, FontWeight::Regular, color);
        QFont f = AppFonts::system(7.5, FontWeight::Bold);
        p.setFont(f);
        p.setPen(color);
        p.drawText(QRectF(rect()).adjusted(0, 1, 0, 0), Qt::AlignCenter, QStringLiteral("15"));
    }

private:
    bool m_forward;
    QColor m_accent;
};

// The 4-point scrubber: the track and the accent fill up to the position; a press or drag moves it.
class Scrubber : public QWidget
{
public:
    Scrubber(PlaybackController &controller, const QColor &accent, QWidget *parent)
        : QWidget(parent), m_controller(&controller), m_accent(accent)
    {
        setFixedHeight(14); // 4-point bar with room for the pointer
        setCursor(Qt::PointingHandCursor);
        connect(&controller.player(), &AudioPlayerService::finished, this, [this] {
            if (m_asked)
                m_endedAt = *m_asked;
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF track(0, (height() - 4) / 2.0, width(), 4);
        fillCapsule(p, track, faded(SystemColors::secondaryLabel(), 0.15));
        const AudioPlayerService &player = m_controller->player();
        if (player.duration() > 0) {
            const qreal w = std::clamp(player.currentTime() / player.duration(), 0.0, 1.0) * width();
            if (w > 0)
                fillCapsule(p, QRectF(track.left(), track.top(), std::max<qreal>(w, 4), 4), m_accent);
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_asked.reset();
        m_endedAt.reset();
        scrubAt(event->position().x());
    }
    void mouseMoveEvent(QMouseEvent *event) override { scrubAt(event->position().x()); }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_asked.reset();
        m_endedAt.reset();
    }

private:
    // A press asks for its place; a drag asks again only when the place changes, and the moves past
    // either end all stand for that end. A note that plays out during the drag holds its start, and the
    // rest of the drag leaves it there: on from the place it asked for last, past the end, or back by a
    // hand's tremble. Only a move back into the bar, beyond that, asks for a place again.
    void scrubAt(qreal x)
    {
        const double fraction = std::clamp(width() > 0 ? x / width() : 0.0, 0.0, 1.0);
        if (m_asked == fraction)
            return;
        if (m_endedAt) {
            if ((*m_endedAt - fraction) * width() <= QApplication::startDragDistance())
                return;
            m_endedAt.reset();
        }
        m_asked = fraction;
        m_controller->scrub(fraction);
    }

    PlaybackController *m_controller;
    QColor m_accent;
    // The place the current press or drag last asked for.
    std::optional<double> m_asked;
    // The place the current drag had asked for when the note played out there.
    std::optional<double> m_endedAt;
};

} // namespace

// ---- FaceButton ---------------------------------------------------------------------------------

FaceButton::FaceButton(const QString &title, const Style &style, QWidget *parent)
    : QAbstractButton(parent)
    , m_style(style)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    if (style.fullWidth)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FaceButton::setFaceStyle(const Style &style)
{
    m_style = style;
    updateGeometry();
    update();
}

// Fonts are sized in pixels (points drawn as device-independent pixels); symbols match the text.
static qreal symbolSize(const QFont &font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

QSize FaceButton::sizeHint() const
{
    const QFontMetrics fm(m_style.font);
    const int symbol = m_style.symbol.isEmpty() ? 0 : qRound(symbolSize(m_style.font)) + m_style.gap;
    const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
    return QSize(symbol + textWidth + 2 * m_style.padX, fm.height() + 2 * m_style.padY);
}

void FaceButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    qreal opacity = isEnabled() ? (isDown() ? 0.85 : 1.0) : 0.45;
    p.setOpacity(opacity);
    if (m_style.fill.alpha() > 0)
        fillCapsule(p, QRectF(rect()), m_style.fill, m_style.radius);
    const QFontMetrics fm(m_style.font);
    const qreal symbolSide = m_style.symbol.isEmpty() ? 0 : symbolSize(m_style.font);
    const qreal content = symbolSide + (symbolSide > 0 && !text().isEmpty() ? m_style.gap : 0) +
                          (text().isEmpty() ? 0 : fm.horizontalAdvance(text()));
    qreal x = m_style.centred ? (width() - content) / 2 : m_style.padX;
    if (symbolSide > 0) {
        SymbolImage::paint(p, QRectF(x, (height() - symbolSide) / 2, symbolSide, symbolSide), m_style.symbol,
                           symbolSide, m_style.font.weight() >= QFont::DemiBold ? FontWeight::Semibold : FontWeight::Regular,
                           m_style.foreground);
        x += symbolSide + m_style.gap;
    }
    p.setFont(m_style.font);
    p.setPen(m_style.foreground);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

// ---- NoteTabButton ------------------------------------------------------------------------------

NoteTabButton::NoteTabButton(const QString &title, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NoteTabButton::setSelectedTab(bool selected, const QColor &accent)
{
    m_selected = selected;
    m_accent = accent;
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    updateGeometry();
    update();
}

QSize NoteTabButton::sizeHint() const
{
    const QFontMetrics fm(AppFonts::jakarta(18, FontWeight::Semibold));
    return QSize(fm.horizontalAdvance(text()) + 2, fm.height() + 8 + 3);
}

void NoteTabButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = AppFonts::jakarta(18, m_selected ? FontWeight::Semibold : FontWeight::Regular);
    const QFontMetrics fm(font);
    p.setFont(font);
    p.setPen(m_selected ? m_accent : SystemColors::secondaryLabel());
    const int titleWidth = fm.horizontalAdvance(text());
    p.drawText(QRect(0, 0, width(), fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, text());
    if (m_selected)
        fillCapsule(p, QRectF((width() - titleWidth) / 2.0, fm.height() + 8, titleWidth, 3), m_accent);
}

// ---- SummaryProgressView ------------------------------------------------------------------------

SummaryProgressView::SummaryProgressView(std::optional<QDateTime> startedAt, bool regenerating, const QColor &accent,
                                         QWidget *parent)
    : QWidget(parent)
    , m_startedAt(startedAt.value_or(Clock::shared().now()))
    , m_regenerating(regenerating)
    , m_accent(accent)
{
    setFixedHeight(4 + QFontMetrics(AppFonts::system(TextStyle::Footnote)).height() + 8 + 6 + 4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int SummaryProgressView::percent() const { return SummaryText::generatingPercent(m_startedAt, Clock::shared().now()); }

void SummaryProgressView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_timer) {
        m_timer = Clock::shared().createTimer(this);
        connect(m_timer, &ClockTimer::timeout, this, qOverload<>(&QWidget::update));
    }
    m_timer->start(std::chrono::milliseconds(tickMs));
}

void SummaryProgressView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_timer)
        m_timer->stop();
}

void SummaryProgressView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont label = AppFonts::system(TextStyle::Footnote);
    QFont figure = AppFonts::system(TextStyle::Footnote, FontWeight::Semibold);
    const int lineHeight = QFontMetrics(label).height();
    const QRect line(0, 4, width(), lineHeight);
    p.setFont(label);
    p.setPen(SystemColors::secondaryLabel());
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
               m_regenerating ? localized("Regenerating…") : localized("Generating summary…"));
    const int n = percent();
    p.setFont(figure);
    p.setPen(m_accent);
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::number(n) + QLatin1Char('%'));
    const QRectF bar(0, line.bottom() + 1 + 8, width(), 6);
    fillCapsule(p, bar, faded(SystemColors::secondaryLabel(), 0.15));
    if (n > 0)
        fillCapsule(p, QRectF(bar.left(), bar.top(), std::max(6.0, bar.width() * n / 100.0), 6), m_accent);
}

// ---- PlaybackBar --------------------------------------------------------------------------------

PlaybackBar::PlaybackBar(PlaybackController &controller, QString audioPath, double noteDuration,
                         const QColor &accent, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_path(std::move(audioPath))
    , m_noteDuration(noteDuration)
    , m_accent(accent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_scrubber = new Scrubber(controller, accent, this);
    column->addWidget(m_scrubber);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(14);
    FaceButton::Style speedStyle;
    speedStyle.font = AppFonts::system(12, FontWeight::Bold);
    speedStyle.fill = Qt::transparent;
    speedStyle.foreground = accent;
    speedStyle.padX = 0;
    speedStyle.padY = 4;
    speedStyle.centred = false;
    m_speed = new FaceButton(QString(), speedStyle, this);
    m_speed->setFixedWidth(sideWidth);
    m_speed->setAccessibleName(localized("Playback speed"));
    auto *back = new SkipButton(false, accent, this);
    auto *play = new PlayPauseButton(this);
    m_play = play;
    auto *forward = new SkipButton(true, accent, this);
    m_duration = new QLabel(this);
    m_duration->setObjectName(QStringLiteral("playbackTime"));
    QFont durationFont = AppFonts::system(TextStyle::Caption2);
    m_duration->setFont(durationFont);
    m_duration->setFixedWidth(sideWidth);
    m_balance = new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_duration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = m_duration->palette();
    palette.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    m_duration->setPalette(palette);

    controls->addWidget(m_speed);
    controls->addItem(m_balance);
    controls->addStretch();
    controls->addWidget(back);
    controls->addWidget(play);
    controls->addWidget(forward);
    controls->addStretch();
    controls->addWidget(m_duration);
    column->addLayout(controls);

    connect(m_speed, &QAbstractButton::clicked, &controller, &PlaybackController::cycleSpeed);
    connect(back, &QAbstractButton::clicked, &controller, &PlaybackController::skipBackward);
    connect(forward, &QAbstractButton::clicked, &controller, &PlaybackController::skipForward);
    connect(play, &QAbstractButton::clicked, this, [this] { m_controller->togglePlayback(m_path); });

    AudioPlayerService &player = controller.player();
    connect(&controller, &PlaybackController::playbackSpeedChanged, this, &PlaybackBar::refresh);
    connect(&player, &AudioPlayerService::isPlayingChanged, this, &PlaybackBar::refresh);
    connect(&player, &AudioPlayerService::durationChanged, this, &PlaybackBar::refresh);
    connect(&player, &AudioPlayerService::currentTimeChanged, m_scrubber, qOverload<>(&QWidget::update));
    refresh();
}

QString PlaybackBar::speedText() const { return m_speed->text(); }
QString PlaybackBar::durationText() const { return m_duration->text(); }

void PlaybackBar::refresh()
{
    const AudioPlayerService &player = m_controller->player();
    m_speed->setText(PlaybackController::speedLabel(m_controller->playbackSpeed()));
    m_speed->update();
    static_cast<PlayPauseButton *>(m_play)->setState(player.isPlaying(), m_accent);
    const QString time = PlaybackController::playbackTimeText(player.duration() > 0 ? player.duration() : m_noteDuration);
    m_duration->setText(time);
    // A long recording's time ("1800:00") is shown whole: the label grows to its text.
    const int width = std::max(sideWidth, qCeil(QFontMetricsF(m_duration->font()).horizontalAdvance(time)));
    if (width != m_duration->minimumWidth()) {
        m_balance->changeSize(width - sideWidth, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
        m_duration->setFixedWidth(width);
    }
    m_scrubber->update();
}

} // namespace ombrin
