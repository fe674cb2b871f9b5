/*
 * Lays out the recorder screen and keeps it in step with a RecordingViewModel, which owns the
 * recording state. The constructor builds the widgets first and connects the signals afterwards,
 * because the refresh methods use the widgets without null checks. Model signals lead to refresh
 * methods that read the current flags again, while clicks call the model and wait for its signals
 * to change the display. The recorder's time ticks pass through m_lastTime, which feeds the
 * clocks, the remaining time and the test for the time limit. A stopped recording leaves as a note
 * through the optional callbacks in Actions, and closing is only requested by a signal.
 */
#include "recording/record_view.h"

#include "platform/recording_file.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/centred_column.h"
#include "ui/control_faces.h"
#include "ui/kit_widgets.h"
#include "ui/live_waveform.h"
#include "ui/mono_digit_label.h"
#include "ui/no_audio_notice.h"
#include "ui/presentation.h"
#include "ui/rounded_panel.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/waveform_view.h"
#include "audio/recording_view_model.h"
#include "backend/analytics_service.h"
#include "pipeline/startup_recovery.h"
#include "platform/notifier.h"
#include "store/notes_view_model.h"
#include "ui/language_manager.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/shown_text.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// QT_TRID_NOOP only marks the text for the translation tools; build() passes it through
// localized() when the label is made.
const char *const listeningText = QT_TRID_NOOP("Listening — your transcript will appear here when you finish");

} // namespace

// The model is held by reference and must outlive the screen. Taking the recorder's current time
// into m_lastTime lets a screen opened during a recording show the right time at once, and gives
// the limit test a true earlier value for its first tick.
RecordView::RecordView(RecordingViewModel &recordingVM, Actions actions,
                       std::function<void(const LegacyNote &)> onRecordingSaved, QWidget *parent)
    : WorkScreen(parent)
    , m_vm(recordingVM)
    , m_actions(std::move(actions))
    , m_onRecordingSaved(std::move(onRecordingSaved))
    , m_lastTime(recordingVM.recorder()->recordingTime())
{
    setObjectName(QStringLiteral("recordView"));
    // The microphone is asked for at the latest when the recorder opens.
    m_vm.setUp();
    // Must come before the connections and refreshes below: m_waveform is itself a receiver, and
    // the slots write to widgets made here.
    build();

    AudioRecorderService *recorder = m_vm.recorder();
    connect(recorder, &AudioRecorderService::recordingTimeChanged, this, &RecordView::onRecordingTimeChanged);
    // The level goes straight to the waveform and causes no refresh of the rest of the screen.
    connect(recorder, &AudioRecorderService::audioLevelChanged, m_waveform, &WaveformView::setLevel);
    // With direct connections Qt calls slots in the order they were connected, so the screen shows
    // the new state before workChanged tells others about it.
    connect(&m_vm, &RecordingViewModel::stateChanged, this, &RecordView::refreshState);
    connect(&m_vm, &RecordingViewModel::stateChanged, this, &WorkScreen::workChanged);
    connect(&m_vm, &RecordingViewModel::showWarning25Changed, this, &RecordView::refreshWarning);
    connect(&m_vm, &RecordingViewModel::showErrorChanged, this, &RecordView::refreshAlerts);
    connect(&m_vm, &RecordingViewModel::showAutoStopMessageChanged, this, &RecordView::refreshAlerts);
    // A lost microphone changes both the status word and an alert, so both refreshes are needed.
    // The same holds for a failed file below, which also disables the pause button.
    connect(&m_vm, &RecordingViewModel::microphoneLostChanged, this, [this] {
        refreshState();
        refreshAlerts();
    });
    connect(&m_vm, &RecordingViewModel::microphoneStalledChanged, this, &RecordView::refreshState);
    connect(&m_vm, &RecordingViewModel::fileFailedChanged, this, [this] {
        refreshState();
        refreshAlerts();
    });

    // Signals report later changes only, so the model's present values are applied once by hand.
    // Without this the status word would stay empty and the banner's visibility would not follow
    // the model.
    applyAccent();
    refreshState();
    refreshTime();
    refreshWarning();
    // A transcription that failed while the screen was closed shows its alert now, unless the recording has
    // been transcribed since (Try Again on its note), or its note is gone.
    QMetaObject::invokeMethod(this, [this] {
        // Being queued, this runs from the event loop after the constructor has returned, and Qt
        // drops it if the screen is destroyed first. The outdated error is withdrawn before
        // refreshAlerts(), so its box is not opened. Without a transcriptionStillFailed callback
        // the error is kept and shown.
        const std::optional<QString> failed = m_vm.failedRecording();
        if (m_vm.showError() && failed && m_actions.transcriptionStillFailed && !m_actions.transcriptionStillFailed(*failed))
            m_vm.setShowError(false);
        refreshAlerts();
    }, Qt::QueuedConnection);
}

