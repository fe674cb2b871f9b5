/*
 * Builds the pages of the first-run tour: two animated demos, a question page used for both
 * surveys, and the notifications page. The constructors lay out a scaffold with the visual on top
 * and the buttons below, and put the parts that enter one by one into reveal slots, which start
 * hidden. The first show event starts those slots with staggered delays, so the entrance is timed
 * from the moment the page appears. The bell picture instead computes its motion from the clock at
 * each paint. Pages do not know their place in the tour; a button calls the callback it was given,
 * and the owner moves on.
 */
#include "onboarding/tour_pages.h"

#include "account/brand_art.h"
#include "onboarding/motion.h"
#include "onboarding/tour_parts.h"
#include "platform/clock.h"
#include "ui/app_fonts.h"
#include "ui/frame_ticker.h"
#include "ui/language_manager.h"
#include "ui/live_waveform.h"
#include "ui/rounded_panel.h"
#include "ui/row_stack_layout.h"
#include "ui/screen.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace ombrin {

namespace {

// The demo's five example people.
const QString nameA = QStringLiteral("Maya");
const QString nameB = QStringLiteral("Jonas");
const QString nameC = QStringLiteral("Priya");
const QString nameD = QStringLiteral("Leo");
const QString nameE = QStringLiteral("Sofia");

// A wrapping label that asks for the width of its text on one line: a bubble or a card fits its
// text, and wraps only when the page is narrower than that.
class FitLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Lays the text out in a document with no width set, so idealWidth() is that of its longest
    // unwrapped line. The document must carry the label's font and text format, or the measured
    // width would not fit what is painted.
    QSize sizeHint() const override
    {
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        if (textFormat() == Qt::RichText)
            document.setHtml(text());
        else
            document.setPlainText(text());
        // Rounded up with a point to spare, so that a fraction lost in rounding does not wrap the
        // last word.
        const int width = qCeil(document.idealWidth()) + 1;
        return QSize(width, heightForWidth(width));
    }
};

QLabel *label(const QString &text, const QFont &font, const QColor &color, bool wrap = true)
{
    auto *l = new FitLabel(text);
    // Plain text keeps characters such as < or & in a translation from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setWordWrap(wrap);
    Screen::setTextColor(l, color);
    return l;
}

// The common page frame: the scaffold, then the call to action and maybe the secondary button.
QVBoxLayout *pageColumn(QWidget *page, TourScaffold *scaffold)
{
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The scaffold alone stretches, which keeps the buttons added later at the bottom of the page.
    column->addWidget(scaffold, 1);
    return column;
}

void addCTA(QVBoxLayout *column, GradientCTA *cta, int below)
{
    auto *row = new QHBoxLayout;
    // The layout leaves 12 points and the button's shadow area another 12, so the visible button
    // is inset by 24.
    row->setContentsMargins(24 - 12, 0, 24 - 12, 0); // the button keeps 12 points for its shadow
    row->addWidget(cta);
    column->addLayout(row);
    column->addSpacing(below);
}

void addSecondary(QVBoxLayout *column, SecondaryTextButton *button)
{
    column->addSpacing(4);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(24, 0, 24, 0);
    row->addWidget(button);
    column->addLayout(row);
    column->addSpacing(12);
}

RoundedPanel *bubble(const QString &speaker, const QString &time, const QColor &colour, const QString &text)
{
    auto *card = new RoundedPanel;
    card->setRadius(15);
    card->setFill(SystemColors::background());
    card->setShadow(QColor(0, 0, 0, 15), 8, QPointF(0, 3));
    auto *column = new QVBoxLayout(card);
    // The panel draws its face inside its shadow margins, so the padding is added to them; 14
    // alone would be measured from the outer edge of the shadow.
    const QMargins m = card->shadowMargins();
    column->setContentsMargins(m.left() + 14, m.top() + 10, m.right() + 14, m.bottom() + 10);
    column->setSpacing(3);
    auto *header = new QHBoxLayout;
    header->setSpacing(5);
    auto *dot = new QWidget;
    dot->setFixedSize(7, 7);
    dot->setStyleSheet(QStringLiteral("background:%1; border-radius:3px;").arg(colour.name()));
    header->addWidget(dot);
    header->addWidget(label(speaker, AppFonts::jakarta(12, FontWeight::Bold), colour, false));
    header->addWidget(label(time, AppFonts::jakarta(11), SystemColors::gray(), false));
    // Takes the spare width, so that the dot, name and time stay together on the left.
    header->addStretch(1);
    column->addLayout(header);
    column->addWidget(label(text, AppFonts::jakarta(13), SystemColors::label()));
    return card;
}

} // namespace

