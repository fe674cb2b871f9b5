// The shots of this library's screens, for ./dev shots.
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/app_theme.h"
#include "recording/inline_processing_stages.h"
#include "recording/processing_view.h"
#include "recording/record_view.h"
#include "audio/recording_view_model.h"
#include "ui/live_waveform.h"
#include "ui/screen_shots.h"
#include "recording/recording_shots.h"
#include "ui/system_colors.h"
#include "pipeline/processing_state.h"
#include "platform/clock.h"
#include "platform/generated_audio_input.h"

#include <QAbstractButton>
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
    // Keeps its own copy of the theme for painting. The labels and the waveform are laid out here,
    // while the gradient, the border and the accent dot are painted beneath them in paintEvent.
    ThemeSwatch(const AppTheme &theme, QWidget *parent)
        : QWidget(parent)
        , m_theme(theme)
    {
        // The width is tied to the themes page: five swatches of 200, four gaps of 12 and two
        // margins of 24 make 1096, which just fits the 1100 the page is captured at.
        setFixedSize(200, 116);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 12, 14, 12);
        auto *name = new QLabel(theme.name, this);
        name->setFont(AppFonts::jakarta(15, FontWeight::Semibold));
        // Shows the id in quotes, then the accent in the "#rrggbb" form. Both values go through
        // one arg call, so a percent sign in the first could not be taken for a placeholder of the
        // second.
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
        // Runs from the top left corner to the bottom right one, so both preview colours show
        // behind the text.
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        painter.setPen(QPen(SystemColors::gray5(), 1));
        painter.setBrush(gradient);
        // The half-unit inset centres the 1-unit border on pixels and keeps it inside the widget;
        // on the bare rect its outer half would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.accent());
        // The accent dot, 20 across and 14 from the top and right edges: at a width of 200 it
        // spans 166 to 186.
        painter.drawEllipse(QRectF(width() - 34, 14, 20, 20));
    }

private:
    AppTheme m_theme;
};

// Shots draw animations on virtual time, so a picture shows them mid-motion and the same each run.
class ShotClock
{
public:
    // Installs the virtual clock for the lifetime of this object. A shot declares it before its
    // widgets and models, so those are destroyed first and never outlive the clock they may still
    // ask for the time.
    ShotClock() { Clock::setShared(&m_clock); }
    // Runs before m_clock is destroyed, so the shared pointer never refers to a dead clock.
    ~ShotClock() { Clock::setShared(nullptr); }
    VirtualClock &operator*() { return m_clock; }

private:
    VirtualClock m_clock;
};

// One page with the title, a line on the typefaces and a swatch for each theme. The page lives on
// the stack and owns its children, so returning frees them all.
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
        // Five to a row, filled left to right: index 7 lands in row 1, column 2.
        grid->addWidget(new ThemeSwatch(theme, &page), index / 5, index % 5);
        ++index;
    }
    layout->addLayout(grid);
    layout->addStretch();
    // With this attribute show() still lays out and activates the widgets but puts no window on
    // the screen. Showing comes before the clock moves, so the 700 ms pass on a visible page.
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    (*clock).advance(std::chrono::milliseconds(700));
    camera.capture(QStringLiteral("themes"), page, QSize(1100, 400));
}

// A full-window cover on a wide desktop window.
const QSize wideCoverSize(1300, 800);
// The cover on the smallest window.
const QSize minimumCoverSize(900, 640);