// Builds the callbacks around QPointers, so a callback that outlives the notes or the analytics
// object does nothing instead of using a deleted one. processRecording is passed on as given and
// may be empty, since stopAndSave() checks it before the call.
RecordView::Actions RecordView::standardActions(NotesViewModel &notes, AnalyticsService &analytics,
                                               std::function<void(const LegacyNote &)> processRecording)
{
    Actions actions;
    QPointer<NotesViewModel> notesGuard(&notes);
    actions.addNote = [notesGuard](const LegacyNote &note) {
        if (notesGuard)
            notesGuard->addNote(note);
    };
    QPointer<AnalyticsService> analyticsGuard(&analytics);
    actions.track = [analyticsGuard](const QString &event, const QVariantMap &properties) {
        if (analyticsGuard)
            analyticsGuard->track(event, properties);
    };
    // The answer does not change what the screen does.
    actions.requestNotificationPermission = [] { Notifier::shared().requestAuthorization(); };
    actions.processRecording = std::move(processRecording);
    // False means the alert is out of date: the note is gone, has another status, or the notes
    // object no longer exists.
    actions.transcriptionStillFailed = [notesGuard](const QString &recording) {
        if (!notesGuard)
            return false;
        for (const LegacyNote &note : notesGuard->notes()) {
            // Only the file names are compared, so a recording still matches when its folder is
            // written differently: "a/x.wav" and "b/x.wav" count as the same. The first note that
            // matches decides the answer.
            if (note.audioFilePath && QFileInfo(*note.audioFilePath).fileName() == QFileInfo(recording).fileName())
                return note.transcriptionStatus == QLatin1String("failed");
        }
        return false;
    };
    return actions;
}

QString RecordView::remainingTimeText(double recordingTime)
{
    const double left = qMax(0.0, limitSeconds - recordingTime);
    const int whole = int(left);
    return QString::asprintf("%d:%02d", whole / 60, whole % 60);
}

// Splits the translated sentence at its placeholder, so the running time can sit in a label of its
// own while the word order of the language is kept. The English sentence gives an empty first part
// and " remaining (30 min limit)" as the second.
std::pair<QString, QString> RecordView::bannerTextAround()
{
    const QString sentence = localized("%1 remaining (30 min limit)");
    const qsizetype at = sentence.indexOf(QLatin1String("%1"));
    // A translation without the placeholder is kept whole as the second part, so the time then
    // stands in front of it.
    if (at < 0)
        return {QString(), sentence};
    // The 2 skips the two characters of the placeholder itself.
    return {sentence.left(at), sentence.mid(at + 2)};
}

// Returns the word as shown, already translated, so it should not be compared with the English
// texts.
QString RecordView::statusWord() const { return m_statusWord->text(); }

