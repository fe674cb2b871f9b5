/*
 * Builds the processing screen once and then keeps it in step with a ProcessingState that it holds
 * by reference, so the state must still exist whenever a refresh runs. A new current step leads to
 * refreshSteps(), a new figure to refreshPercent(), and a change of the done flag to
 * refreshDone(), which swaps the leave bar and info card for the done panel. Leaving and finishing
 * are passed to the two callbacks; the view does not close itself.
 */
#include "recording/processing_view.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/centred_column.h"
#include "ui/fade_in.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/rounded_panel.h"
#include "ui/step_row.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "pipeline/processing_state.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// The accent circle with a white check at the top of the done panel.
class DoneCircle : public QWidget
{
public:
    explicit DoneCircle(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(56, 56);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // Written by applyAccent(), which must call update() afterwards because a plain assignment
    // does not repaint.
    QColor accent;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(rect()));
        SymbolImage::paint(painter, QRectF(rect()), QStringLiteral("checkmark"), 24, FontWeight::Bold, Qt::white);
    }
};

// Wraps the child in a box that carries the outer margins. The layout makes the box the child's
// parent, so hiding the box hides the child and gives up the margins as well.
QWidget *padded(QWidget *child, const QMargins &margins, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(child);
    return box;
}

} // namespace

QString ProcessingView::infoText(const QString &etaText)
{
    // The sentence is looked up with its %1 still in place, so the translation key is the same for
    // each estimate. The estimate is translated by itself and then put between the brackets.
    return localized("It is safe to leave. We'll notify you when processing is complete (%1).").arg(localized(etaText));
}

ProcessingView::ProcessingView(ProcessingState &state, const QString &etaText, const QString &doneCTA,
                               std::function<void()> onFinish, std::function<void()> onLeave, QWidget *parent)
    : Screen(parent)
    , m_state(state)
    , m_onFinish(std::move(onFinish))
    , m_onLeave(std::move(onLeave))
{
    setObjectName(QStringLiteral("processingView"));
    // On a wide window the content keeps to a readable measure, centred.
    auto *layout = centredColumn(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Top bar: the leave control.
    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    auto *topLayout = new QHBoxLayout(m_topBar);
    topLayout->setContentsMargins(12, 4, 12, 0);
    m_leaveButton = new QToolButton(m_topBar);
    m_leaveButton->setObjectName(QStringLiteral("leaveButton"));
    m_leaveButton->setFixedSize(36, 36);
    m_leaveButton->setAutoRaise(true);
    m_leaveButton->setIconSize(QSize(17, 17));
    // The button shows only an icon, so this name is what a screen reader has to announce; the
    // tooltip repeats it.
    m_leaveButton->setAccessibleName(localized("Leave — keep processing in the background"));
    m_leaveButton->setToolTip(m_leaveButton->accessibleName());
    PresentedOverlay::setCloseButton(m_leaveButton);
    m_leaveButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(m_leaveButton, &QToolButton::clicked, this, [this] {
        if (m_onLeave)
            m_onLeave();
    });
    topLayout->addWidget(m_leaveButton);
    topLayout->addStretch();
    layout->addWidget(m_topBar);

    // Info card.
    auto *infoPanel = new RoundedPanel(this);
    infoPanel->setRadius(14);
    auto *infoLayout = new QHBoxLayout(infoPanel);
    infoLayout->setContentsMargins(14, 14, 14, 14);
    infoLayout->setSpacing(10);
    m_infoIcon = new QLabel(infoPanel);
    m_infoIcon->setAlignment(Qt::AlignTop);
    m_infoText = new QLabel(infoPanel);
    m_infoText->setObjectName(QStringLiteral("infoText"));
    // Keeps markup characters in a translation or an estimate from being read as rich text.
    m_infoText->setTextFormat(Qt::PlainText);
    m_infoText->setWordWrap(true);
    m_infoText->setFont(AppFonts::system(TextStyle::Subheadline));
    m_infoText->setText(infoText(etaText));
    m_infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLayout->addWidget(m_infoIcon, 0, Qt::AlignTop);
    infoLayout->addWidget(m_infoText, 1);
    // The member keeps the outer box, not the panel, so refreshDone() also closes the gap around
    // the card when it hides it.
    m_infoCard = padded(infoPanel, QMargins(20, 8, 20, 0), this);
    m_infoCard->setObjectName(QStringLiteral("infoCard"));
    layout->addWidget(m_infoCard);

    // Step card.
    auto *stepPanel = new RoundedPanel(this);
    stepPanel->setObjectName(QStringLiteral("stepCard"));
    stepPanel->setRadius(16);
    stepPanel->setBorder(SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.15), 1);
    auto *stepLayout = new QVBoxLayout(stepPanel);
    stepLayout->setContentsMargins(20, 20, 20, 20);
    stepLayout->setSpacing(18);
    // Row order matters later: refreshSteps() pairs row i with steps().at(i), while
    // refreshPercent() finds the row by the step's raw value. Both agree only as long as the raw
    // values run from 0 in the order of this list.
    for (ProcessingStep step : state.steps()) {
        auto *row = new StepRow(processing_step::shownTitle(step), StepRow::screenMetrics(), stepPanel);
        row->setObjectName(QStringLiteral("step%1").arg(processing_step::rawValue(step)));
        // The card has no fill, so the spinning arc can repaint just itself.
        row->icon()->setOpaqueBackground(SystemColors::background());
        stepLayout->addWidget(row);
        m_rows.append(row);
    }
    layout->addWidget(padded(stepPanel, QMargins(20, 20, 20, 0), this));

    // Done panel, with the done button below it.
    m_donePanel = new QWidget(this);
    m_donePanel->setObjectName(QStringLiteral("donePanel"));
    auto *doneLayout = new QVBoxLayout(m_donePanel);
    doneLayout->setContentsMargins(0, 40, 0, 0);
    doneLayout->setSpacing(12);
    m_doneCircle = new DoneCircle(m_donePanel);
    doneLayout->addWidget(m_doneCircle, 0, Qt::AlignHCenter);
    auto *allDone = new QLabel(localized("All done!"), m_donePanel);
    allDone->setFont(AppFonts::system(TextStyle::Title3, FontWeight::Bold));
    allDone->setAlignment(Qt::AlignHCenter);
    allDone->setContentsMargins(20, 0, 20, 0);
    Screen::setTextColor(allDone, SystemColors::label());
    doneLayout->addWidget(allDone);
    auto *ready = new QLabel(localized("Your summary and transcript are ready!"), m_donePanel);
    ready->setFont(AppFonts::system(TextStyle::Subheadline));
    ready->setAlignment(Qt::AlignHCenter);
    ready->setWordWrap(true);
    ready->setContentsMargins(20, 0, 20, 0);
    Screen::setTextColor(ready, SystemColors::secondaryLabel());
    doneLayout->addWidget(ready);
    m_doneButton = new QPushButton(m_donePanel);
    m_doneButton->setObjectName(QStringLiteral("doneButton"));
    m_doneButton->setText(localized(doneCTA));
    m_doneButton->setFont(AppFonts::system(TextStyle::Headline));
    m_doneButton->setCursor(Qt::PointingHandCursor);
    // An empty callback is allowed, and the click then does nothing.
    connect(m_doneButton, &QPushButton::clicked, this, [this] {
        if (m_onFinish)
            m_onFinish();
    });
    doneLayout->addSpacing(4);
    doneLayout->addWidget(padded(m_doneButton, QMargins(20, 0, 20, 8), m_donePanel));
    layout->addWidget(m_donePanel);
    layout->addStretch();

    connect(&state, &ProcessingState::currentChanged, this, &ProcessingView::refreshSteps);
    connect(&state, &ProcessingState::percentChanged, this, &ProcessingView::refreshPercent);
    // Only a change that arrives while the view exists asks for the fade. The constructor passes
    // false, so a view built on a finished state has its done panel in place from the start.
    connect(&state, &ProcessingState::isDoneChanged, this, [this] { refreshDone(true); });

    // Has to follow the building of all widgets, since it writes to the leave button, info card,
    // rows, circle and done button without checking them.
    applyAccent();
    refreshSteps();
    refreshDone(false);
}

