/*
 * Builds the live meeting screen from a view model and redraws it as that model reports changes,
 * keeping no meeting state of its own. Clicks go straight to the view model, whose signals come
 * back as three refreshes: the control card, the transcript rows and the rename sheet. Rows are
 * matched to widgets by position through two parallel lists, m_rows and m_rowWidgets, which have
 * to agree whenever a refresh is done. The stream is started from the first paint after the screen
 * is shown, not from the constructor. Finishing or discarding is decided in the view model, and
 * its dismissRequested signal is passed on to whoever presented the screen.
 */
#include "meetings/live_meeting_view.h"

#include "meetings/meeting_presentation.h"
#include "meetings/meeting_speakers.h"
#include "meetings/meeting_widgets.h"

#include "audio/live_transcribe_client.h"
#include "audio/recording_view_model.h"
#include "platform/clock.h"
#include "platform/shown_text.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/centred_column.h"
#include "ui/control_faces.h"
#include "ui/frame_ticker.h"
#include "ui/language_manager.h"
#include "ui/scroll_column.h"
#include "ui/live_waveform.h"
#include "ui/mono_digit_label.h"
#include "ui/no_audio_notice.h"
#include "ui/rounded_panel.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// 18 short capsules of the accent at low opacity: the waveform at rest.
class RestingBars : public QWidget
{
public:
    // Width is 18 bars of 3 plus 17 gaps of 3.5, which is 113.5. The cast cuts that to 113 and the
    // added 1 makes 114, so the last bar, which ends at 113.5, is not clipped.
    explicit RestingBars(QWidget *parent) : QWidget(parent) { setFixedSize(int(18 * 3 + 17 * 3.5) + 1, 30); }
    void setAccent(const QColor &accent)
    {
        m_accent = accent;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::withOpacity(m_accent, 0.2));
        // Each bar starts 6.5 after the one before: 3 of bar and 3.5 of gap, the same numbers the
        // fixed width is made from. With a height of 30 a bar spans 12 to 18, centred vertically.
        for (int i = 0; i < 18; ++i)
            painter.drawRoundedRect(QRectF(i * 6.5, height() / 2.0 - 3, 3, 6), 1.5, 1.5);
    }

private:
    QColor m_accent;
};

// The frosted layer with the "Reconnecting…" card.
class RecoveringOverlay : public QWidget
{
public:
    explicit RecoveringOverlay(QWidget *parent) : QWidget(parent)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(30, 30, 30, 30);
        auto *card = new RoundedPanel(this);
        card->setRadius(20);
        card->setFill(SystemColors::secondaryBackground());
        card->setShadow(QColor(0, 0, 0, int(255 * 0.12)), 20, QPointF(0, 8));
        // The panel draws its shadow inside its own bounds, so the shadow margins are added to the
        // limit; the visible card is then at most 300 wide.
        card->setMaximumWidth(300 + card->shadowMargins().left() + card->shadowMargins().right());
        auto *inner = new QVBoxLayout(card);
        const QMargins m = card->shadowMargins();
        // The inner margins begin where the shadow ends, which leaves 24 of padding between the
        // visible edge and the content.
        inner->setContentsMargins(m.left() + 24, m.top() + 24, m.right() + 24, m.bottom() + 24);
        inner->setSpacing(14);
        inner->addWidget(new ActivityIndicator(36, card), 0, Qt::AlignHCenter);
        inner->addWidget(makeTextLabel(localized("Reconnecting…"), AppFonts::jakarta(16, FontWeight::Bold),
                                       SystemColors::label(), card, Qt::AlignHCenter));
        inner->addWidget(makeTextLabel(localized("The connection dropped, so we're saving your meeting from the recording. Hang tight — nothing is lost."),
                                       AppFonts::jakarta(13), SystemColors::secondaryLabel(), card, Qt::AlignHCenter, true));
        outer->addStretch();
        outer->addWidget(card, 0, Qt::AlignHCenter);
        outer->addStretch();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The background colour at 72% opacity dims the transcript under the overlay but lets it
        // show through.
        painter.fillRect(rect(), SystemColors::withOpacity(SystemColors::background(), 0.72));
    }
};

} // namespace