// ---- RecordTourPage

RecordTourPage::RecordTourPage(const QColor &accent, std::function<void()> onNext, QWidget *parent) : QWidget(parent)
{
    auto *visual = new QWidget;
    auto *column = new QVBoxLayout(visual);
    column->setContentsMargins(0, 18, 0, 0);
    column->setSpacing(0);
    // Between the waveform and the cards, and between the cards' faces.
    constexpr int gap = 10;
    auto *wave = new LiveWaveform(accent, 22, 36);
    wave->setFixedHeight(40);
    auto *waveRow = new QHBoxLayout;
    waveRow->addWidget(wave, 0, Qt::AlignLeft);
    column->addLayout(waveRow);
    // The texts are translation keys: QT_TRID_NOOP only marks them for extraction, and localized()
    // looks them up when the bubble is made. Names and times are shown as written.
    const struct
    {
        QString speaker, time;
        QColor colour;
        const char *text;
        bool right;
    } rows[] = {{nameA, QStringLiteral("0:12"), accent, QT_TRID_NOOP("Quick sync — where are we on the launch?"), false},
                {nameB, QStringLiteral("0:41"), QColor(15, 181, 166), QT_TRID_NOOP("Design's done. Shipping the build tonight."), true},
                {nameC, QStringLiteral("1:07"), QColor(124, 107, 255), QT_TRID_NOOP("I'll take the release notes."), false}};
    // The cards' shadows reach past their faces; the rows overlap there so that the faces stay
    // the gap apart.
    auto *bubbles = new QWidget;
    auto *stack = new RowStackLayout(bubbles);
    stack->setContentsMargins(0, 0, 0, 0);
    // Filled in by the loop below. The cards share one shadow setting, so the values of the last
    // card hold for the others too.
    int bleed = 0;
    QMargins shadow;
    for (const auto &r : rows) {
        // A bubble as wide as its text, with at least 40 points free on the other side.
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        auto *card = bubble(r.speaker, r.time, r.colour, localized(r.text));
        shadow = card->shadowMargins();
        bleed = shadow.left();
        // A bubble slides in from the side it sits on: 24 points from the right for the second
        // speaker, from the left for the others.
        auto *slot = new RevealSlot(card, QPointF(r.right ? 24 : -24, 0));
        // The fixed 40 points are the least free space and the stretch takes what is left, so a
        // short bubble hugs its side and a long one wraps before it fills the row.
        if (r.right) {
            line->addSpacing(40);
            line->addStretch(1);
        }
        line->addWidget(slot);
        if (!r.right) {
            line->addSpacing(40);
            line->addStretch(1);
        }
        stack->addLayout(line);
        m_bubbles.append(slot);
    }
    // The result may be negative, which makes neighbouring rows overlap. With shadow margins of 5
    // above and 11 below, for example, 10 - 16 = -6, and the faces end up 10 points apart.
    stack->setSpacing(gap - shadow.top() - shadow.bottom());
    // Only the first card's upper shadow lies between the waveform and its face, so only that is
    // taken off the gap.
    column->addSpacing(gap - shadow.top());
    column->addWidget(bubbles);
    // The bubbles' faces line up with the headline, and so does the waveform.
    waveRow->setContentsMargins(bleed, 0, 0, 0);
    column->addStretch(1);
    auto *scaffold = new TourScaffold(QStringLiteral(QT_TRID_NOOP("Hit record.\nEvery word, captured.")), accent,
                                      std::nullopt, visual);
    // Tells the scaffold how far the shadows reach past the faces; it must be the same value as
    // the waveform's left margin or the two would no longer line up.
    scaffold->setVisualBleed(bleed);
    auto *page = pageColumn(this, scaffold);
    m_cta = new GradientCTA(accent, localized("Continue"), QStringLiteral("arrow.right"));
    // The callback is copied into the connection and called unchecked, so the page must be given a
    // callable one.
    connect(m_cta, &QAbstractButton::clicked, this, [onNext] { onNext(); });
    addCTA(page, m_cta, 20);
}

