/*
 * Lays out a sheet with a title, a close button and a column of custom-painted option rows, and
 * forwards clicks. The constructor walks a local table that pairs each row's texts and tile colour
 * with a pointer to one callback in m_actions. Whether that callback is set decides how the row
 * looks and what its subtitle says; a click runs the callback in place. The close button only
 * emits dismissRequested(), so hiding the sheet is left to whoever listens.
 */
#include "library/add_to_ombrin_sheet.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// One option: a tinted tile with the symbol, title over subtitle, and a chevron.
class AddOptionRow : public QAbstractButton
{
public:
    // The title goes into the button's own text, which paintEvent() reads back. An unavailable row
    // is not disabled: it still takes clicks and shows the pressed tint, and only the cursor and
    // title colour differ.
    AddOptionRow(QString symbol, QString title, QString subtitle, std::optional<QColor> tile, bool available, QWidget *parent)
        : QAbstractButton(parent), m_symbol(std::move(symbol)), m_subtitle(std::move(subtitle)), m_tile(tile), m_available(available)
    {
        setText(title);
        setCursor(available ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The 42 high tile plus 9 above and 9 below gives 60; the tile's top offset in
        // paintEvent() relies on this split.
        setFixedHeight(42 + 18);
    }
    QString subtitle() const { return m_subtitle; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown())
            p.fillRect(rect(), SystemColors::withOpacity(SystemColors::gray(), 0.08));
        // Without a colour of its own the tile takes the accent, looked up at each paint, so a
        // repaint is enough to pick up a new one.
        const QColor tile = m_tile.value_or(AppAccent::of(this));
        const QRectF tileRect(0, 9, 42, 42);
        QPainterPath path;
        path.addRoundedRect(tileRect, 13, 13);
        p.fillPath(path, SystemColors::withOpacity(tile, 0.12));
        SymbolImage::paint(p, tileRect, m_symbol, 17, FontWeight::Semibold, tile);
        // At a row width of 416 the text runs from 55 to 392, and the chevron fills 402 to 416,
        // which leaves a gap of 10 between them.
        const qreal left = 42 + 13;
        const qreal right = width() - 24;
        const QFont titleFont = AppFonts::jakarta(16, FontWeight::Bold);
        const QFont subFont = AppFonts::jakarta(12);
        const QFontMetricsF tm(titleFont);
        const QFontMetricsF sm(subFont);
        // Centres title and subtitle as one block with 2 between them. With line heights of 20 and
        // 15, say, top is (60 - 37) / 2 = 11.5 and the subtitle starts at 33.5.
        const qreal top = (height() - tm.height() - 2 - sm.height()) / 2;
        p.setFont(titleFont);
        p.setPen(m_available ? SystemColors::label() : SystemColors::secondaryLabel());
        p.drawText(QRectF(left, top, right - left, tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   tm.elidedText(text(), Qt::ElideRight, right - left));
        p.setFont(subFont);
        p.setPen(SystemColors::secondaryLabel());
        p.drawText(QRectF(left, top + tm.height() + 2, right - left, sm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   sm.elidedText(m_subtitle, Qt::ElideRight, right - left));
        SymbolImage::paint(p, QRectF(width() - 14, 0, 14, height()), QStringLiteral("chevron.right"), 12,
                           FontWeight::Semibold, SystemColors::gray3());
    }

private:
    QString m_symbol;
    QString m_subtitle;
    // Empty means the accent colour.
    std::optional<QColor> m_tile;
    // Fixed when the row is built; it affects only the look, while the click handler checks the
    // callback itself.
    bool m_available;
};

// Draws a round button with a cross. It has no text, so the accessible name set here is what a
// screen reader can announce.
class CloseButton : public QAbstractButton
{
public:
    explicit CloseButton(QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(30, 30);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(localized("Close"));
        PresentedOverlay::setCloseButton(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(SystemColors::secondaryBackground());
        p.drawEllipse(rect());
        SymbolImage::paint(p, rect(), QStringLiteral("xmark"), 12, FontWeight::Bold, SystemColors::secondaryLabel());
    }
};

} // namespace

AddToOmbrinSheet::AddToOmbrinSheet(Actions actions, QWidget *parent) : QWidget(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("addSheet"));
    auto *column = new QVBoxLayout(this);
    // The side margins leave the rows 460 - 44 = 416 at the sheet's preferred width.
    column->setContentsMargins(22, 22, 22, 0);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(localized("Add to Ombrin"), this);
    title->setFont(AppFonts::jakarta(21, FontWeight::Bold));
    m_close = new CloseButton(this);
    header->addWidget(title, 1, Qt::AlignTop);
    header->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(header);
    connect(m_close, &QAbstractButton::clicked, this, &AddToOmbrinSheet::dismissRequested);
    auto *subtitle = new QLabel(localized("Anything with a voice becomes a note."), this);
    subtitle->setFont(AppFonts::jakarta(13));
    QPalette secondary = subtitle->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    subtitle->setPalette(secondary);
    subtitle->setContentsMargins(0, 2, 0, 10);
    column->addWidget(subtitle);

    // Texts are kept as untranslated keys and localized when the row is made. The action points
    // into m_actions rather than holding a copy, so the pointer stays valid as long as the sheet
    // does.
    struct Row
    {
        const char *symbol;
        const char *title;
        const char *subtitle;
        std::optional<QColor> tile;
        std::function<void()> *action;
    };
    // QT_TRID_NOOP only marks a literal for translation and leaves it unchanged. The order here is
    // the order on screen and in rows().
    const Row rows[] = {
        {"mic.fill", QT_TRID_NOOP("Record"), QT_TRID_NOOP("Capture live audio now"), std::nullopt, &m_actions.onRecord},
        {"person.2.wave.2.fill", QT_TRID_NOOP("Live meeting"), QT_TRID_NOOP("Live transcript with speakers"), QColor(236, 72, 153), &m_actions.onLive},
        {"waveform", QT_TRID_NOOP("Upload audio"), QT_TRID_NOOP("Voice memos, meetings, m4a, mp3…"), QColor(15, 181, 166), &m_actions.onUploadAudio},
        {"film", QT_TRID_NOOP("Upload video"), QT_TRID_NOOP("We'll pull the audio track out"), QColor(124, 107, 255), &m_actions.onUploadVideo},
        {"antenna.radiowaves.left.and.right", QT_TRID_NOOP("Import podcast"), QT_TRID_NOOP("Search any show & episode"), QColor(245, 165, 36), &m_actions.onPodcast},
        {"link", QT_TRID_NOOP("Video link"), QT_TRID_NOOP("Paste a URL, get the transcript"), std::nullopt, &m_actions.onVideoURL},
    };
    for (const Row &row : rows) {
        std::function<void()> *action = row.action;
        // Read once, at construction: the "Coming soon" subtitle and the dimmed title do not
        // change afterwards.
        const bool available = static_cast<bool>(*action);
        auto *button = new AddOptionRow(QLatin1String(row.symbol), localized(row.title),
                                        available ? localized(row.subtitle) : localized("Coming soon"), row.tile, available, this);
        // The untranslated title serves as object name, so finding a row by name does not depend
        // on the interface language.
        button->setObjectName(QLatin1String(row.title));
        // The lambda copies the pointer, because the table and the loop variable are gone by the
        // time of a click. With the sheet as context object, the connection ends when the sheet is
        // destroyed. The inner check makes a click on an unavailable row do nothing, where calling
        // an empty std::function would throw.
        connect(button, &QAbstractButton::clicked, this, [action] {
            if (*action)
                (*action)();
        });
        m_rows << button;
        column->addWidget(button);
    }
    // The stretch takes up spare height, so the rows stay together at the top when the sheet is
    // taller than they need.
    column->addStretch(1);
}

void AddToOmbrinSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

} // namespace ombrin