// Signals are connected after build() because the slots use the widgets it creates. The two
// refreshes at the end draw the model's present state, since nothing has been emitted to this view
// yet.
LiveMeetingView::LiveMeetingView(LiveMeetingViewModel *vm, QWidget *parent)
    : MeetingScreen(parent)
    , m_vm(vm)
{
    // From here the view owns the view model, which is deleted with the view's other children.
    // That happens after the view's own destructor has run.
    m_vm->setParent(this);
    build();
    connect(m_vm, &LiveMeetingViewModel::changed, this, &LiveMeetingView::refreshCard);
    // Connected after refreshCard, so the card already shows the new state when workChanged goes
    // out.
    connect(m_vm, &LiveMeetingViewModel::changed, this, &WorkScreen::workChanged);
    connect(m_vm, &LiveMeetingViewModel::transcriptChanged, this, &LiveMeetingView::refreshRows);
    connect(m_vm, &LiveMeetingViewModel::renameChanged, this, &LiveMeetingView::refreshRename);
    connect(m_vm, &LiveMeetingViewModel::dismissRequested, this, &LiveMeetingView::dismissRequested);
    // The view model emits transcriptChanged before tailMoved, so the new rows are in the column
    // by the time it is scrolled.
    connect(m_vm, &LiveMeetingViewModel::tailMoved, this, [this] {
        m_scroll->scrollToEndSoon();
    });
    connect(m_vm, &LiveMeetingViewModel::microphoneStillLost, this, [this] {
        // Said again, in place of what was said before.
        m_microphoneAlert.tellAgain(RecordingViewModel::microphoneStillLostText());
    });
    refreshRows();
    refreshCard();
}

LiveMeetingView *LiveMeetingView::create(NotesPipeline &pipeline, std::function<void(QUuid)> onSaved, QWidget *parent)
{
    return new LiveMeetingView(new LiveMeetingViewModel(LiveMeetingViewModel::pipelineActions(pipeline), std::move(onSaved)),
                               parent);
}

// The rename sheet holds a plain reference to the view model, so it is closed here, while that
// model still exists.
LiveMeetingView::~LiveMeetingView()
{
    if (m_renameSheet)
        closeMeetingSheet(m_renameSheet);
}