// Starts the entrance on the first show only. A page can be shown again, for instance after its
// window was hidden, and must not replay it.
void RecordTourPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Counted from 1, so the bubbles start 0.63, 0.91 and 1.19 seconds after the page appears.
    for (int i = 1; i <= m_bubbles.size(); ++i)
        m_bubbles[i - 1]->reveal(MotionCurve::spring(0.5, 0.7, 0.35 + 0.28 * i));
    // Set to the full count at once, not as the bubbles arrive.
    m_shown = int(m_bubbles.size());
}

// ---- NotesTourPage

NotesTourPage::NotesTourPage(const QColor &accent, std::function<void()> onNext, QWidget *parent) : QWidget(parent)
{
    auto *card = new RoundedPanel;
    card->setRadius(22);
    card->setFill(SystemColors::background());
    card->setShadow(QColor(0, 0, 0, 20), 18, QPointF(0, 8));
    auto *column = new QVBoxLayout(card);
    // Added to the 20 points of padding, and used again at the end as the scaffold's bleed, so
    // that the card's face and not its shadow is aligned.
    const QMargins m = card->shadowMargins();
    column->setContentsMargins(m.left() + 20, m.top() + 20, m.right() + 20, m.bottom() + 20);
    column->setSpacing(0);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(18);
    const char *tabNames[] = {QT_TRID_NOOP("Summary"), QT_TRID_NOOP("Transcript"), QT_TRID_NOOP("AI Chat"), QT_TRID_NOOP("Tools")};
    // The tabs are a picture of the note screen: plain labels with nothing connected to them, the
    // first drawn as selected.
    for (int i = 0; i < 4; ++i) {
        auto *tab = new QVBoxLayout;
        tab->setSpacing(4);
        const bool selected = i == 0;
        tab->addWidget(label(localized(tabNames[i]), AppFonts::jakarta(14, selected ? FontWeight::Bold : FontWeight::Regular),
                             selected ? accent : SystemColors::secondaryLabel(), false));
        auto *line = new QWidget;
        // Unselected tabs get a transparent line of the same height, so the four labels keep one
        // baseline.
        line->setFixedHeight(2);
        line->setStyleSheet(selected ? QStringLiteral("background:%1; border-radius:1px;").arg(accent.name())
                                     : QStringLiteral("background:transparent;"));
        tab->addWidget(line);
        tabs->addLayout(tab);
    }
    tabs->addStretch(1);
    column->addLayout(tabs);
    column->addSpacing(16);
    column->addWidget(label(localized("Launch Planning — Sprint 12"), AppFonts::jakarta(19, FontWeight::Bold), SystemColors::label()));
    const QList<QPair<QString, const char *>> items{{nameA, QT_TRID_NOOP("confirm launch date with the team")},
                                                    {nameB, QT_TRID_NOOP("ship tonight's build to TestFlight")},
                                                    {nameC, QT_TRID_NOOP("draft release notes by Friday")},
                                                    {nameD, QT_TRID_NOOP("book the launch retro for Tuesday")},
                                                    {nameE, QT_TRID_NOOP("share the pricing update with sales")}};
    // The order of the items is the order of their entrance, since the slots are collected here
    // and revealed by index.
    for (const auto &[owner, item] : items) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(7);
        // The dot sits 7 points down, on the item's first line.
        auto *dotColumn = new QWidget;
        dotColumn->setFixedSize(6, 7 + 6);
        auto *dot = new QWidget(dotColumn);
        dot->setGeometry(0, 7, 6, 6);
        dot->setStyleSheet(QStringLiteral("background:%1; border-radius:3px;").arg(accent.name()));
        line->addWidget(dotColumn, 0, Qt::AlignTop);
        // Both parts are escaped because the label reads rich text; the bold tag is the only
        // markup meant to take effect. Passing both to one arg() call also keeps a percent sign in
        // the first from being taken as a place for the second.
        auto *text = new FitLabel(QStringLiteral("<b>%1:</b> %2").arg(owner.toHtmlEscaped(), localized(item).toHtmlEscaped()));
        text->setTextFormat(Qt::RichText);
        text->setFont(AppFonts::jakarta(15));
        text->setWordWrap(true);
        Screen::setTextColor(text, SystemColors::label());
        line->addWidget(text, 1);
        column->addSpacing(10);
        // The slot reports its content's size even while hidden, so the card has its final height
        // from the start and does not grow as the lines come in.
        auto *slot = new RevealSlot(row, QPointF(-12, 0));
        column->addWidget(slot);
        m_lines.append(slot);
    }
    auto *ask = new QWidget;
    auto *askRow = new QHBoxLayout(ask);
    askRow->setContentsMargins(0, 0, 0, 0);
    askRow->setSpacing(7);
    auto *sparkles = new QLabel;
    // Drawn for the device pixel ratio known while the page is being built; the label keeps this
    // one pixmap.
    sparkles->setPixmap(SymbolImage::pixmap(QStringLiteral("sparkles"), 13, FontWeight::Regular, accent, devicePixelRatioF()));
    askRow->addWidget(sparkles);
    askRow->addWidget(label(localized("Ask AI: “What’s blocking the launch?”"),
                            AppFonts::jakarta(14), SystemColors::secondaryLabel()), 1);
    column->addSpacing(14);
    // A zero offset: the question comes in without sliding, unlike the items above it.
    auto *askSlot = new RevealSlot(ask, QPointF(0, 0));
    column->addWidget(askSlot);
    // Added after the five items, so it is revealed sixth and last.
    m_lines.append(askSlot);

    auto *visual = new QWidget;
    auto *centre = new QVBoxLayout(visual);
    centre->setContentsMargins(0, 18, 0, 0);
    centre->addStretch(1);
    // The card at the width of its content, centred; on a narrow page its face spans the
    // headline's width.
    card->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    centre->addWidget(card, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    auto *scaffold = new TourScaffold(QStringLiteral(QT_TRID_NOOP("The meeting ends.\nThe notes are done.")), accent,
                                      QStringLiteral(QT_TRID_NOOP("Summary, action items, and a chat-able transcript — from recordings, "
                                                                  "podcasts, files, or links. In 70+ languages.")),
                                      visual);
    scaffold->setVisualBleed(m.left());
    auto *page = pageColumn(this, scaffold);
    m_cta = new GradientCTA(accent, localized("Continue"), QStringLiteral("arrow.right"));
    connect(m_cta, &QAbstractButton::clicked, this, [onNext] { onNext(); });
    addCTA(page, m_cta, 20);
}