// Creates the widgets and their layout once. What depends on the recording or on the accent is
// only provisional here: the default accent, the play symbol and the empty status word are
// replaced by applyAccent() and refreshState(), which the constructor calls afterwards.
void RecordView::build()
{
    // On a wide window the content keeps to a readable measure, centred.
    auto *root = centredColumn(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Navigation bar: the close button.
    auto *navBar = new QHBoxLayout;
    navBar->setContentsMargins(16, 10, 16, 0);
    m_closeButton = new ControlFaceButton(QStringLiteral("xmark"), SystemColors::label(), 30, 13, FontWeight::Bold, this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setAccessibleName(localized("Close"));
    PresentedOverlay::setCloseButton(m_closeButton);
    connect(m_closeButton, &QAbstractButton::clicked, this, &RecordView::onClose);
    navBar->addWidget(m_closeButton);
    navBar->addStretch();
    root->addLayout(navBar);

    // Title.
    auto *title = plainLabel(localized("New Note"), AppFonts::fraunces(32, FontWeight::Semibold), SystemColors::label(), this);
    title->setContentsMargins(20, 6, 20, 0);
    root->addWidget(title);

    // Information row: date and elapsed time.
    auto *info = new QHBoxLayout;
    info->setContentsMargins(20, 8, 20, 0);
    info->setSpacing(14);
    const QFont subheadline = AppFonts::system(TextStyle::Subheadline);
    const QColor secondary = SystemColors::secondaryLabel();
    m_dateLabel = plainLabel(DateFormat::mediumDateShortTime(Clock::shared().now()), subheadline, secondary, this);
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    info->addWidget(iconAndText(symbolLabel(QStringLiteral("calendar"), 15, FontWeight::Regular, secondary, this), m_dateLabel, 6, this));
    m_infoTime = new MonoDigitLabel(this);
    m_infoTime->setObjectName(QStringLiteral("infoTime"));
    m_infoTime->setTextFont(subheadline);
    m_infoTime->setColor(secondary);
    m_infoTime->setOpaqueBackground(SystemColors::background());
    info->addWidget(iconAndText(symbolLabel(QStringLiteral("clock"), 15, FontWeight::Regular, secondary, this), m_infoTime, 6, this));
    info->addStretch();
    root->addLayout(info);

    // Tab strip; "Transcript" is selected. The labels are not buttons.
    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(20, 18, 20, 0);
    tabs->setSpacing(22);
    const char *const names[] = {QT_TRID_NOOP("Summary"), QT_TRID_NOOP("Transcript"), QT_TRID_NOOP("AI Chat")};
    for (const char *name : names) {
        // The comparison uses the English key, not the translated label, so the selection does not
        // depend on the chosen language.
        const bool selected = qstrcmp(name, "Transcript") == 0;
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        auto *label = plainLabel(localized(name), AppFonts::jakarta(18, selected ? FontWeight::Semibold : FontWeight::Regular),
                                 selected ? SystemColors::label() : secondary, this);
        // applyAccent() reads this property later to tell the selected tab from the others.
        label->setProperty("selectedTab", selected);
        // The width comes from the label's size hint once its text and font are set, so the line
        // is as wide as the word. Unselected tabs get a line too, later coloured transparent,
        // which keeps the columns equally high.
        auto *underline = new Swatch(QSize(label->sizeHint().width(), 3), this);
        column->addWidget(label);
        column->addWidget(underline);
        tabs->addLayout(column);
        // The two lists run in parallel: applyAccent() uses one index for both, so a label must be
        // appended together with its underline.
        m_tabLabels.append(label);
        m_tabUnderlines.append(underline);
    }
    tabs->addStretch();
    root->addLayout(tabs);

    // Divider.
    root->addSpacing(10);
    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    // A plain frame does not fill its background by itself; without this the separator colour set
    // in the palette would not be painted.
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, SystemColors::separator());
    divider->setPalette(dividerPalette);
    root->addWidget(divider);

    // Centre: the state view and the warning banner.
    auto *centre = new QVBoxLayout;
    centre->setSpacing(16);
    centre->addStretch();
    // refreshState() selects the pages by number, in the order they are added here: 0 recording, 1
    // paused, 2 idle, 3 stalled. A page inserted between them would shift the later numbers.
    m_stateStack = new QStackedWidget(this);
    m_stateStack->setObjectName(QStringLiteral("stateView"));
    const QFont footnote = AppFonts::system(TextStyle::Footnote);
    {
        auto *page = new QWidget(m_stateStack);
        page->setObjectName(QStringLiteral("recordingState"));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(40, 0, 40, 0);
        layout->setSpacing(16);
        m_waveform = new WaveformView(m_vm.recorder()->audioLevel(), AppAccent::defaultColor(), 30, page);
        m_waveform->setObjectName(QStringLiteral("levelWaveform"));
        m_waveform->setFixedHeight(70);
        m_waveform->setOpaqueBackground(SystemColors::background());
        layout->addWidget(m_waveform);
        auto *text = plainLabel(localized(listeningText), footnote, secondary, page);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
        layout->addWidget(text);
        m_stateStack->addWidget(page);
    }
    {
        auto *page = new QWidget(m_stateStack);
        page->setObjectName(QStringLiteral("pausedState"));
        auto *layout = new QVBoxLayout(page);
        layout->setSpacing(16);
        m_pausedIcon = symbolLabel(QStringLiteral("pause.circle"), 44, FontWeight::Regular,
                                   SystemColors::withOpacity(SystemColors::orange(), 0.6), page);
        layout->addWidget(m_pausedIcon, 0, Qt::AlignHCenter);
        layout->addWidget(plainLabel(localized("Paused"), footnote, secondary, page), 0, Qt::AlignHCenter);
        m_stateStack->addWidget(page);
    }
    {
        auto *page = new QWidget(m_stateStack);
        page->setObjectName(QStringLiteral("idleState"));
        auto *layout = new QVBoxLayout(page);
        layout->setSpacing(16);
        m_idleIcon = symbolLabel(QStringLiteral("waveform"), 44, FontWeight::Regular, AppAccent::defaultColor(), page);
        layout->addWidget(m_idleIcon, 0, Qt::AlignHCenter);
        layout->addWidget(plainLabel(localized("Click the mic to start recording"), footnote, secondary, page), 0,
                          Qt::AlignHCenter);
        m_stateStack->addWidget(page);
    }
    {
        // Recording, but the microphone sends nothing.
        auto *page = new QWidget(m_stateStack);
        page->setObjectName(QStringLiteral("stalledState"));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(40, 0, 40, 0);
        layout->addWidget(new NoAudioNotice(44, page));
        m_stateStack->addWidget(page);
    }
    // A stacked widget's size hint covers its largest page. With the height fixed to that hint,
    // changing the state does not move the banner below.
    m_stateStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    centre->addWidget(m_stateStack);

    m_banner = new TintedCapsule(SystemColors::orange(), this);
    m_banner->setObjectName(QStringLiteral("warningBanner"));
    auto *bannerLayout = new QHBoxLayout(m_banner);
    bannerLayout->setContentsMargins(14, 7, 14, 7);
    bannerLayout->setSpacing(8);
    const QColor orange = SystemColors::orange();
    m_bannerIcon = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 13, FontWeight::Medium, orange, m_banner);
    bannerLayout->addWidget(m_bannerIcon);
    // Only the running time takes equal-width digits; the words after it are set as usual.
    const QFont bannerFont = AppFonts::system(TextStyle::Footnote, FontWeight::Medium);
    m_bannerTime = new MonoDigitLabel(m_banner);
    m_bannerTime->setObjectName(QStringLiteral("warningTime"));
    m_bannerTime->setTextFont(bannerFont);
    m_bannerTime->setColor(orange);
    const auto [lead, rest] = bannerTextAround();
    m_bannerLead = plainLabel(lead, bannerFont, orange, m_banner);
    m_bannerLead->setObjectName(QStringLiteral("warningLead"));
    // A hidden label takes no room in the row; in English, where the sentence begins with the
    // time, this one stays hidden.
    m_bannerLead->setVisible(!lead.isEmpty());
    m_bannerText = plainLabel(rest, bannerFont, orange, m_banner);
    m_bannerText->setObjectName(QStringLiteral("warningText"));
    auto *bannerWords = new QHBoxLayout;
    // The spaces around the time belong to the two sentence parts, so any layout spacing would
    // widen the gap.
    bannerWords->setSpacing(0);
    bannerWords->addWidget(m_bannerLead);
    bannerWords->addWidget(m_bannerTime);
    bannerWords->addWidget(m_bannerText);
    bannerLayout->addLayout(bannerWords);
    centre->addWidget(m_banner, 0, Qt::AlignHCenter);
    centre->addStretch();
    // The stretch gives the spare height to the centre, which keeps the controls card at the
    // bottom of the window.
    root->addLayout(centre, 1);

    // Controls card.
    auto *card = new RoundedPanel(this);
    card->setObjectName(QStringLiteral("controlsCard"));
    card->setRadius(26);
    card->setFill(SystemColors::background());
    card->setBorder(SystemColors::gray5(), 1);
    card->setShadow(QColor(0, 0, 0, 26), 20, QPointF(0, 8));
    // The card widget includes room for its shadow. These margins are added to the padding inside
    // the card and taken off again around it, so that 18 and 14 are measured from the visible
    // face.
    const QMargins shadow = card->shadowMargins();
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(shadow.left() + 18, shadow.top() + 18, shadow.right() + 18, shadow.bottom() + 18);
    cardLayout->setSpacing(16);

    auto *status = new QHBoxLayout;
    status->setSpacing(12);
    auto *timeColumn = new QVBoxLayout;
    timeColumn->setSpacing(3);
    m_cardTime = new MonoDigitLabel(card);
    m_cardTime->setObjectName(QStringLiteral("cardTime"));
    m_cardTime->setTextFont(AppFonts::jakarta(22, FontWeight::Bold));
    m_cardTime->setColor(SystemColors::label());
    m_cardTime->setOpaqueBackground(SystemColors::background());
    timeColumn->addWidget(m_cardTime);
    auto *statusLine = new QHBoxLayout;
    statusLine->setSpacing(5);
    m_statusDot = new Swatch(QSize(6, 6), card);
    m_statusDot->setObjectName(QStringLiteral("statusDot"));
    statusLine->addWidget(m_statusDot, 0, Qt::AlignVCenter);
    QFont wordFont = AppFonts::jakarta(11, FontWeight::Bold);
    wordFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    m_statusWord = plainLabel(QString(), wordFont, secondary, card);
    m_statusWord->setObjectName(QStringLiteral("statusWord"));
    statusLine->addWidget(m_statusWord, 0, Qt::AlignVCenter);
    statusLine->addStretch();
    timeColumn->addLayout(statusLine);
    status->addLayout(timeColumn);
    status->addStretch();
    m_cardWave = new QStackedWidget(card);
    m_cardWave->setFixedHeight(30);
    m_liveWave = new LiveWaveform(AppAccent::defaultColor(), 18, 26, m_cardWave);
    m_liveWave->setObjectName(QStringLiteral("liveWaveform"));
    m_liveWave->setOpaqueBackground(SystemColors::background());
    m_restingWave = new RestingBars(m_cardWave);
    m_restingWave->setObjectName(QStringLiteral("restingWaveform"));
    m_cardWave->addWidget(m_liveWave);
    m_cardWave->addWidget(m_restingWave);
    // The width is fixed to the wider of the two waves, so switching between them does not shift
    // the status row.
    m_cardWave->setFixedWidth(qMax(m_liveWave->sizeHint().width(), m_restingWave->width()));
    status->addWidget(m_cardWave, 0, Qt::AlignVCenter);
    cardLayout->addLayout(status);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(0);
    m_discardButton = new ControlFaceButton(QStringLiteral("trash"), SystemColors::withOpacity(SystemColors::red(), 0.85), card);
    m_discardButton->setObjectName(QStringLiteral("discardButton"));
    m_discardButton->setAccessibleName(localized("Discard"));
    connect(m_discardButton, &QAbstractButton::clicked, this, &RecordView::onDiscard);
    m_pauseButton = new ControlFaceButton(QStringLiteral("play.fill"), SystemColors::label(), card);
    m_pauseButton->setObjectName(QStringLiteral("pauseResumeButton"));
    connect(m_pauseButton, &QAbstractButton::clicked, this, &RecordView::onPauseResume);
    m_recordButton = new RecordButton(card);
    m_recordButton->setObjectName(QStringLiteral("recordButton"));
    connect(m_recordButton, &QAbstractButton::clicked, this, &RecordView::onRecordButton);
    m_doneButton = new DoneCapsuleButton(card);
    m_doneButton->setObjectName(QStringLiteral("doneButton"));
    // Done and the stop face of the record button lead to the same stopAndSave(); its result is
    // not needed here.
    connect(m_doneButton, &QAbstractButton::clicked, this, &RecordView::stopAndSave);
    controls->addWidget(m_discardButton, 0, Qt::AlignVCenter);
    controls->addStretch();
    controls->addWidget(m_pauseButton, 0, Qt::AlignVCenter);
    controls->addStretch();
    controls->addWidget(m_recordButton, 0, Qt::AlignVCenter);
    controls->addStretch();
    controls->addWidget(m_doneButton, 0, Qt::AlignVCenter);
    // The record button's face keeps room for its shadow; pull the row together again.
    cardLayout->addLayout(controls);

    auto *cardBox = new QHBoxLayout;
    // Takes the shadow room back out of the outer margins. With a left shadow margin of 20, for
    // example, the box margin is -6 and the face still begins 14 from the edge.
    cardBox->setContentsMargins(14 - shadow.left(), 0, 14 - shadow.right(), 10 - shadow.bottom());
    cardBox->addWidget(card);
    root->addLayout(cardBox);
}