// Order matters at the end: applyAccent() touches the navigation bar, the waveforms, the Done
// button and the rows, so it has to follow everything that creates them.
void LiveMeetingView::build()
{
    // On a wide window the content keeps to a readable measure, centred.
    auto *layout = centredColumn(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_nav = new InlineNavBar(localized("Live meeting"), localized("Cancel"), this);
    // Cancel in the bar and the trash button on the card are the same action: both discard the
    // meeting.
    connect(m_nav->leadingButton(), &QPushButton::clicked, m_vm, &LiveMeetingViewModel::discardLive);
    layout->addWidget(m_nav);

    m_scroll = new ScrollColumn(this);
    m_column = m_scroll->column();
    layout->addWidget(m_scroll, 1);

    QWidget *card = buildCard();
    // The side margins come to -6 and the bottom one to -10. Added to the 20 of shadow space, they
    // put the visible card 14 from the sides and 10 from the bottom.
    auto *cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(14 - 20, 0, 14 - 20, 10 - 20); // the card's shadow margins are 20
    cardRow->addWidget(card);
    layout->addLayout(cardRow);

    // The overlay belongs to no layout, because it has to lie over the transcript rather than
    // beside it; resizeEvent() gives it its place.
    m_overlay = new RecoveringOverlay(this);
    m_overlay->hide();
    applyAccent();
}

// Creates the card's widgets and wires them, leaving them without state: the time, status,
// symbols, enabled states and visibility are filled in by refreshCard(), and the accent by
// applyAccent().
QWidget *LiveMeetingView::buildCard()
{
    auto *card = new RoundedPanel(this);
    card->setRadius(26);
    card->setFill(SystemColors::background());
    card->setBorder(SystemColors::gray5(), 1);
    card->setShadow(QColor(0, 0, 0, int(255 * 0.1)), 20, QPointF(0, 8));
    auto *inner = new QVBoxLayout(card);
    const QMargins m = card->shadowMargins();
    inner->setContentsMargins(m.left() + 18, m.top() + 18, m.right() + 18, m.bottom() + 18);
    inner->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    auto *timeColumn = new QVBoxLayout;
    timeColumn->setSpacing(3);
    m_time = new MonoDigitLabel(card);
    m_time->setTextFont(AppFonts::jakarta(22, FontWeight::Bold));
    m_time->setColor(SystemColors::label());
    timeColumn->addWidget(m_time);
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(5);
    m_dot = new FilledShape(QSize(6, 6), card);
    statusRow->addWidget(m_dot, 0, Qt::AlignVCenter);
    QFont statusFont = AppFonts::jakarta(11, FontWeight::Bold);
    statusFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    m_status = makeTextLabel(QString(), statusFont, SystemColors::secondaryLabel(), card);
    statusRow->addWidget(m_status);
    statusRow->addStretch();
    timeColumn->addLayout(statusRow);
    header->addLayout(timeColumn);
    header->addStretch();
    // Two pages share one place in the header: the moving waveform while audio is being captured
    // and the resting bars otherwise. refreshCard() picks the page.
    m_wave = new QStackedWidget(card);
    m_wave->setFixedHeight(30);
    m_liveWave = new LiveWaveform(AppAccent::defaultColor(), 18, 26, m_wave);
    m_restingBars = new RestingBars(m_wave);
    m_wave->addWidget(m_liveWave);
    m_wave->addWidget(m_restingBars);
    // The stack is as wide as the wider page, so switching between them does not shift the header.
    m_wave->setFixedWidth(std::max(m_liveWave->sizeHint().width(), m_restingBars->width()));
    header->addWidget(m_wave, 0, Qt::AlignVCenter);
    inner->addLayout(header);
    // Shown while the meeting runs but the microphone sends nothing.
    m_noAudio = new NoAudioNotice(30, card);
    m_noAudio->setObjectName(QStringLiteral("noAudioNotice"));
    m_noAudio->hide();
    inner->addWidget(m_noAudio);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(0);
    m_trash = new ControlFaceButton(QStringLiteral("trash"), SystemColors::withOpacity(SystemColors::red(), 0.85), card);
    m_trash->setAccessibleName(localized("Discard"));
    connect(m_trash, &QAbstractButton::clicked, m_vm, &LiveMeetingViewModel::discardLive);
    m_pause = new ControlFaceButton(QStringLiteral("pause.fill"), SystemColors::label(), card);
    connect(m_pause, &QAbstractButton::clicked, m_vm, &LiveMeetingViewModel::togglePause);
    m_stop = new RecordButton(card);
    m_stop->setFace(RecordButton::Face::Stop);
    m_stop->setAccessibleName(localized("Stop and save"));
    connect(m_stop, &QAbstractButton::clicked, m_vm, &LiveMeetingViewModel::stopAndSave);
    m_done = new DoneCapsuleButton(card);
    // Done and Stop run the same slot. They differ when the start was refused: Stop is hidden
    // then, and Done stays as the way to close the screen.
    connect(m_done, &QAbstractButton::clicked, m_vm, &LiveMeetingViewModel::stopAndSave);
    controls->addWidget(m_trash);
    controls->addStretch();
    controls->addWidget(m_pause);
    controls->addStretch();
    controls->addWidget(m_stop);
    controls->addStretch();
    controls->addWidget(m_done);
    inner->addLayout(controls);
    return card;
}

// Runs once at the end of build() and again through the base class's override point, so it must
// work both with and without an open rename sheet.
void LiveMeetingView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    m_nav->setTint(accent);
    m_liveWave->setAccent(accent);
    // The member is a plain QWidget because RestingBars is local to this source file and the
    // header cannot name it; the cast relies on buildCard() having put a RestingBars there.
    static_cast<RestingBars *>(m_restingBars)->setAccent(accent);
    m_done->setAccent(accent);
    // Only the remembered rows are emptied, not m_rowWidgets. With nothing to compare against,
    // refreshRows() treats no row as reusable and swaps a fresh widget in at each position.
    m_rows.clear(); // recolour every row
    refreshRows();
    if (m_renameSheet)
        m_renameSheet->setTint(accent);
}

// A speaker without a colour index takes the app accent instead of a palette colour, which is one
// reason a change of accent has to rebuild the rows.
QColor LiveMeetingView::speakerColor(const std::optional<QString> &id) const
{
    const std::optional<int> index = LiveSpeakers::colorIndex(id);
    return index ? meetingSpeakerPalette()[*index] : AppAccent::of(this);
}

QString LiveMeetingView::statusText() const
{
    return m_status->text();
}

QString LiveMeetingView::timeText() const
{
    return m_time->text();
}

