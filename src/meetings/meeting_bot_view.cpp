/*
 * Draws one bot meeting from its view model: status pill, transcript column and bottom button. The
 * view keeps no meeting state of its own; each changed signal leads to refresh, which reads the
 * view model again and rebuilds the rows. Clicks go straight to the view model, and its request to
 * close is passed on as the view's own signal.
 */
#include "meetings/meeting_bot_view.h"

#include "meetings/meeting_speakers.h"
#include "meetings/meeting_widgets.h"

#include "platform/clock.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/frame_ticker.h"
#include "ui/language_manager.h"
#include "ui/scroll_column.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrin {

MeetingBotView::MeetingBotView(MeetingBotViewModel *vm, QWidget *parent)
    : MeetingScreen(parent)
    , m_vm(vm)
{
    // The screen owns the view model from here on, so both are destroyed together, even with a
    // request still outstanding.
    m_vm->setParent(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_nav = new InlineNavBar(localized("Meeting"), localized("Close"), this);
    connect(m_nav->leadingButton(), &QPushButton::clicked, m_vm, &MeetingBotViewModel::leaveOrClose);
    layout->addWidget(m_nav);

    auto *pill = new FilledShape(QSize(), this);
    pill->setLook(SystemColors::secondaryBackground());
    m_pill = pill;
    auto *pillRow = new QHBoxLayout(m_pill);
    pillRow->setContentsMargins(12, 6, 12, 6);
    pillRow->setSpacing(7);
    // Kept as a plain QWidget pointer, but refreshPulse casts it back to FilledShape, so it has to
    // stay one.
    m_dot = new FilledShape(QSize(8, 8), m_pill);
    pillRow->addWidget(m_dot, 0, Qt::AlignVCenter);
    m_pillText = makeTextLabel(QString(), AppFonts::jakarta(12, FontWeight::Semibold), SystemColors::secondaryLabel(), m_pill);
    pillRow->addWidget(m_pillText);
    layout->addSpacing(10);
    layout->addWidget(m_pill, 0, Qt::AlignHCenter);

    m_scroll = new ScrollColumn(this);
    m_column = m_scroll->column();
    layout->addWidget(m_scroll, 1);

    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    // A plain QWidget paints its palette's Window colour only with this set; without it the line
    // would not show.
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, SystemColors::separator());
    divider->setPalette(palette);
    layout->addWidget(divider);

    m_bottom = new FilledButton(50, 14, 16, this);
    connect(m_bottom, &QAbstractButton::clicked, m_vm, &MeetingBotViewModel::leaveOrClose);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(20, 10, 20, 10);
    bottomRow->addWidget(m_bottom);
    layout->addLayout(bottomRow);

    // Slots run in the order they were connected, so the screen is already up to date when
    // workChanged goes out.
    connect(m_vm, &MeetingBotViewModel::changed, this, &MeetingBotView::refresh);
    connect(m_vm, &MeetingBotViewModel::changed, this, &WorkScreen::workChanged);
    connect(m_vm, &MeetingBotViewModel::dismissRequested, this, &MeetingBotView::dismissRequested);
    // A poll emits this signal before changed, so the rows of the new segments are not built yet
    // when the scroll is asked for.
    connect(m_vm, &MeetingBotViewModel::segmentCountChanged, m_scroll, &ScrollColumn::scrollToEndSoon);
    // Has to come last: it ends in refresh, which uses the widgets made above and fills in their
    // first texts and rows.
    applyAccent();
}

MeetingBotView *MeetingBotView::create(const QString &meetingURL, NotesPipeline &pipeline,
                                       std::function<void(QUuid)> onSaved, QWidget *parent)
{
    // The view model is made without a parent; the constructor takes it over.
    return new MeetingBotView(new MeetingBotViewModel(meetingURL, MeetingBotViewModel::apiBackend(),
                                                      MeetingBotViewModel::pipelineSave(pipeline), std::move(onSaved)),
                              parent);
}

QString MeetingBotView::pillText() const
{
    return m_pillText->text();
}

QString MeetingBotView::bottomText() const
{
    return m_bottom->text();
}

QColor MeetingBotView::speakerColor(const std::optional<QString> &speaker) const
{
    const std::optional<int> index = BotSpeakers::colorIndex(speaker);
    // A speaker without an index gets the accent colour. The index is used as it comes, so
    // colorIndex has to stay within the palette's size.
    return index ? meetingSpeakerPalette()[*index] : AppAccent::of(this);
}