// Runs once, as on the recording page. The lines start 0.55 to 1.55 seconds after the first show,
// 0.2 apart, and each takes 0.35, so the card is complete at 1.9 seconds.
void NotesTourPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    for (int i = 1; i <= m_lines.size(); ++i)
        m_lines[i - 1]->reveal(MotionCurve::easeOut(0.35, 0.35 + 0.2 * i));
}

// ---- QuestionPage

namespace {

// One answer row: symbol disc, label, selection mark; outlined in the accent when chosen.
class OptionRow : public QAbstractButton
{
public:
    OptionRow(const TourOption &option, const QColor &colour, const QColor &accent, QWidget *parent = nullptr)
        : QAbstractButton(parent), m_option(option), m_colour(colour), m_accent(accent)
    {
        // A click toggles the row before clicked is emitted; the page's select() then sets the
        // state of every row, so clicking the chosen row again leaves it chosen.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        // The 34-point disc, 10 points above and below it, and 4 for the outline and the shadow:
        // 58 in all.
        setMinimumHeight(34 + 20 + 4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {300, 34 + 20 + 4}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset is larger at the bottom because the shadow is the same shape moved 2 points
        // down. In a row 58 high the face ends at 55 and the shadow at 57, inside the widget.
        const QRectF card = QRectF(rect()).adjusted(2, 1, -2, -3);
        QPainterPath path;
        path.addRoundedRect(card, 16, 16);
        p.fillPath(path.translated(0, 2), QColor(0, 0, 0, 10));
        p.fillPath(path, SystemColors::background());
        const bool on = isChecked();
        const qreal line = on ? 1.5 : 1;
        p.setPen(QPen(on ? m_accent : SystemColors::gray5(), line));
        p.drawPath(path);
        const QRectF disc(card.left() + 14, card.center().y() - 17, 34, 34);
        p.setPen(Qt::NoPen);
        p.setBrush(SystemColors::withOpacity(m_colour, 0.12));
        p.drawEllipse(disc);
        SymbolImage::paint(p, disc, m_option.symbol, 14, FontWeight::Semibold, m_colour);
        p.setFont(AppFonts::jakarta(15, FontWeight::Semibold));
        p.setPen(SystemColors::label());
        // The width leaves out 14 + 34 + 12 points on the left for the disc and 12 + 20 + 14 on
        // the right for the mark. A 300-point row has a face of 296 and so 190 for the text, which
        // is drawn on one line.
        const QRectF text(disc.right() + 12, card.top(), card.width() - 34 - 12 - 14 - 20 - 12 - 14, card.height());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, localized(m_option.label));
        const QRectF mark(card.right() - 14 - 20, card.center().y() - 10, 20, 20);
        SymbolImage::paint(p, mark, on ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 20,
                           FontWeight::Regular, on ? m_accent : SystemColors::gray4());
    }

private:
    TourOption m_option;
    QColor m_colour;
    QColor m_accent;
};

} // namespace