// Brings the whole card in line with the view model. It runs on each changed signal, including the
// clock's ticks, so it has to give the same result when repeated with nothing new.
void LiveMeetingView::refreshCard()
{
    const LiveMeetingViewModel::Status status = m_vm->status();
    m_time->setText(m_vm->elapsedText());
    m_status->setText(localized(LiveMeetingViewModel::statusLabel(status)));
    const bool capturing = m_vm->isCapturing();
    m_wave->setCurrentWidget(capturing ? static_cast<QWidget *>(m_liveWave) : m_restingBars);
    // The symbol follows the stream's paused flag and not the click, so it also turns to play when
    // the pause came from a lost microphone.
    m_pause->setSymbol(m_vm->flags().paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"), SystemColors::label());
    m_pause->setEnabled(m_vm->pauseEnabled());
    m_pause->setAccessibleName(m_vm->flags().paused ? localized("Resume") : localized("Pause"));
    // A start that was refused has nothing to discard, pause or stop: Done closes.
    m_trash->setVisible(!m_vm->refused());
    m_pause->setVisible(!m_vm->refused());
    m_stop->setVisible(!m_vm->refused());
    m_stop->setEnabled(m_vm->stopEnabled());
    m_stop->setPulsing(capturing);
    m_done->setEnabled(m_vm->stopEnabled());
    m_done->setText(localized(m_vm->doneTitle()));
    // The notice takes part in the card's layout, so the card grows while it is shown and shrinks
    // again when audio arrives.
    m_noAudio->setVisible(status == LiveMeetingViewModel::Status::NoAudio);
    // Told as the microphone goes and closed as it comes back; Not Now leaves the meeting paused.
    m_microphoneAlert.follow(status == LiveMeetingViewModel::Status::MicrophoneLost, RecordingViewModel::microphoneLostText());
    m_overlay->setVisible(status == LiveMeetingViewModel::Status::Recovering);
    if (m_overlay->isVisible())
        m_overlay->raise();
    // The status may have changed, and the dot's colour depends on it; without this call the dot
    // would keep its old colour until the next pulse.
    refreshPulse();
}

// Redraws just the parts that animate: the status dot and the symbol of a Listening row. It is
// kept apart from refreshCard() and refreshRows() so that a pulse step does not touch texts or
// layout.
void LiveMeetingView::refreshPulse()
{
    const qreal p = pulse();
    QColor color;
    qreal opacity = 1;
    // The switch has no default and names each status, so a status added later can be caught by a
    // compiler warning. A status without a case would leave the colour invalid.
    switch (m_vm->status()) {
    case LiveMeetingViewModel::Status::Recovering:
    case LiveMeetingViewModel::Status::Paused:
    case LiveMeetingViewModel::Status::NoAudio:
    case LiveMeetingViewModel::Status::DiskError:
    case LiveMeetingViewModel::Status::MicrophoneLost:
        color = SystemColors::orange();
        break;
    case LiveMeetingViewModel::Status::Connecting:
    case LiveMeetingViewModel::Status::Refused:
        color = SystemColors::gray3();
        break;
    case LiveMeetingViewModel::Status::Recording:
        color = SystemColors::red();
        // Recording is the one state whose dot breathes: its opacity is 1 when p is 0 and 0.4 when
        // p is 1. The other states keep a steady dot.
        opacity = 1 - 0.6 * p;
        break;
    }
    static_cast<FilledShape *>(m_dot)->setLook(color, opacity);
    // The same index is used in both lists, which is why refreshRows() calls this after it has
    // brought them to equal length. At p = 0 the symbol gets 0.9 and 0.6, at p = 1 it gets 1.12
    // and 1.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].kind == LiveMeetingViewModel::Row::Kind::Listening)
            static_cast<MessageBlock *>(m_rowWidgets[i])->setSymbolLook(0.9 + 0.22 * p, 0.6 + 0.4 * p);
    }
}