// Draws a processing screen for each frame of the table, then one more under another accent. The
// clock is shared by the frames, so each begins at the virtual time the one before it ended.
void processingShot(ScreenShots::Camera &camera)
{
    ShotClock clock;
    const QSize size(430, 720);
    struct Frame
    {
        const char *name;
        ProcessingStep step;
        int percent; // -1: no figure
        bool done;
        bool leave;
    };
    const Frame frames[] = {
        {"processing_1_uploading", ProcessingStep::uploading, -1, false, true},
        {"processing_2_transcribing", ProcessingStep::transcribing, -1, false, true},
        {"processing_3_identifying_speakers", ProcessingStep::identifyingSpeakers, -1, false, true},
        {"processing_4_choosing_template_35", ProcessingStep::choosingTemplate, 7, false, true},
        {"processing_5_summarizing", ProcessingStep::summarizing, -1, false, true},
        {"processing_6_finishing_no_leave", ProcessingStep::finishing, -1, false, false},
        {"processing_7_done", ProcessingStep::finishing, -1, true, true},
    };
    for (const Frame &frame : frames) {
        // Declared before the view that is built on it, so it is destroyed after that view.
        ProcessingState state;
        state.advance(frame.step);
        // The figure is a count out of 20 and not a percentage: 7 of 20 is the 35 in that frame's
        // name. A negative one leaves the progress unset.
        if (frame.percent >= 0)
            state.setProgress(frame.percent, 20);
        if (frame.done)
            state.markDone();
        // The last argument is the leave action. An empty function means the screen gets none,
        // which is what the "no_leave" frame is there to show.
        ProcessingView view(state, QStringLiteral("Aprox < 1 min"), QStringLiteral("Enjoy Summary"), [] {},
                            frame.leave ? std::function<void()>([] {}) : std::function<void()>());
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(size);
        view.show();
        (*clock).advance(std::chrono::milliseconds(500));
        camera.capture(QString::fromLatin1(frame.name), view, size);
        // As a cover of a wide window: the content keeps its measure, centred.
        if (frame.step == ProcessingStep::transcribing || frame.done)
            camera.capture(QString::fromLatin1(frame.name) + QStringLiteral("_wide"), view, wideCoverSize);
    }
    // The same screen in another theme's accent.
    ProcessingState state;
    state.advance(ProcessingStep::summarizing);
    // 13 of 20 is the 65 in the picture's name.
    state.setProgress(13, 20);
    ProcessingView view(state, QStringLiteral("Aprox 2-3 min"), QStringLiteral("Open Note"), [] {}, [] {});
    // Set on this one view, so the other pictures keep their accent.
    AppAccent::set(&view, AppTheme::theme(QStringLiteral("coral")).accent());
    camera.capture(QStringLiteral("processing_8_coral_65"), view, size);
}

// Draws the inline stages with a start 45 seconds back, without a start, with one an hour back,
// and with an active index of 6 for the finished list.
void inlineStagesShot(ScreenShots::Camera &camera)
{
    ShotClock clock;
    struct Frame
    {
        const char *name;
        int activeIndex;
        std::optional<int> startedSecondsAgo;
    };
    const Frame frames[] = {
        {"inline_stages_45s", 1, 45},
        {"inline_stages_no_start", 1, std::nullopt},
        {"inline_stages_hour", 1, 3600},
        {"inline_stages_all_done", 6, 10},
    };
    for (const Frame &frame : frames) {
        QWidget page;
        page.setAutoFillBackground(true);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, SystemColors::background());
        page.setPalette(palette);
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(20, 20, 20, 20);
        // Stays empty when the frame gives no seconds, which differs from a start zero seconds
        // ago. Otherwise it is counted back from the virtual clock and not from the system's, so
        // the elapsed time is the same in each run; the 300 ms added before the capture stay under
        // a second.
        std::optional<QDateTime> started;
        if (frame.startedSecondsAgo)
            started = (*clock).now().addSecs(-*frame.startedSecondsAgo);
        layout->addWidget(new InlineProcessingStages(started, frame.activeIndex, &page));
        layout->addStretch();
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.resize(360, 240);
        page.show();
        (*clock).advance(std::chrono::milliseconds(300));
        camera.capture(QString::fromLatin1(frame.name), page, QSize(360, 240));
    }
}

// A recording view model on a generated microphone, with no backend behind it.
RecordingViewModel::Backend offlineBackend()
{
    // Answers at once and touches no network: a token is reported as present, registering finishes
    // immediately and an upload returns a default reply. The coroutine lambdas capture nothing,
    // which matters because captures live in the lambda object and not in the coroutine's frame.
    RecordingViewModel::Backend backend;
    backend.hasToken = [] { return true; };
    backend.registerDevice = []() -> QCoro::Task<> { co_return; };
    backend.upload = [](QString, std::optional<QString>, std::shared_ptr<HttpCancellation>) -> QCoro::Task<RecordingViewModel::UploadReply> {
        co_return RecordingViewModel::UploadReply{};
    };
    return backend;
}