const QList<QColor> &QuestionPage::palette()
{
    // Six colours, taken in turn by row index: with ten options, the seventh row starts again with
    // the first colour.
    static const QList<QColor> colours{QColor(31, 127, 253), QColor(15, 181, 166), QColor(124, 107, 255),
                                       QColor(245, 165, 36),  QColor(236, 95, 160), QColor(100, 116, 139)};
    return colours;
}

const QList<TourOption> &QuestionPage::attributionOptions()
{
    // A label serves twice: localized() turns it into the text on the row, and it is reported
    // untranslated as the answer. Changing the wording therefore changes the reported value as
    // well as the translation key.
    static const QList<TourOption> options{
        {QStringLiteral("magnifyingglass"), QStringLiteral(QT_TRID_NOOP("App Store search"))},
        {QStringLiteral("music.note"), QStringLiteral("TikTok")},
        {QStringLiteral("camera.fill"), QStringLiteral("Instagram")},
        {QStringLiteral("play.rectangle.fill"), QStringLiteral("YouTube")},
        {QStringLiteral("at"), QStringLiteral("X / Twitter")},
        {QStringLiteral("bubble.left.and.bubble.right.fill"), QStringLiteral("Reddit")},
        {QStringLiteral("person.2.fill"), QStringLiteral(QT_TRID_NOOP("Friend or colleague"))},
        {QStringLiteral("globe"), QStringLiteral(QT_TRID_NOOP("Google / web search"))},
        {QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral(QT_TRID_NOOP("Podcast or newsletter"))},
        {QStringLiteral("ellipsis"), QStringLiteral(QT_TRID_NOOP("Somewhere else"))},
    };
    return options;
}

const QList<TourOption> &QuestionPage::useCaseOptions()
{
    // Has the same double use of labels as the list above. The position matters too, since
    // select() takes an index into this list.
    static const QList<TourOption> options{
        {QStringLiteral("briefcase.fill"), QStringLiteral(QT_TRID_NOOP("Meetings & work"))},
        {QStringLiteral("graduationcap.fill"), QStringLiteral(QT_TRID_NOOP("Lectures & study"))},
        {QStringLiteral("mic.fill"), QStringLiteral(QT_TRID_NOOP("Interviews"))},
        {QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral(QT_TRID_NOOP("Podcasts"))},
        {QStringLiteral("lightbulb.fill"), QStringLiteral(QT_TRID_NOOP("Ideas & voice memos"))},
        {QStringLiteral("video.fill"), QStringLiteral(QT_TRID_NOOP("Content creation"))},
        {QStringLiteral("book.closed.fill"), QStringLiteral(QT_TRID_NOOP("Journaling & personal"))},
        {QStringLiteral("ellipsis"), QStringLiteral(QT_TRID_NOOP("Something else"))},
    };
    return options;
}