// Gives the accent to the widgets that carry it, replacing the default colour from build(). It
// uses those widgets directly, so build() must have run.
void RecordView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    for (int i = 0; i < m_tabLabels.size(); ++i) {
        const bool selected = m_tabLabels.at(i)->property("selectedTab").toBool();
        Screen::setTextColor(m_tabLabels.at(i), selected ? accent : SystemColors::secondaryLabel());
        m_tabUnderlines.at(i)->setColor(selected ? accent : QColor(Qt::transparent));
    }
    m_waveform->setAccentColor(accent);
    // The colour is drawn into the pixmap, so a new accent needs a new picture.
    m_idleIcon->setPixmap(SymbolImage::pixmap(QStringLiteral("waveform"), 44, FontWeight::Regular,
                                              SystemColors::withOpacity(accent, 0.35)));
    m_liveWave->setAccent(accent);
    m_restingWave->setAccent(accent);
    m_recordButton->setAccent(accent);
    m_doneButton->setAccent(accent);
}

// Works out the state page, status line and buttons from the model alone and remembers nothing
// between calls, so several signals can trigger it in any order and it may safely be repeated.
void RecordView::refreshState()
{
    const RecordingState state = m_vm.state();
    // A recording that receives nothing does not say it is recording.
    const bool stalled = state == RecordingState::recording && m_vm.microphoneStalled();
    switch (state) {
    case RecordingState::recording:
        m_stateStack->setCurrentIndex(stalled ? 3 : 0);
        break;
    case RecordingState::paused:
        m_stateStack->setCurrentIndex(1);
        break;
    case RecordingState::idle:
    case RecordingState::processing:
        m_stateStack->setCurrentIndex(2);
        break;
    }
    const bool recording = state == RecordingState::recording;
    const bool paused = state == RecordingState::paused;
    // While an earlier recording is transcribed there is nothing here to stop or save: the screen
    // is ready for the next one.
    const bool idle = !m_vm.recordingUnderWay();
    // True only while sound is arriving. It selects the red dot, the live wave and the pulsing
    // button together, so a stalled recording shows an orange dot, resting bars and a still
    // button.
    const bool hearing = recording && !stalled;
    m_statusDot->setColor(hearing ? SystemColors::red() : paused || stalled ? SystemColors::orange() : SystemColors::gray3());
    // The order sets the priority: a failed file hides a lost microphone, and both hide the
    // ordinary states. A paused recording whose file has failed therefore reads "DISK ERROR", not
    // "PAUSED".
    m_statusWord->setText(m_vm.fileFailed()       ? localized("DISK ERROR")
                          : m_vm.microphoneLost() ? localized("MICROPHONE LOST")
                          : stalled             ? localized("NO AUDIO")
                          : recording           ? localized("RECORDING")
                          : paused              ? localized("PAUSED")
                                                : localized("READY"));
    m_cardWave->setCurrentWidget(hearing ? static_cast<QWidget *>(m_liveWave) : m_restingWave);
    // This follows the state and not the sound, so a stalled recording can still be paused. When
    // idle the button shows the play symbol, and onPauseResume() then starts a recording.
    m_pauseButton->setSymbol(recording ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), SystemColors::label());
    m_pauseButton->setAccessibleName(recording ? localized("Pause") : localized("Resume"));
    // A file that stopped taking audio cannot go on.
    m_pauseButton->setEnabled(!m_vm.fileFailed());
    // The face depends on recordingUnderWay(), the same test onRecordButton() makes, so the symbol
    // agrees with what a click does.
    m_recordButton->setFace(idle ? RecordButton::Face::Microphone : RecordButton::Face::Stop);
    m_recordButton->setAccessibleName(idle ? localized("Record") : localized("Stop"));
    // The square breathes while audio is recorded and rests otherwise.
    m_recordButton->setPulsing(hearing);
    m_doneButton->setEnabled(!idle);
}

