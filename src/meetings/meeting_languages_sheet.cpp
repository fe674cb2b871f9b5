/*
 * Shows an Automatic row and a grid of language chips over one shared selection, and saves that
 * selection when the primary button is pressed. A click changes m_choice first and then calls
 * refresh(), which sets the look of the row and the chips from it, so the buttons keep no
 * selection of their own. Cancelling stores nothing, because save() is called from the primary
 * button alone. The chips are matched to the language table by position, so both must keep the
 * same order.
 */
#include "meetings/meeting_languages_sheet.h"

#include "meetings/meeting_widgets.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/wrap_layout.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// The Automatic row: a check circle, the two lines, on a tinted rounded rectangle when chosen.
class AutomaticRow : public AccentButton
{
public:
    explicit AutomaticRow(QWidget *parent) : AccentButton(parent)
    {
        // The middle 40 holds the title (12 to 33) and the second line (34 to 52).
        setFixedHeight(12 + 40 + 12);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen 1 wide is centred on the outline, so without the half-unit inset the outer half of
        // the border would fall outside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(isChosen() ? QPen(SystemColors::withOpacity(accent(), 0.45), 1) : QPen(Qt::NoPen));
        painter.setBrush(isChosen() ? SystemColors::withOpacity(accent(), 0.08) : SystemColors::secondaryBackground());
        painter.drawRoundedRect(box, 12, 12);
        SymbolImage::paint(painter, QRectF(12, height() / 2.0 - 12, 24, 24),
                           isChosen() ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 20,
                           FontWeight::Regular, isChosen() ? accent() : SystemColors::secondaryLabel());
        painter.setPen(SystemColors::label());
        painter.setFont(AppFonts::jakarta(15, FontWeight::Bold));
        // 46 is the 12 inset, the 24 symbol and a 10 gap; 58 adds the 12 inset on the right. In a
        // row 400 wide the text runs from 46 to 388.
        painter.drawText(QRectF(46, 12, width() - 58, 21), Qt::AlignLeft | Qt::AlignVCenter, localized("Automatic"));
        painter.setPen(SystemColors::secondaryLabel());
        painter.setFont(AppFonts::jakarta(12));
        painter.drawText(QRectF(46, 34, width() - 58, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         localized("Detect any language (recommended)"));
    }
};

// A language chip: the native name on a capsule, filled with the accent when chosen.
class LanguageChip : public AccentButton
{
public:
    LanguageChip(const QString &name, QWidget *parent) : AccentButton(parent)
    {
        setText(name);
        setFixedHeight(40);
        setMinimumWidth(minimumWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Also the grid's minimum column width, so chips and columns agree. The name hides
    // QWidget::minimumWidth() inside this class.
    static constexpr int minimumWidth = 96;
    // The hint ignores the name's length; a name that does not fit is elided when painted.
    QSize sizeHint() const override { return QSize(minimumWidth, 40); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isChosen() ? accent() : SystemColors::secondaryBackground());
        // A radius of half the height gives round ends, 20 for a chip 40 high.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.setPen(isChosen() ? QColor(Qt::white) : SystemColors::label());
        painter.setFont(AppFonts::jakarta(14, isChosen() ? FontWeight::Bold : FontWeight::Regular));
        // The 16 taken off the width matches the 8 inset on each side, so a chip 96 wide elides
        // its name at 80. The font is set before this because chosen chips measure wider in bold.
        painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter,
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 16));
    }
};

} // namespace