QuestionPage::QuestionPage(const QColor &accent, const QString &headline,
                           const QString &analyticsEvent, const QString &analyticsProp, const QList<TourOption> &options,
                           std::function<void()> onNext, TourReporter report, QWidget *parent)
    : QWidget(parent), m_options(options)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 18, 0, 8);
    column->setSpacing(10);
    // Rows and slots are appended together, so one index means the same answer in m_options,
    // m_rows and m_slots.
    for (int i = 0; i < options.size(); ++i) {
        auto *row = new OptionRow(options[i], palette()[i % palette().size()], accent);
        // The index is captured by value; a reference would outlive the loop variable.
        connect(row, &QAbstractButton::clicked, this, [this, i] { select(i); });
        // The rows rise 14 points into place.
        auto *slot = new RevealSlot(row, QPointF(0, 14));
        column->addWidget(slot);
        m_rows.append(row);
        m_slots.append(slot);
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the list follow the width of the view; it scrolls only when its rows need more height
    // than there is.
    scroll->setWidgetResizable(true);
    // A short window scrolls the options; the bar says there are more below.
    useSlimScrollBar(scroll);
    scroll->setWidget(list);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget(), which turns the list's background filling on. With it off, the
    // page's background shows between the rows.
    list->setAutoFillBackground(false);
    m_scaffold = new TourScaffold(headline, accent, QStringLiteral(QT_TRID_NOOP("This helps us make Ombrin better for you.")), scroll);
    auto *page = pageColumn(this, m_scaffold);
    // The options end above the button (and its shadow), not beneath it.
    page->addSpacing(10);
    m_cta = new GradientCTA(accent, localized("Continue"), QStringLiteral("arrow.right"));
    // Stays off until select() has accepted an answer; Skip is the way on without one.
    m_cta->setEnabled(false);
    connect(m_cta, &QAbstractButton::clicked, this, [this, onNext, report, analyticsEvent, analyticsProp] {
        // Reported before onNext(), because that call may replace this page. Without a choice or a
        // reporter the step is passed over and the tour still moves on.
        if (m_selected && report)
            report(analyticsEvent, {{analyticsProp, m_options[*m_selected].label}});
        onNext();
    });
    // No space below, since addSecondary() adds its own 4 points before the Skip button.
    addCTA(page, m_cta, 0);
    m_skip = new SecondaryTextButton(localized("Skip"));
    // Moves on without reporting, even when a row has been chosen.
    connect(m_skip, &QAbstractButton::clicked, this, [onNext] { onNext(); });
    addSecondary(page, m_skip);
}

// Makes the rows act as one choice: the given row is checked and the others are cleared. An index
// outside the list changes nothing. setChecked() does not emit clicked, so this does not call
// itself, and once an answer is chosen there is no way back to none.
void QuestionPage::select(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_selected = index;
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setChecked(i == index);
    m_cta->setEnabled(true);
}

void QuestionPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // The rows follow each other by 0.07 seconds: the first starts at 0.32, and the tenth of the
    // attribution list at 0.95.
    for (int i = 1; i <= m_slots.size(); ++i)
        m_slots[i - 1]->reveal(MotionCurve::spring(0.45, 0.78, 0.25 + 0.07 * i));
}

// ---- NotificationsPage

namespace {

// The bell on its breathing disc and the preview card popping in below it.
class BellIllustration : public QWidget
{
public:
    explicit BellIllustration(const QColor &accent, QWidget *parent = nullptr) : QWidget(parent), m_accent(accent)
    {
        // 26 above the disc, 128 for it, 12 + 26 down to the card, and 56 for the card with its
        // shadow: 248 points. The same numbers place the drawing in paintEvent(), so change them
        // together.
        setMinimumHeight(26 + 128 + 12 + 26 + 56);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The start is recorded once, so a page shown again goes on from the elapsed time and the
        // card does not pop in anew.
        if (m_startMs < 0)
            m_startMs = Clock::shared().monotonicMs();
        FrameTicker::shared().subscribe(this, [this] { update(); });
    }
    void hideEvent(QHideEvent *event) override
    {
        // Ends the repaints while the picture is hidden; showEvent() subscribes again.
        FrameTicker::shared().unsubscribe(this);
        QWidget::hideEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        const double t = m_startMs < 0 ? 0 : (Clock::shared().monotonicMs() - m_startMs) / 1000.0;
        // 2 s ease-in-out there and back, for ever.
        const double cycle = std::fmod(t, 4.0);
        const double leg = cycle < 2 ? cycle : 4 - cycle;
        const double breathe = MotionCurve::easeInOut(2.0).progress(leg);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The disc has a radius of 64 and starts 26 points down, so its centre lies at 90.
        const QPointF centre(width() / 2.0, 26 + 64);
        // The breathing value moves the size between 96 and 106 percent.
        const qreal scale = 0.96 + (1.06 - 0.96) * breathe;
        QRadialGradient glow(centre, 70 * scale);
        // The glow begins at a radius of 8 out of 70. A gradient holds its first colour up to the
        // first stop, so the middle is evenly tinted.
        glow.setColorAt(8.0 / 70, SystemColors::withOpacity(m_accent, 0.18));
        glow.setColorAt(1, SystemColors::withOpacity(m_accent, 0.05));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 64 * scale, 64 * scale);
        p.save();
        const QRectF bell(centre.x() - 28, centre.y() - 28, 56, 56);
        // Moves the origin to the middle of the bell's top edge, so that it swings from there,
        // between -5 and 5 degrees, and not about its centre.
        p.translate(bell.center().x(), bell.top());
        p.rotate(-5 + 10 * breathe);
        p.translate(-bell.center().x(), -bell.top());
        SymbolImage::paint(p, bell, QStringLiteral("bell.badge.fill"), 50, FontWeight::Regular, m_accent);
        p.restore();