void MeetingBotView::applyAccent()
{
    m_nav->setTint(AppAccent::of(this));
    m_bottom->setFill(AppAccent::of(this));
    refresh();
}

void MeetingBotView::refresh()
{
    m_pillText->setText(localized(MeetingBotViewModel::statusText(m_vm->status())));
    m_bottom->setText(localized(m_vm->bottomTitle()));
    // Off while a save is under way, so this button cannot ask for a second one.
    m_bottom->setEnabled(!m_vm->saving());
    rebuildRows();
    refreshPulse();
}

// Throws away all rows and builds them again, since a poll may change the text of earlier segments
// as well as add new ones.
void MeetingBotView::rebuildRows()
{
    for (QWidget *row : std::as_const(m_rowWidgets)) {
        m_scroll->removeRow(row);
        // Freed only once control is back in the event loop, so a row that is still handling an
        // event is not deleted under it.
        row->deleteLater();
    }
    m_rowWidgets.clear();
    auto add = [this](QWidget *widget) {
        m_scroll->appendRow(widget);
        m_rowWidgets.append(widget);
    };
    if (const std::optional<QString> error = m_vm->errorText()) {
        auto *block = new MessageBlock(QStringLiteral("exclamationmark.triangle.fill"), 26, SystemColors::orange(), m_column);
        block->setContentsMargins(0, 40 - 12, 0, 0);
        block->setTexts(localized("Couldn't join the meeting"), shownMessage(*error));
        add(block);
    } else if (m_vm->segments().isEmpty()) {
        auto *block = new MessageBlock(QString(), 0, QColor(), m_column);
        block->layout()->setSpacing(12);
        block->setContentsMargins(20, 50 - 12, 20, 0);
        // Index 0 puts the spinner above the texts. The cast relies on MessageBlock using a
        // QVBoxLayout.
        static_cast<QVBoxLayout *>(block->layout())->insertWidget(0, new ActivityIndicator(36, block), 0, Qt::AlignHCenter);
        block->symbolView()->hide();
        // Same wording as the pill, so "in_waiting_room" reads "Waiting to be let in…" in both
        // places.
        block->setTexts(localized(MeetingBotViewModel::statusText(m_vm->status())),
                        localized("The transcript appears here once people start talking. Ombrin is visible in the participant list as “Ombrin Notetaker.”"));
        add(block);
    }
    const QList<TranscriptSegment> &segments = m_vm->segments();
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TranscriptSegment &segment = segments[i];
        const QColor color = speakerColor(segment.speaker);
        // Neighbouring segments of one speaker share a chip: speakers A, A, B give chip, bubble,
        // bubble, chip, bubble.
        if (m_vm->showsHeader(i)) {
            auto *chip = new SpeakerChip(false, m_column);
            const QString label = BotSpeakers::label(segment.speaker);
            chip->setSpeaker(label, label.left(1).toUpper(), color);
            // The chip is only a label on this screen; disabled, it takes no clicks.
            chip->setEnabled(false);
            chip->setContentsMargins(0, 2, 0, 0);
            add(chip);
        }
        auto *bubble = new TranscriptBubble(m_column);
        bubble->setContent(segment.text, color, false, 0.1, 0);
        add(bubble);
    }
}

void MeetingBotView::refreshPulse()
{
    const QString status = m_vm->status();
    QColor color = SystemColors::gray();
    switch (MeetingBotViewModel::statusDot(status)) {
    case MeetingBotViewModel::Dot::Red:
        color = SystemColors::red();
        break;
    case MeetingBotViewModel::Dot::Orange:
        color = SystemColors::orange();
        break;
    case MeetingBotViewModel::Dot::Grey:
        break;
    }
    const qreal p = pulse();
    // Only "in_call" pulses: the dot is opaque when pulse() is 0 and fades to 1 - 0.65 = 0.35 when
    // it is 1.
    const qreal opacity = status == QLatin1String("in_call") ? 1 - 0.65 * p : 1;
    static_cast<FilledShape *>(m_dot)->setLook(color, opacity);
}

void MeetingBotView::onShown()
{
    // May run on each showing, because startJoin does nothing after its first call.
    m_vm->startJoin();
}

} // namespace ombrin