// Shows m_lastTime in both clocks, so the caller must store the new time first.
void RecordView::refreshTime()
{
    const QString time = AudioRecorderService::formatTime(m_lastTime);
    m_infoTime->setText(time);
    m_cardTime->setText(time);
    // The date line shows minutes: format it again only when the minute turns.
    const qint64 minute = Clock::shared().now().toSecsSinceEpoch() / 60;
    if (minute != m_dateMinute) {
        m_dateMinute = minute;
        m_dateLabel->setText(DateFormat::mediumDateShortTime(Clock::shared().now()));
    }
    // The banner's time is kept current only while the warning is on; refreshWarning() fills it in
    // when the banner appears.
    if (m_vm.showWarning25())
        m_bannerTime->setText(remainingTimeText(m_lastTime));
}

void RecordView::refreshWarning()
{
    const bool show = m_vm.showWarning25();
    // The text is set before the banner is shown, so it does not appear with an old or empty time.
    if (show)
        m_bannerTime->setText(remainingTimeText(m_lastTime));
    m_banner->setVisible(show);
}

// Runs on each time tick of the recorder: it stores the time, updates the labels and ends the
// recording at the limit.
void RecordView::onRecordingTimeChanged(double seconds)
{
    const double now = seconds;
    const double before = m_lastTime;
    m_lastTime = now;
    refreshTime();
    // isVisible() is also false while the screen itself is hidden. With the warning on, the
    // refresh then repeats at each tick, with the same result.
    if (m_vm.showWarning25() != m_banner->isVisible())
        refreshWarning();
    // Looks for the step across the limit, not just for a time beyond it, so it fires once. With a
    // limit of 1800, a tick from 1799.9 to 1800.0 stops the recording, while one from 1800.0 to
    // 1800.1 does not.
    if (before < limitSeconds && now >= limitSeconds && m_vm.state() == RecordingState::recording) {
        // The alert opened for this message does not block, so the recording is stopped and saved
        // without waiting for the user to close it.
        m_vm.setShowAutoStopMessage(true);
        stopAndSave();
    }
}