        // The card waits 0.7 seconds and then springs in. The spring passes 1 for a moment: the
        // opacity is clamped for that, while the scale is not and goes slightly over full size, to
        // 1.009 for a value of 1.06.
        const double pop = MotionCurve::spring(0.55, 0.65, 0.7).progress(t);
        const QRectF card(24, 26 + 128 + 12 + 26, width() - 48, 52);
        p.save();
        p.setOpacity(std::clamp(pop, 0.0, 1.0));
        const qreal s = 0.85 + 0.15 * pop;
        // Scaling between these two translations keeps the card's centre in place.
        p.translate(card.center());
        p.scale(s, s);
        p.translate(-card.center());
        QPainterPath path;
        path.addRoundedRect(card, 16, 16);
        p.fillPath(path.translated(0, 4), QColor(0, 0, 0, 18));
        p.fillPath(path, SystemColors::background());
        const QRectF logo(card.left() + 14, card.center().y() - 15, 30, 30);
        p.drawPixmap(logo.toRect(), BrandArt::logo(30, devicePixelRatioF()));
        const qreal textLeft = logo.right() + 10;
        p.setPen(SystemColors::label());
        p.setFont(AppFonts::jakarta(12, FontWeight::Bold));
        p.drawText(QRectF(textLeft, card.top() + 9, card.right() - 14 - textLeft, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   localized("Ombrin"));
        p.setPen(SystemColors::gray());
        p.setFont(AppFonts::jakarta(11));
        // The same rectangle as the title, aligned to the right, puts both on one line.
        p.drawText(QRectF(textLeft, card.top() + 9, card.right() - 14 - textLeft, 16), Qt::AlignRight | Qt::AlignVCenter,
                   localized("now"));
        p.setPen(SystemColors::secondaryLabel());
        p.setFont(AppFonts::jakarta(12));
        p.drawText(QRectF(textLeft, card.top() + 27, card.right() - 14 - textLeft, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   localized("Your note is ready — “Launch Planning”"));
        p.restore();
    }

private:
    QColor m_accent;
    qint64 m_startMs = -1;
};

} // namespace

NotificationsPage::NotificationsPage(const QColor &accent, std::function<void()> onDone,
                                     std::function<void()> requestAuthorization, QWidget *parent)
    : QWidget(parent)
{
    auto *scaffold = new TourScaffold(QStringLiteral(QT_TRID_NOOP("Know the moment\nyour notes are ready.")), accent,
                                      QStringLiteral(QT_TRID_NOOP("Transcription keeps working after you leave the app. One quiet ping "
                                                                  "when your note is done — no marketing, ever.")),
                                      new BellIllustration(accent));
    auto *page = pageColumn(this, scaffold);
    m_cta = new GradientCTA(accent, localized("Enable notifications"), std::nullopt);
    // The request goes out before onDone(), because the latter may take this page down. The lambda
    // holds copies of both callbacks and does not use the page itself.
    connect(m_cta, &QAbstractButton::clicked, this, [onDone, requestAuthorization] {
        // The answer is not awaited: the tour ends at once.
        if (requestAuthorization)
            requestAuthorization();
        onDone();
    });
    addCTA(page, m_cta, 0);
    m_notNow = new SecondaryTextButton(localized("Not now"));
    // Ends the tour without asking for permission.
    connect(m_notNow, &QAbstractButton::clicked, this, [onDone] { onDone(); });
    addSecondary(page, m_notNow);
}

} // namespace ombrin