// Turns the view model's row list into widgets with as little rebuilding as possible. A row equal
// to the one shown before is skipped, one of the same kind is refilled, one of another kind gets a
// new widget, and leftover widgets at the end are removed.
void LiveMeetingView::refreshRows()
{
    using Kind = LiveMeetingViewModel::Row::Kind;
    const QList<LiveMeetingViewModel::Row> rows = m_vm->transcriptRows();
    // Rows are reused by position: a new message usually changes only the last ones.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const LiveMeetingViewModel::Row &row = rows[i];
        const bool reusable = i < m_rows.size() && m_rows[i].kind == row.kind;
        // Chips are refilled even when their row is equal: the row carries the speaker's id but
        // not the chosen name, so a rename would otherwise go unseen.
        if (reusable && m_rows[i] == row && row.kind != Kind::Chip)
            continue;
        QWidget *widget = reusable ? m_rowWidgets[i] : nullptr;
        if (!widget) {
            switch (row.kind) {
            case Kind::Error: {
                auto *block = new MessageBlock(QStringLiteral("exclamationmark.triangle.fill"), 26, SystemColors::orange(), m_column);
                block->setContentsMargins(0, 40 - 12, 0, 0);
                widget = block;
                break;
            }
            case Kind::Listening: {
                auto *block = new MessageBlock(QStringLiteral("waveform"), 30, AppAccent::of(this), m_column);
                block->layout()->setSpacing(12);
                block->setContentsMargins(20, 50 - 12, 20, 0);
                block->setTexts(localized("Listening…"),
                                localized("Start talking — the transcript will appear here, with each speaker labeled."));
                widget = block;
                break;
            }
            case Kind::Chip: {
                auto *chip = new SpeakerChip(true, m_column);
                chip->setContentsMargins(0, 2, 0, 0);
                connect(chip, &QAbstractButton::clicked, this, [this, chip] {
                    // The position is looked up at the click and the speaker read from m_rows, not
                    // captured when the chip was made, because a reused chip may by then stand for
                    // another speaker.
                    const qsizetype index = m_rowWidgets.indexOf(chip);
                    if (index >= 0 && index < m_rows.size())
                        m_vm->beginRename(m_rows[index].speaker);
                });
                widget = chip;
                break;
            }
            case Kind::Bubble:
            case Kind::Interim:
                // Final and interim text use the same widget class but count as different kinds,
                // so an interim row that becomes final at the same position gets a new bubble.
                widget = new TranscriptBubble(m_column);
                break;
            }
            // A widget already at this position is swapped out in the column and in the list
            // together. Its deletion is deferred, since this code can be running inside a click on
            // one of the chips.
            if (i < m_rowWidgets.size()) {
                m_scroll->replaceRow(m_rowWidgets[i], widget);
                m_rowWidgets[i]->deleteLater();
                m_rowWidgets[i] = widget;
            } else {
                m_scroll->appendRow(widget);
                m_rowWidgets.append(widget);
            }
        }
        switch (row.kind) {
        case Kind::Error:
            // A copy the disk stopped taking ends a meeting that did start.
            static_cast<MessageBlock *>(widget)->setTexts(m_vm->live().copyFailed() ? localized("Recording stopped")
                                                                                    : localized("Couldn't start live transcription"),
                                                          shownMessage(row.text));
            break;
        // The Listening texts are set when the block is created and do not depend on the row, so
        // there is nothing to refill.
        case Kind::Listening:
            break;
        case Kind::Chip: {
            auto *chip = static_cast<SpeakerChip *>(widget);
            chip->setSpeaker(m_vm->speakerName(row.speaker), m_vm->avatarLetter(row.speaker), speakerColor(row.speaker));
            // A chip without a speaker id cannot be clicked: a rename is stored under the id, and
            // beginRename() ignores an empty one.
            chip->setEnabled(row.speaker.has_value());
            break;
        }
        case Kind::Bubble:
            static_cast<TranscriptBubble *>(widget)->setContent(row.text, speakerColor(row.speaker), false, 0.1, 0.55);
            break;
        case Kind::Interim:
            static_cast<TranscriptBubble *>(widget)->setContent(row.text, speakerColor(row.speaker), true, 0.05, 0.25);
            break;
        }
    }
    // The transcript can get shorter, for example when an interim row and its chip disappear. If
    // five widgets stand for three rows, the last two are taken off here.
    while (m_rowWidgets.size() > rows.size()) {
        QWidget *gone = m_rowWidgets.takeLast();
        m_scroll->removeRow(gone);
        gone->deleteLater();
    }
    // Stored last, because the loop above compares against the old rows. From here on m_rows and
    // m_rowWidgets describe the same positions again.
    m_rows = rows;
    // A Listening block created just now gets its look from the current pulse instead of waiting
    // for the next step.
    refreshPulse();
}