// Opens the alerts whose flags are set. It runs after any of several signals, so the stored
// pointers are checked to keep a second box from opening over one that is still up.
void RecordView::refreshAlerts()
{
    if (m_vm.showError() && !m_errorAlert) {
        const std::optional<QString> error = m_vm.errorMessage();
        auto *box = new QMessageBox(QMessageBox::NoIcon, localized("Error"),
                                    error ? shownMessage(*error) : localized("An unknown error occurred"),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("errorAlert"));
        // The message may hold any characters; as plain text, something that looks like a tag is
        // shown and not interpreted.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the box clears the flag in the model. Otherwise the next refresh, for whatever
        // reason, would show the same error again.
        connect(box, &QMessageBox::finished, this, [this] { m_vm.setShowError(false); });
        m_errorAlert = box;
        arrangeAlert(box);
        // open() returns at once, unlike exec(), so recording and time ticks go on behind the
        // alert.
        box->open();
    }
    // These two receive the current flag on each pass, whether true or false, while the other
    // alerts act here only when their flag is set.
    m_microphoneAlert.follow(m_vm.microphoneLost(), RecordingViewModel::microphoneLostText());
    m_fileAlert.follow(m_vm.fileFailed(), RecordingFile::failedText());
    if (m_vm.showAutoStopMessage() && !m_autoStopAlert) {
        auto *box = new QMessageBox(QMessageBox::NoIcon, localized("Recording stopped"),
                                    localized("Recording reached the 30-minute limit and is now processing."),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("autoStopAlert"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this] { m_vm.setShowAutoStopMessage(false); });
        m_autoStopAlert = box;
        arrangeAlert(box);
        box->open();
    }
}