MeetingLanguagesSheet::MeetingLanguagesSheet(const QString &ctaTitle, std::function<void(QStringList)> onStart,
                                             QWidget *parent)
    : QWidget(parent)
    , m_onStart(std::move(onStart))
{
    m_nav = new InlineNavBar(localized("Meeting languages"), localized("Cancel"), this);
    connect(m_nav->leadingButton(), &QPushButton::clicked, this, &MeetingLanguagesSheet::cancelled);
    QVBoxLayout *outer = sheetColumn(this, m_nav, SystemColors::background());

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 20, 20, 20);
    body->setSpacing(14);
    body->addWidget(makeTextLabel(localized("Ombrin detects any language automatically — you don't need to know them in advance. Only if similar languages get mixed up (like Japanese and Chinese) does picking the ones you expect help keep them apart."),
                                  AppFonts::jakarta(14), SystemColors::secondaryLabel(), this, Qt::AlignLeft, true));
    m_automatic = new AutomaticRow(this);
    // Changes just the selection in memory; refresh() then also clears the look of the chips.
    connect(m_automatic, &QAbstractButton::clicked, this, [this] {
        m_choice.chooseAutomatic();
        refresh();
    });
    body->addWidget(m_automatic);
    QFont caption = AppFonts::jakarta(11, FontWeight::Bold);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    auto *captionLabel = makeTextLabel(localized("OR PICK SPECIFIC LANGUAGES"), caption, SystemColors::secondaryLabel(), this);
    captionLabel->setContentsMargins(0, 2, 0, 0);
    body->addWidget(captionLabel);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("languageGrid"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    useSlimScrollBar(scroll);
    auto *grid = new QWidget(scroll);
    // As many columns of at least the chip's width as the sheet's width holds.
    auto *gridLayout = new WrapLayout(grid, LanguageChip::minimumWidth);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(8);
    for (const MeetingLanguageOption &option : MeetingLanguageOption::all()) {
        auto *chip = new LanguageChip(option.name, grid);
        chip->setAccessibleName(option.code);
        // The code is captured by value, so the handler does not rely on the loop's reference.
        connect(chip, &QAbstractButton::clicked, this, [this, code = option.code] {
            m_choice.toggle(code);
            refresh();
        });
        gridLayout->addWidget(chip);
        m_chips.append(chip);
    }
    scroll->setWidget(grid);
    // The stretch gives the grid the spare height, so the chips scroll while the primary button
    // stays in view at the bottom.
    body->addWidget(scroll, 1);

    m_primary = new FilledButton(50, 14, 16, this);
    m_primary->setText(ctaTitle);
    // The selection is stored before the callback runs, and the callback gets the very list that
    // was stored. It is stored even when no callback was given.
    connect(m_primary, &QAbstractButton::clicked, this, [this] {
        const QStringList saved = m_choice.save();
        if (m_onStart)
            m_onStart(saved);
    });
    body->addWidget(m_primary);
    outer->addLayout(body, 1);
    // Comes last because it uses the navigation bar, the row, the chips and the primary button,
    // which must exist by then.
    setTint(AppAccent::defaultColor());
}

// Needs the full FilledButton type, which the header only forward-declares.
QAbstractButton *MeetingLanguagesSheet::primaryButton() const
{
    return m_primary;
}

// m_accent is set before refresh(), which passes it to the row and the chips.
void MeetingLanguagesSheet::setTint(const QColor &accent)
{
    m_accent = accent;
    m_nav->setTint(accent);
    m_primary->setFill(accent);
    refresh();
}

// Follows accent changes while the sheet is open and still lets QWidget handle the event.
bool MeetingLanguagesSheet::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        setTint(AppAccent::of(this));
    return QWidget::event(event);
}

// Chip i stands for table row i, which holds because the constructor appends one chip per row in
// table order. Deselecting the last language empties the selection, so isAutomatic() turns true
// and the Automatic row is marked without a case of its own.
void MeetingLanguagesSheet::refresh()
{
    static_cast<AccentButton *>(m_automatic)->setLook(m_choice.isAutomatic(), m_accent);
    const QList<MeetingLanguageOption> &options = MeetingLanguageOption::all();
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        static_cast<AccentButton *>(m_chips[i])->setLook(m_choice.isSelected(options[i].code), m_accent);
}

} // namespace ombrin