// Opens or closes the sheet according to whether the view model has a speaker being renamed. The
// sheet's buttons change that id and leave the closing to this method.
void LiveMeetingView::refreshRename()
{
    const bool open = m_vm->renamingID().has_value();
    if (open && !m_renameSheet) {
        m_renameSheet = new RenameSpeakerSheet(*m_vm);
        m_renameSheet->setTint(AppAccent::of(this));
        // The sheet's closing callback may run after the view model is gone, so it holds a guarded
        // pointer. After a save the id is already cleared, and cancelRename() then returns without
        // effect.
        QPointer<LiveMeetingViewModel> vm(m_vm);
        // Closing the sheet any other way is a cancel.
        presentMeetingSheet(this, m_renameSheet, RenameSpeakerSheet::sheetHeight, [vm] {
            if (vm)
                vm->cancelRename();
        });
    } else if (!open && m_renameSheet) {
        closeMeetingSheet(m_renameSheet);
        // Cleared at once rather than when the sheet is destroyed, so that a new rename straight
        // afterwards finds no sheet and opens its own.
        m_renameSheet = nullptr;
    }
    refreshRows();
}

void LiveMeetingView::onShown()
{
    // The start may wait up to a second for the disk to open the local copy: the screen is painted
    // first, so the person sees the meeting at once rather than the screen it came from.
    if (!m_vm->started())
        m_startWhenPainted = true;
}

void LiveMeetingView::paintEvent(QPaintEvent *event)
{
    MeetingScreen::paintEvent(event);
    if (!m_startWhenPainted)
        return;
    // Cleared before the start is queued, so further paints that arrive before it runs do not
    // queue it again. The queued call is tied to this view and is dropped if the view is destroyed
    // first.
    m_startWhenPainted = false;
    // Queued: the paint under way reaches the screen before the start runs.
    QMetaObject::invokeMethod(this, [this] { m_vm->startLive(); }, Qt::QueuedConnection);
}

void LiveMeetingView::resizeEvent(QResizeEvent *event)
{
    MeetingScreen::resizeEvent(event);
    // The overlay covers the transcript area alone and leaves the navigation bar and the control
    // card uncovered.
    m_overlay->setGeometry(m_scroll->geometry());
}

// --- RenameSpeakerSheet -------------------------------------------------------------------------

RenameSpeakerSheet::RenameSpeakerSheet(LiveMeetingViewModel &vm, QWidget *parent)
    : QWidget(parent)
    , m_vm(vm)
{
    // The sheet edits the view model's rename text directly and holds no draft of its own. Saving
    // and cancelling are calls on the view model; the renameChanged signal they cause makes the
    // meeting view close the sheet.
    m_nav = new InlineNavBar(localized("Rename speaker"), localized("Cancel"), this);
    QPushButton *save = m_nav->addTrailing(localized("Save"));
    QVBoxLayout *layout = sheetColumn(this, m_nav, SystemColors::secondaryBackground());
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(8);
    auto *field = new RoundedPanel(this);
    field->setRadius(10);
    field->setFill(SystemColors::background());
    auto *fieldLayout = new QHBoxLayout(field);
    fieldLayout->setContentsMargins(14, 10, 14, 10);
    m_field = new QLineEdit(field);
    m_field->setFrame(false);
    m_field->setFont(AppFonts::jakarta(16));
    m_field->setPlaceholderText(localized("Name (e.g. Maya)"));
    // Filled before textChanged is connected, so putting in the existing name is not reported back
    // as an edit.
    m_field->setText(vm.renameText());
    // Without the transparent background the field would paint its own rectangle over the rounded
    // panel behind it.
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    fieldLayout->addWidget(m_field);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setContentsMargins(20, 8, 20, 0);
    fieldRow->addWidget(field);
    layout->addLayout(fieldRow);
    auto *footer = makeTextLabel(localized("This name is used everywhere in this note."), AppFonts::jakarta(12),
                                 SystemColors::secondaryLabel(), this, Qt::AlignLeft, true);
    footer->setContentsMargins(34, 0, 20, 0);
    layout->addWidget(footer);
    layout->addStretch();

    // Each edit is passed on as it is typed, so commitRename() needs no argument: Enter and Save
    // both commit the text last stored.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) { m_vm.setRenameText(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_vm.commitRename(); });
    connect(save, &QPushButton::clicked, this, [this] { m_vm.commitRename(); });
    connect(m_nav->leadingButton(), &QPushButton::clicked, this, [this] { m_vm.cancelRename(); });
    m_field->setFocus();
}

// The view calls this when it creates the sheet and again if the accent changes while the sheet is
// open.
void RenameSpeakerSheet::setTint(const QColor &accent)
{
    m_nav->setTint(accent);
}

} // namespace ombrin