// Besides pausing and resuming, the button starts a new recording when the state is idle or
// processing.
void RecordView::onPauseResume()
{
    switch (m_vm.state()) {
    case RecordingState::recording: m_vm.pauseRecording(); break;
    case RecordingState::paused: m_vm.resumeRecording(); break;
    default: m_vm.startRecording(); break;
    }
}

// A paused recording that is still under way is stopped and saved by this button, not resumed;
// resuming belongs to the pause button.
void RecordView::onRecordButton()
{
    if (!m_vm.recordingUnderWay())
        m_vm.startRecording();
    else
        stopAndSave();
}

// Drops the recording without a question and asks for the screen to be closed. No note is added on
// this path.
void RecordView::onDiscard()
{
    m_vm.cancelRecording();
    dismiss();
}

// Closing cancels a recording under way instead of saving it. With none under way, as while an
// earlier one is transcribed, the model is left alone.
void RecordView::onClose()
{
    if (m_vm.recordingUnderWay())
        m_vm.cancelRecording();
    dismiss();
}

// Saves without asking for the screen to be closed, and does nothing when no recording is under
// way.
void RecordView::saveStoppedRecording()
{
    if (m_vm.recordingUnderWay())
        stopAndSave();
}

// Stops the recording and hands its note to the callbacks. Returns false, with no callback called,
// when the model gives no note; finishWork() relies on this result.
bool RecordView::stopAndSave()
{
    const std::optional<LegacyNote> note = m_vm.stopRecording();
    if (!note)
        return false;
    // The note is added before processing starts, so the list already holds it when
    // processRecording is called. Each callback is optional and skipped when empty.
    if (m_actions.addNote)
        m_actions.addNote(*note);
    if (m_actions.track)
        m_actions.track(QStringLiteral("transcription_started"), {{QStringLiteral("source"), QStringLiteral("record")}});
    if (m_actions.requestNotificationPermission)
        m_actions.requestNotificationPermission();
    if (m_onRecordingSaved)
        m_onRecordingSaved(*note);
    // The processing road outlives the screen; it is started, not awaited, and the screen stays
    // open: closing it after a save is the presenter's decision.
    if (m_actions.processRecording)
        m_actions.processRecording(*note);
    return true;
}