void ProcessingView::refreshSteps()
{
    const ProcessingStep current = m_state.current();
    const bool done = m_state.isDone();
    for (int i = 0; i < m_rows.size(); ++i) {
        const ProcessingStep step = m_state.steps().at(i);
        StepDisplay display = StepDisplay::Waiting;
        // The done flag wins over the position, so the last step also turns to Completed although
        // it may still be the current one. With the third step current and done unset, the first
        // two are Completed, the third InProgress and the rest Waiting.
        if (done || step < current)
            display = StepDisplay::Completed;
        else if (step == current)
            display = StepDisplay::InProgress;
        m_rows.at(i)->setDisplay(display);
    }
    // The current step may have moved, so the figure has to leave its old row and appear on the
    // new one.
    refreshPercent();
}

void ProcessingView::refreshPercent()
{
    const int current = processing_step::rawValue(m_state.current());
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setPercent(i == current ? m_state.percent() : std::nullopt);
}

void ProcessingView::refreshDone(bool animate)
{
    const bool done = m_state.isDone();
    // The leave bar needs both a callback to call and processing that still runs; without onLeave
    // it stays hidden throughout.
    m_topBar->setVisible(bool(m_onLeave) && !done);
    m_infoCard->setVisible(!done);
    refreshSteps();
    // Read before it is overwritten below, so a repeated signal with done still set does not fade
    // the panel in again. The panel's own isVisible() could not serve here, as it is false while
    // the whole view is not on screen.
    const bool wasShown = m_shownDone;
    m_donePanel->setVisible(done);
    m_shownDone = done;
    if (done && !wasShown && animate)
        fadeIn(m_donePanel, 300);
}

void ProcessingView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    // The accent is painted into the pixmaps, so a new colour means drawing both icons again.
    m_leaveButton->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("chevron.left"), 17, FontWeight::Semibold, accent)));
    m_infoIcon->setPixmap(SymbolImage::pixmap(QStringLiteral("info.circle"), 15, FontWeight::Regular, accent));
    Screen::setTextColor(m_infoText, accent);
    // The cast relies on the constructor having made the label a child of the RoundedPanel.
    // Putting another widget between the two would make it invalid.
    static_cast<RoundedPanel *>(m_infoText->parentWidget())->setFill(SystemColors::withOpacity(accent, 0.10));
    for (StepRow *row : m_rows)
        row->setAccent(accent);
    // The constructor stores a DoneCircle in this member, and the cast depends on that staying so.
    static_cast<DoneCircle *>(m_doneCircle)->accent = accent;
    m_doneCircle->update();
    // name() gives the colour as #RRGGBB, a form style sheets accept, and drops any transparency
    // of the accent.
    m_doneButton->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 14px;"
                                               " padding: 15px 0px; }")
                                    .arg(accent.name()));
}

} // namespace ombrin