// Brings a real view model and view into each state by driving them as a recording would: start,
// ticks, then a pause, a lost device, silence or a press of Done. Every frame gets a new model and
// view.
void recordShot(ScreenShots::Camera &camera)
{
    ShotClock clock;
    const QSize size(430, 820);
    enum class Mode { Idle, Recording, Paused, MicrophoneLost, NoAudio, NothingRecorded, NoMicrophone };
    struct Frame
    {
        const char *name;
        Mode mode;
        double seconds;
        float level;
    };
    // At 1500.5 seconds the third frame is just past the 25-minute mark, so the warning shows;
    // 1800 less 1500.5 leaves 299.5, read as 4:59.
    const Frame frames[] = {
        {"record_1_idle", Mode::Idle, 0, 0},
        {"record_2_recording", Mode::Recording, 83.45, 0.55f},
        {"record_3_recording_banner", Mode::Recording, 1500.5, 0.8f},
        {"record_4_paused", Mode::Paused, 83.45, 0.3f},
        {"record_5_microphone_lost", Mode::MicrophoneLost, 83.45, 0.3f},
        {"record_6_no_audio", Mode::NoAudio, 83.45, 0.0f},
        {"record_7_nothing_recorded", Mode::NothingRecorded, 0, 0.0f},
        {"record_8_no_microphone", Mode::NoMicrophone, 0, 0.0f},
    };
    for (const Frame &frame : frames) {
        const bool noDevice = frame.mode == Mode::NoMicrophone;
        // Must be set before the model starts recording, since the recorder's input comes from it.
        // The flag is captured by value because the factory stays installed beyond this statement.
        AudioInput::setFactory([noDevice] {
            auto input = std::make_unique<GeneratedAudioInput>(44100, 1);
            if (noDevice)
                input->setPermission(AudioInput::Permission::NoDevice);
            return input;
        });
        // The view keeps a reference to the model, so the model is declared first and destroyed
        // last.
        RecordingViewModel model(offlineBackend(), nullptr);
        // The actions and the saved callback are empty, and calling an empty std::function throws.
        // A new frame that really saves a recording should pass callables here.
        RecordView view(model, {}, {});
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(size);
        view.show();
        // Every mode but Idle starts, NoMicrophone included: its screen comes from a start that
        // finds no device.
        if (frame.mode != Mode::Idle) {
            model.startRecording();
            // The recorder's ticks, as they would arrive at that point of a recording.
            Q_EMIT model.recorder()->recordingTimeChanged(frame.seconds);
            // Emitting the recorder's signals from outside gives listeners a time and a level
            // without any audio having been captured.
            Q_EMIT model.recorder()->audioLevelChanged(frame.level);
        }
        if (frame.mode == Mode::Paused)
            model.pauseRecording();
        // The downcast relies on the factory above, which makes nothing but GeneratedAudioInput.
        if (frame.mode == Mode::MicrophoneLost)
            static_cast<GeneratedAudioInput &>(model.recorder()->input()).raiseDeviceLost();
        // Past the recorder's wait for audio: the generated microphone sends nothing by itself.
        const bool silent = frame.mode == Mode::NoAudio || frame.mode == Mode::NothingRecorded;
        (*clock).advance(silent ? AudioRecorderService::stallTime + std::chrono::milliseconds(200)
                                : std::chrono::milliseconds(1200));
        // Pressed only after the wait, with no audio received. The button is found by object name,
        // which must match the one the view sets: findChild returns null when nothing matches.
        if (frame.mode == Mode::NothingRecorded)
            view.findChild<QAbstractButton *>(QStringLiteral("doneButton"))->click();
        camera.capture(QString::fromLatin1(frame.name), view, size);
        if (frame.mode == Mode::NoAudio)
            camera.capture(QString::fromLatin1(frame.name) + QStringLiteral("_minimum"), view, minimumCoverSize);
        // The limit of 600 seconds lets the 83.45 frame through and keeps the 1500.5 one, with its
        // warning, out of the wide pictures.
        if (frame.mode == Mode::Recording && frame.seconds < 600)
            camera.capture(QString::fromLatin1(frame.name) + QStringLiteral("_wide"), view, wideCoverSize);
        // Ends the recording after the last capture of the frame and before the view and model are
        // destroyed.
        model.cancelRecording();
    }
    // Drops the last frame's factory, which would otherwise go on supplying generated microphones
    // after this shot.
    AudioInput::setFactory({});
}

} // namespace

// Ties each shot name to the function that draws it. The record screen is the one that asks for
// both light and dark.
void registerRecordingShots()
{
    ScreenShots &shots = ScreenShots::shared();
    shots.add(QStringLiteral("themes"), themesShot);
    shots.add(QStringLiteral("processing"), processingShot);
    shots.add(QStringLiteral("inline_stages"), inlineStagesShot);
    shots.add(QStringLiteral("record"), recordShot, ScreenShots::Appearances::LightAndDark);
}

} // namespace ombrin