// Asks for closing only when nothing was saved. After a save the screen leaves that decision to
// the presenter, as stopAndSave() does.
void RecordView::finishWork()
{
    if (!stopAndSave())
        dismiss();
}

bool RecordView::workInProgress() const { return m_vm.recordingUnderWay(); }

// Stops the recording without going through stopAndSave(), so a quit starts no transcription, asks
// for no notification permission, sends no analytics event and does not call m_onRecordingSaved.
void RecordView::saveWorkForQuit()
{
    if (!workInProgress())
        return;
    // No time to transcribe: the note is stored as the next start would list a recording the
    // closing cut short, and its Try Again transcribes it.
    std::optional<LegacyNote> note = m_vm.stopRecording();
    if (!note)
        return;
    // The status and error are set before the note is handed over, so it arrives already marked.
    // "failed" is also the value that transcriptionStillFailed looks for.
    note->transcriptionStatus = QStringLiteral("failed");
    note->lastTranscriptionError = StartupRecovery::cutRecordingText();
    if (m_actions.addNote)
        m_actions.addNote(*note);
}

// Only sends the request; the receiver decides how and when the screen goes away, so the object
// still exists when this returns from a queued connection.
void RecordView::dismiss()
{
    Q_EMIT dismissRequested();
}

} // namespace ombrin
