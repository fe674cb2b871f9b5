// Clicks everything. The main window against the demo's backend stand-in, with a store holding
// notes in every status, folders, a conversation and custom tools: every visible, enabled control
// of every screen, sheet, cover, alert and menu the window reaches is clicked once, each time in a
// fresh program in a throw-away home (so a destructive action, confirmed, harms nothing). It fails
// on a crash or a sanitizer report (the program ends; the road printed last names the click), on a
// painter warning, on a click the walk waits on too long, and on a screen, sheet or cover that a
// click opened and that closed again by itself, so the click seemed to do nothing, that shows
// nothing at all, or (a sheet, cover or one of their pages) that offers nothing but its way out. A
// control that a scroll area hides is scrolled to first, as a person would.
//
// The walk is long; OMBRIN_WALKER_SHARD="k/n" makes this program walk only its share of it, so
// several programs walk it side by side. With OMBRIN_WALKER_RECORDS set, each writes there the
// roads it dealt and those it walked, with the roads each of those led to, and WalkerShards checks
// that together they walked every one and that none dealt whole weighed too much of a share.
#include "aihub/ai_tool_store.h"
#include "aihub/custom_tool.h"
#include "backend/api_client.h"
#include "app/app_startup.h"
#include "app/main_window.h"
#include "chat/chat_bubble.h"
#include "chat/chat_history.h"
#include "chat/chat_session.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/review_coordinator.h"
#include "platform/clock.h"
#include "platform/generated_audio_input.h"
#include "platform/http_exchange.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/secret_store.h"
#include "store/legacy_folder.h"
#include "store/legacy_note.h"
#include "store/notes_view_model.h"
#include "ui/fade_in.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/screen.h"
#include "ui/system_colors.h"

#include "support/async.h"
#include "support/demo_backend.h"
#include "support/media_files.h"
#include "support/paint_warnings.h"
#include "support/person_click.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWebSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace ombrin {
namespace {

// Links the program asks the desktop to open go nowhere.
class LinkRecorder : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl &) {}
};

// Nothing drawn on it but one colour, children included.
bool showsNothing(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [first](QRgb pixel) { return pixel != first; }))
            return false;
    }
    return true;
}

// The screens, sheets and covers shown since it was armed, named by what they present.
class OverlayWatch : public QObject
{
public:
    struct Shown
    {
        QPointer<PresentedOverlay> overlay; // null for a screen shown in place
        QPointer<QWidget> screen;           // what it presents
        QString name;
    };

    void arm()
    {
        m_shown.clear();
        m_armed = true;
    }
    void disarm() { m_armed = false; }
    // The first overlay of them that is gone again, or an empty name.
    QString closedAgain() const
    {
        for (const Shown &shown : m_shown) {
            if (!shown.name.isEmpty() && (!shown.overlay || shown.overlay->isDismissed()))
                return shown.name;
        }
        return {};
    }
    // The first of them still up that shows nothing at all, or an empty name. One shown inside
    // another counts as part of it.
    QString blank() const
    {
        std::set<const QWidget *> looked;
        for (const Shown &shown : m_shown) {
            QWidget *screen = shown.screen;
            if (!screen || !screen->isVisible() || (shown.overlay && shown.overlay->isDismissed())
                || !looked.insert(screen).second)
                continue;
            const bool inner = std::any_of(m_shown.begin(), m_shown.end(), [screen](const Shown &other) {
                return other.screen && other.screen != screen && other.screen->isAncestorOf(screen);
            });
            if (!inner && showsNothing(screen))
                return QString::fromLatin1(screen->metaObject()->className());
        }
        return {};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_armed && event->type() == QEvent::Show) {
            if (auto *overlay = qobject_cast<PresentedOverlay *>(watched)) {
                QWidget *content = overlay->content();
                m_shown.append({overlay, content ? content : overlay,
                                QString::fromLatin1(content ? content->metaObject()->className()
                                                            : overlay->metaObject()->className())});
            } else if (auto *screen = qobject_cast<Screen *>(watched)) {
                m_shown.append({nullptr, screen, {}});
            }
        }
        return false;
    }

private:
    bool m_armed = false;
    QList<Shown> m_shown;
};

// The program's clock, keeping an eye on its timers: a click has not settled while the program
// means to act again shortly (a screen handed to the next one once the first has gone, say). It
// can stretch every interval the program asks for, as a machine too busy to keep to them does.
class WatchedClock : public Clock
{
    class Timer : public ClockTimer
    {
    public:
        Timer(QObject *parent, const WatchedClock &clock)
            : ClockTimer(parent)
            , m_clock(clock)
        {
            m_timer.setTimerType(Qt::PreciseTimer);
            connect(&m_timer, &QTimer::timeout, this, [this] {
                m_fired = true;
                Q_EMIT timeout();
            });
        }
        void start(std::chrono::milliseconds interval) override
        {
            m_startedMs = m_clock.monotonicMs();
            m_timer.setSingleShot(isSingleShot());
            m_timer.start(interval * m_clock.m_stretch);
        }
        void stop() override { m_timer.stop(); }
        bool isActive() const override { return m_timer.isActive(); }
        std::chrono::milliseconds remaining() const { return m_timer.remainingTimeAsDuration(); }
        bool hasFired() const { return m_fired; }
        qint64 startedMs() const { return m_startedMs; }

    private:
        const WatchedClock &m_clock;
        QTimer m_timer;
        bool m_fired = false;
        qint64 m_startedMs = 0;
    };

public:
    QDateTime now() const override { return m_system.now(); }
    qint64 monotonicMs() const override { return m_system.monotonicMs(); }
    ClockTimer *createTimer(QObject *parent) override
    {
        auto *timer = new Timer(parent, *this);
        m_timers.removeIf([](const QPointer<Timer> &t) { return t.isNull(); });
        m_timers.append(timer);
        return timer;
    }
    // Every interval the program asks for from now on takes this many times as long.
    void setStretch(int factor) { m_stretch = std::max(1, factor); }

    // A timer set to fire once is due within the horizon. One that fired before and was set again
    // ticks (a clock shown on screen) and never ends, nor does a repeating one.
    bool actsWithin(std::chrono::milliseconds horizon) const
    {
        return std::any_of(m_timers.begin(), m_timers.end(), [&](const QPointer<Timer> &timer) {
            return timer && waitsToFire(*timer) && timer->remaining() <= horizon;
        });
    }
    // A timer set to fire once since that moment (a click's) has not fired yet, however far off it is.
    bool actsAfter(qint64 sinceMs) const
    {
        return std::any_of(m_timers.begin(), m_timers.end(), [&](const QPointer<Timer> &timer) {
            return timer && waitsToFire(*timer) && timer->startedMs() >= sinceMs;
        });
    }

private:
    static bool waitsToFire(const Timer &timer) { return timer.isSingleShot() && timer.isActive() && !timer.hasFired(); }

    SystemClock m_system;
    QList<QPointer<Timer>> m_timers;
    int m_stretch = 1;
};

// The share of the walk this program takes: every program clicks the window's own controls, which
// show where each leads; the roads one click further are then dealt out, each program walking
// everything beyond its own. A control that opens a wide list (a language list, a note's tools) would
// weigh on one program alone: every program clicks it too, and the roads one click into the list are
// dealt out instead.
struct Shard
{
    int index = 0;
    int count = 1;

    // The controls whose screen lists many entries, each a road of its own, by the end of their key: the
    // roads past one of them, dealt whole, were a share and more (the 150 languages past a note's Translate
    // and its More languages…), or a good part of one. WalkerShards fails on a road dealt whole that carries
    // too much of a share: the control it starts with belongs here.
    static bool opensAWideList(QString key)
    {
        // A second control of the same name is told apart by a number.
        static const QRegularExpression repeat(QStringLiteral("#\\d+$"));
        key.remove(repeat);
        static constexpr QStringView wideLists[] = {
            // A note's Translate and its longer list, its tools, its chat and the AI tools it offers.
            u"/ombrin::FaceButton[Translate]",
            u"/aiHub/hubTabsPage/tabContent/qt_scrollarea_viewport/QWidget/moreLanguages[More languages…]",
            u"/aiHub/hubTabsPage/tabStrip/qt_scrollarea_viewport/QWidget/tabTranslate[Translate]",
            u"/ombrin::NoteTabButton[Tools]",
            u"/ombrin::NoteTabButton[AI Chat]",
            u"/ombrin::FaceButton[Ask AI about this transcript]",
            // Settings' lists: the languages of transcripts, summaries, meetings and the program, the themes.
            u"/ombrin::ListSection/QWidget/languageRow[]",
            u"/ombrin::ListSection/QWidget/summaryLanguageRow[]",
            u"/ombrin::ListSection/QWidget/meetingLanguagesRow[]",
            u"/ombrin::ListSection/QWidget/appLanguageRow[]",
            u"/ombrin::ListSection/QWidget/themeRow[]",
        };
        return std::any_of(std::begin(wideLists), std::end(wideLists), [&key](QStringView end) { return key.endsWith(end); });
    }
    // Walked by every program: the window's own controls, and the wide lists past them (a list within a
    // wide list too).
    static bool shared(const QStringList &road)
    {
        return std::all_of(road.begin() + std::min<qsizetype>(1, road.size()), road.end(), opensAWideList);
    }
    // The road as dealt out, of which this one is or leads beyond; empty for a road every program walks.
    static QString dealtRoad(const QStringList &road)
    {
        for (qsizetype steps = 1; steps <= road.size(); ++steps) {
            if (!shared(road.first(steps)))
                return road.first(steps).join(QStringLiteral(" → "));
        }
        return {};
    }

    // The program a road is dealt to, by a key of the road itself rather than its place in the
    // list: were one program to see a control more than the others, only the roads through that
    // control would differ, not every road after it.
    static int owner(const QString &road, int count)
    {
        const QByteArray digest = QCryptographicHash::hash(road.toUtf8(), QCryptographicHash::Sha256);
        return int(qFromBigEndian<quint32>(digest.constData()) % quint32(std::max(1, count)));
    }
    bool takes(const QString &road) const { return owner(road, count) == index; }

    // From OMBRIN_WALKER_SHARD="k/n"; the whole walk without it.
    static Shard fromEnvironment()
    {
        const QStringList parts = qEnvironmentVariable("OMBRIN_WALKER_SHARD").split(QLatin1Char('/'));
        Shard shard;
        if (parts.size() == 2) {
            shard.index = parts[0].toInt();
            shard.count = std::max(1, parts[1].toInt());
        }
        return shard;
    }
};

// What one program of the walk dealt and walked, kept where the others' records are.
struct ShardRecord
{
    QStringList dealt;  // every road dealt out, whichever program took it
    QStringList walked; // those this program took
    std::map<QString, int> weights; // for each of them, the roads it and those beyond it made this program walk

    static QString fileName(int index, int count) { return QStringLiteral("roads-%1-of-%2.json").arg(index).arg(count); }

    // The folder from OMBRIN_WALKER_RECORDS, or empty when the walk keeps no records.
    static QString folder() { return qEnvironmentVariable("OMBRIN_WALKER_RECORDS"); }

    bool write(const QString &path) const
    {
        QSaveFile file(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
            return false;
        QJsonObject weighed;
        for (const auto &[road, weight] : weights)
            weighed.insert(road, weight);
        const QJsonObject object{{QStringLiteral("dealt"), QJsonArray::fromStringList(dealt)},
                                 {QStringLiteral("walked"), QJsonArray::fromStringList(walked)},
                                 {QStringLiteral("weights"), weighed}};
        file.write(QJsonDocument(object).toJson());
        return file.commit();
    }

    static std::optional<ShardRecord> read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        const auto strings = [&object](const char *name) {
            QStringList list;
            for (const QJsonValue &value : object.value(QLatin1String(name)).toArray())
                list << value.toString();
            return list;
        };
        std::map<QString, int> weights;
        const QJsonObject weighed = object.value(QLatin1String("weights")).toObject();
        for (auto it = weighed.begin(); it != weighed.end(); ++it)
            weights[it.key()] = it.value().toInt();
        return ShardRecord{strings("dealt"), strings("walked"), weights};
    }
};

// Painter warnings, whichever test message handler runs after this one.
QStringList &painterWarnings()
{
    static QStringList warnings;
    return warnings;
}
QtMessageHandler previousHandler = nullptr;
void recordPainterWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (test::isPaintWarning(type, message))
        painterWarnings().append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

// One clickable thing: a widget, or a row of a list, or an entry of a menu, at a point of a widget.
struct Control
{
    QString key;
    QPointer<QWidget> target;
    QPoint at;
    // Scrolls it into view where a scroll area hides it now; empty when it shows.
    std::function<void()> reveal;
};

// Times and counts change between runs; the control they label stays the same.
QString withoutNumbers(QString text)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    return text.replace(digits, QStringLiteral("#")).simplified();
}

QString labelOf(const QWidget *widget)
{
    QString label = widget->accessibleName();
    if (label.isEmpty()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            label = button->text();
    }
    if (label.isEmpty())
        label = widget->toolTip();
    return withoutNumbers(label);
}

// The widget's place below the layer: named ancestors by name, others by class.
QString pathOf(const QWidget *widget, const QWidget *layer)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != layer; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    QString root = QString::fromLatin1(layer->metaObject()->className());
    // An alert by its question: the same button of two alerts is two controls.
    if (const auto *box = qobject_cast<const QMessageBox *>(layer))
        root += QLatin1Char(':') + withoutNumbers(box->text());
    if (const auto *overlay = qobject_cast<const PresentedOverlay *>(layer); overlay && overlay->content())
        root += QLatin1Char(':') + QString::fromLatin1(overlay->content()->metaObject()->className());
    return root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

bool isTyping(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

bool looksClickable(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || isTyping(widget))
        return true;
    return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
}

// Shown, enabled, within what its ancestors show and not covered by anything at that point.
bool reachableAt(QWidget *widget, QPoint at)
{
    return test::outOfReach(widget, at).isEmpty();
}

// A control that only leaves the sheet or page it is on: its Cancel, Close or Back.
bool isWayOut(const QWidget *widget)
{
    return PresentedOverlay::isCloseButton(widget) || widget->objectName() == QLatin1String("back")
        || widget->objectName() == QLatin1String("backButton");
}

// The scroll areas below the layer whose content holds the widget, innermost first.
QList<QScrollArea *> scrollAreasAround(const QWidget *widget, const QWidget *layer)
{
    QList<QScrollArea *> areas;
    for (QWidget *w = widget->parentWidget(); w && w != layer; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget() && area->widget()->isAncestorOf(widget))
            areas << area;
    }
    return areas;
}

// What its ancestors leave of the widget, in its own coordinates.
QRect unclipped(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        shown &= QRect(widget->mapFrom(w->parentWidget(), QPoint(0, 0)), w->parentWidget()->size());
    return shown;
}

// Reachable where it is, or once the scroll areas around it show that point: it is shown and
// enabled, nothing inside the scrolled content covers it or cuts it away there, and the area's
// view can be reached in turn. A view is covered by its own content, so only its place is asked.
bool withinReach(QWidget *widget, QPoint at, const QWidget *layer, bool isView = false)
{
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    if (!isView && reachableAt(widget, at))
        return true;
    if (isView && unclipped(widget).contains(at)) {
        QWidget *top = widget->window();
        QWidget *hit = top->childAt(widget->mapTo(top, at));
        if (hit == widget || widget->isAncestorOf(hit))
            return true;
    }
    const QList<QScrollArea *> areas = scrollAreasAround(widget, layer);
    if (areas.isEmpty())
        return false;
    QWidget *content = areas.first()->widget();
    QWidget *hit = content->childAt(widget->mapTo(content, at));
    if (hit != widget && !widget->isAncestorOf(hit))
        return false;
    QWidget *view = areas.first()->viewport();
    const QRect shown = unclipped(view);
    return withinReach(view, shown.isEmpty() ? view->rect().center() : shown.center(), layer, true);
}

// Scrolls the areas around the widget, innermost first, until the rectangle shows (whole where it
// fits, else its middle), as a person scrolls to what they mean to click.
void scrollIntoView(QWidget *widget, const QRect &rect, const QWidget *layer)
{
    for (QScrollArea *area : scrollAreasAround(widget, layer)) {
        const QPoint middle = widget->mapTo(area->widget(), rect.center());
        const QSize view = area->viewport()->size();
        area->ensureVisible(middle.x(), middle.y(), std::max(0, std::min(rect.width() / 2, view.width() / 2 - 1)),
                            std::max(0, std::min(rect.height() / 2, view.height() / 2 - 1)));
    }
}

// Requests the program sent to the backend and has not had answered yet, the opening of a live
// transcription's connection among them: until the backend has taken or refused it, the live
// meeting's screen shows a meeting that may yet run or end.
int requestsInFlight()
{
    int running = 0;
    for (QObject *network : {static_cast<QObject *>(&APIClient::shared()), static_cast<QObject *>(&applicationNetwork())}) {
        const QList<QNetworkReply *> replies = network->findChildren<QNetworkReply *>();
        running += int(std::count_if(replies.begin(), replies.end(), [](const QNetworkReply *reply) { return reply->isRunning(); }));
    }
    QList<QObject *> owners{QCoreApplication::instance()};
    for (QWidget *widget : QApplication::topLevelWidgets())
        owners << widget;
    for (QObject *owner : owners) {
        const QList<QWebSocket *> sockets = owner->findChildren<QWebSocket *>();
        running += int(std::count_if(sockets.begin(), sockets.end(), [](const QWebSocket *socket) {
            const QAbstractSocket::SocketState state = socket->state();
            return state != QAbstractSocket::UnconnectedState && state != QAbstractSocket::ConnectedState;
        }));
    }
    return running;
}

class WalkerTest : public ::testing::Test
{
protected:
    static constexpr int maxDepth = 4;
    // A click has settled when its screen's controls have stayed the same this long: a reply from the
    // backend stand-in comes well within it.
    static constexpr std::chrono::milliseconds quietTime{150};
    // Nor while the program has a timer of its own due within the horizon, up to the limit after the
    // click (a chain of short timers would otherwise hold it for ever).
    static constexpr std::chrono::milliseconds timerHorizon{500};
    static constexpr std::chrono::milliseconds timerLimit{3000};
    // A click the walk waits on longer than this fails the walk, named, instead of hanging it.
    static constexpr std::chrono::milliseconds clickLimit{15000};

    static void SetUpTestSuite()
    {
        previousHandler = qInstallMessageHandler(recordPainterWarnings);
    }
    static void TearDownTestSuite()
    {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_shared.isValid());
        m_audio = m_shared.filePath(QStringLiteral("stand-up.m4a"));
        ASSERT_TRUE(test::MediaFiles::sine(m_audio, 3));
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "open");
        AudioInput::setFactory([] { return std::make_unique<GeneratedAudioInput>(); });
        // It walks the roads and keeps any menu or alert from holding the walk.
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] { tick(); });
        m_watchdog.start(20);
        qApp->installEventFilter(&m_overlays);
        Clock::setShared(&m_clock);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&m_overlays);
        closeWorld();
        Clock::setShared(nullptr);
        AudioInput::setFactory({});
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        qputenv("HOME", m_realHome);
    }

    // A program started afresh in a new home, its store seeded, its window shown.
    void openWorld()
    {
        closeWorld();
        m_home = std::make_unique<QTemporaryDir>();
        // Even a file dialog opened by a click looks only inside the throw-away home.
        qputenv("HOME", m_home->path().toUtf8());
        qputenv("OMBRIN_HOME", m_home->path().toUtf8());
        Preferences::resetShared();
        LanguageManager::resetShared();
        SystemColors::setDark(false);
        m_secrets = std::make_unique<InMemorySecretStore>();
        SecretStore::setShared(m_secrets.get());
        // A stand-in of its own: nothing an earlier world sent it (synced notes) shows in this one.
        m_demo = std::make_unique<test::DemoBackend>();
        // The live transcription stream is refused, so the live meeting takes the road of a stream
        // that ends before anything was heard, every time.
        m_demo->refuseLiveStream();
        m_demo->useAsBackend();
        for (const char *flag : {"hasCompletedOnboarding", "hasSeenAuthGate", "hasAcknowledgedAIDisclosure", "hasCreatedWelcomeNote"})
            Preferences::standard().setBool(QString::fromLatin1(flag), true);
        AIToolStore::resetShared();
        // A fixed id: the tool's row is named by it, and each fresh world must name it alike.
        AIToolStore::shared().add(CustomTool{QUuid(QStringLiteral("{6f1c2a8e-3b1d-4c55-9a7e-2d4b8e9f0a11}")), QStringLiteral("Action items"), QStringLiteral("Who does what"),
                                             QStringLiteral("List the action items with their owners."), std::nullopt});
        m_startup = std::make_unique<AppStartup>();
        seed(m_startup->services().notes);
        // Registered as a guest, as at the program's first request, so every world is signed in
        // alike whatever was clicked first (live transcription needs it).
        test::await(APIClient::shared().ensureRegistered());
        m_window = std::make_unique<MainWindow>(m_startup->services(), Preferences::standard());
        m_window->setAttribute(Qt::WA_DontShowOnScreen);
        m_window->resize(1300, 820);
        m_window->show();
    }

    void closeWorld()
    {
        if (!m_window && !m_startup)
            return;
        // Whatever a click left open goes with its world.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget != m_window.get() && widget->isVisible() && qobject_cast<QDialog *>(widget))
                widget->close();
        }
        m_window.reset();
        ReviewCoordinator::shared().setPresented(false);
        ProcessingCoordinator::shared().dismiss();
        ChatSessions::shared().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_startup.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AIToolStore::resetShared();
        SecretStore::setShared(nullptr);
        m_secrets.reset();
        Preferences::resetShared();
        m_demo.reset();
        m_home.reset();
    }

    // Notes in every status, in and out of folders, one with its audio, a conversation and a summary.
    void seed(NotesViewModel &notes)
    {
        const QDateTime now = Clock::shared().now();
        LegacyFolder work{QUuid::createUuid(), QStringLiteral("Work"), QStringLiteral("briefcase"), QStringLiteral("blue"), now};
        LegacyFolder ideas{QUuid::createUuid(), QStringLiteral("Idées"), QStringLiteral("lightbulb"), QStringLiteral("orange"), now};
        notes.createFolder(work);
        notes.createFolder(ideas);

        LegacyNote done;
        done.id = QUuid::createUuid();
        done.title = QStringLiteral("Stand-up");
        done.transcript = QStringLiteral("We agreed to ship on Friday. Sam writes the release notes.");
        done.summary = QStringLiteral("## Summary\n- Ship on **Friday**.\n- Sam writes the notes.");
        done.segments = QList<TranscriptSegment>{TranscriptSegment(0, 1.5, QStringLiteral("We agreed to ship on Friday."), QStringLiteral("A")),
                                                 TranscriptSegment(1.5, 3, QStringLiteral("Sam writes the release notes."), QStringLiteral("B"))};
        done.duration = 3;
        done.folderID = work.id;
        done.createdAt = done.updatedAt = now.addSecs(-600);
        const QString audio = Paths::recordingsDir() + QStringLiteral("/stand-up.m4a");
        if (QFile::copy(m_audio, audio))
            done.audioFilePath = audio;
        notes.addNote(done);
        notes.saveChatMessages(done.id, ChatHistory::encode({ChatBubble{QUuid::createUuid(), QStringLiteral("user"), QStringLiteral("When do we ship?"), {}},
                                                             ChatBubble{QUuid::createUuid(), QStringLiteral("assistant"), QStringLiteral("On **Friday**."), {}}}));

        LegacyNote translated = done;
        translated.id = QUuid::createUuid();
        translated.title = QStringLiteral("Réunion d’équipe");
        translated.audioFilePath.reset();
        translated.folderID = ideas.id;
        translated.translation = QStringLiteral("Nous livrons vendredi.");
        translated.translationLanguage = QStringLiteral("fr");
        translated.createdAt = translated.updatedAt = now.addDays(-1);
        notes.addNote(translated);

        LegacyNote processing;
        processing.id = QUuid::createUuid();
        processing.title = QStringLiteral("Still transcribing");
        processing.transcriptionStatus = QStringLiteral("processing");
        processing.transcriptionStartedAt = now.addSecs(-20);
        processing.createdAt = processing.updatedAt = now.addSecs(-30);
        notes.addNote(processing);

        LegacyNote failed;
        failed.id = QUuid::createUuid();
        failed.title = QStringLiteral("Lost connection");
        failed.transcriptionStatus = QStringLiteral("failed");
        failed.lastTranscriptionError = QStringLiteral("The connection dropped.");
        failed.createdAt = failed.updatedAt = now.addDays(-9);
        notes.addNote(failed);

        LegacyNote untitled;
        untitled.id = QUuid::createUuid();
        untitled.transcript = QStringLiteral("A quick thought without a title.");
        untitled.createdAt = untitled.updatedAt = now.addDays(-40);
        notes.addNote(untitled);
    }

    // What takes the clicks now: a menu, an alert, the topmost cover or sheet, or the window.
    QWidget *layer() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        if (PresentedOverlay *overlay = PresentedOverlay::topmostIn(m_window.get()))
            return overlay;
        return m_window->centralWidget();
    }

    QList<Control> controls() const
    {
        QList<Control> found;
        QWidget *top = layer();
        if (!top)
            return found;
        if (auto *menu = qobject_cast<QMenu *>(top)) {
            for (QAction *action : menu->actions()) {
                if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                    found.append({menuName(menu) + QStringLiteral("/action:") + labelOfAction(action), menu,
                                  menu->actionGeometry(action).center(), {}});
            }
            return found;
        }
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
                addRows(view, top, found);
                continue;
            }
            const QPoint middle = widget->rect().center();
            if (!looksClickable(widget) || !withinReach(widget, middle, top))
                continue;
            // Parts of a row widget that takes the click itself are not controls of their own.
            Control control{pathOf(widget, top) + QLatin1Char('[') + labelOf(widget) + QLatin1Char(']'), widget, middle, {}};
            if (!reachableAt(widget, middle)) {
                control.reveal = [widget = QPointer<QWidget>(widget), top = QPointer<QWidget>(top)] {
                    if (widget && top)
                        scrollIntoView(widget, widget->rect(), top);
                };
            }
            found.append(control);
        }
        // The same place and label twice: told apart by order.
        QHash<QString, int> seen;
        for (Control &control : found) {
            const int n = seen[control.key]++;
            if (n > 0)
                control.key += QStringLiteral("#%1").arg(n);
        }
        return found;
    }

    // A menu by where it hangs: the same entry in two menus is two controls.
    static QString menuName(const QMenu *menu)
    {
        QString name = QStringLiteral("QMenu:") + menu->title();
        if (const QWidget *parent = menu->parentWidget())
            name += QLatin1Char(':') + pathOf(parent, parent->window());
        return name;
    }

    static QString labelOfAction(const QAction *action)
    {
        return withoutNumbers(action->text().remove(QLatin1Char('&')));
    }

    static void addRows(QAbstractItemView *view, QWidget *top, QList<Control> &found)
    {
        QAbstractItemModel *model = view->model();
        if (!model || !view->isVisible() || !view->isEnabled())
            return;
        QWidget *viewport = view->viewport();
        // Rows out of view are scrolled to, when the list itself can be reached.
        const bool listWithinReach = withinReach(viewport, viewport->rect().center(), top, true);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (!(model->flags(index) & Qt::ItemIsEnabled))
                continue;
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty())
                continue;
            std::function<void()> reveal;
            if (!reachableAt(viewport, rect.center())) {
                if (!listWithinReach)
                    continue;
                reveal = [view = QPointer<QAbstractItemView>(view), top = QPointer<QWidget>(top), index = QPersistentModelIndex(index)] {
                    if (!view || !top || !index.isValid())
                        return;
                    view->scrollTo(index);
                    scrollIntoView(view->viewport(), view->visualRect(index), top);
                };
            }
            QString label = index.data(Qt::AccessibleTextRole).toString();
            if (label.isEmpty())
                label = index.data(Qt::DisplayRole).toString();
            if (label.isEmpty())
                label = QString::number(row);
            // A row named by its time (an untitled note) keeps its key as the minutes pass.
            found.append({pathOf(view, top) + QStringLiteral("/row[") + withoutNumbers(label) + QLatin1Char(']'), viewport,
                          rect.center(), reveal});
        }
    }

    // One road walked in a fresh world, step by step, by the watchdog: each step from whatever layer
    // takes the clicks then, even a menu or an alert waiting in its own event loop, as soon as the
    // world shows what it showed when the road was found, or else once it has settled. After the
    // last step it looks at the world, then closes every menu and alert, so a click that waits for
    // an answer returns.
    struct Walk
    {
        QStringList road;
        QList<QStringList> views; // the controls shown before each step when the road was found
        qsizetype step = 0;       // steps clicked
        QString lost;             // a step that was not there
        QString outOfReach;       // a step that scrolling did not bring into view
        bool observed = false;
        bool timedOut = false;
        QStringList warnings;
        QString closedAgain; // a screen the last click opened that closed again by itself
        QString blank;       // a screen the last click opened that shows nothing
        bool emptyMenu = false; // the last click opened a menu without an entry
        QString onlyWayOut;     // a sheet or cover shown after the last click whose only controls leave it
        QList<Control> next;
        QStringList shown; // the controls at the watchdog's last look
        QElapsedTimer sinceChange;
        QElapsedTimer sinceClick; // or since the world opened
        qint64 clickedAtMs = 0;   // on the program's clock
        QDeadlineTimer deadline;
    };

    static QStringList keysOf(const QList<Control> &controls)
    {
        QStringList keys;
        for (const Control &control : controls)
            keys << control.key;
        return keys;
    }

    // Whatever waits for an answer goes: menus, alerts, dialogs.
    static bool closeWaiting()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            return true;
        }
        return false;
    }

    void tick()
    {
        // A file dialog is never walked; opening it is the click's effect.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        }
        if (!m_walk)
            return;
        Walk &walk = *m_walk;
        if (walk.observed || !walk.lost.isEmpty() || !walk.outOfReach.isEmpty() || walk.timedOut) {
            closeWaiting();
            return;
        }
        if (walk.deadline.hasExpired()) {
            walk.timedOut = true;
            closeWaiting();
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What is looked at is laid out, as it is before it is painted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<Control> present = controls();
        // A reply still on its way changes the screen when it comes (an alert, say): until it has
        // come and been shown, nothing has settled.
        if (const QStringList shown = keysOf(present); shown != walk.shown || requestsInFlight() > 0) {
            walk.shown = shown;
            walk.sinceChange.start();
        }
        const bool asFound = walk.step < walk.views.size() && walk.shown == walk.views[walk.step];
        const bool settled = walk.sinceChange.hasExpired(quietTime.count())
            && (!m_clock.actsWithin(timerHorizon) || walk.sinceClick.hasExpired(timerLimit.count()));
        if (!asFound && !settled)
            return;
        if (walk.step == walk.road.size()) {
            walk.warnings = painterWarnings();
            walk.closedAgain = m_overlays.closedAgain();
            walk.blank = m_overlays.blank();
            walk.emptyMenu = present.isEmpty() && qobject_cast<QMenu *>(layer());
            if (auto *overlay = qobject_cast<PresentedOverlay *>(layer());
                overlay && !present.isEmpty() && std::all_of(present.begin(), present.end(), [](const Control &c) { return c.target && isWayOut(c.target); })) {
                QWidget *shown = overlay->content() ? overlay->content() : overlay;
                walk.onlyWayOut = QString::fromLatin1(shown->metaObject()->className());
            }
            m_overlays.disarm();
            walk.next = present;
            walk.observed = true;
            closeWaiting();
            return;
        }
        const QString &key = walk.road[walk.step];
        const auto named = [&key](const Control &c) { return c.key == key; };
        const auto it = std::find_if(present.begin(), present.end(), named);
        if (it == present.end() || !it->target) {
            // Missing only once the click has had its whole effect, however long a busy machine
            // takes for it: nothing the click set to happen later is still to come (the next sheet
            // once the last has gone), and no sheet or screen is still fading in.
            if (m_clock.actsAfter(walk.clickedAtMs) || isFadingIn(m_window.get()))
                return;
            walk.lost = key;
            return;
        }
        Control control = *it;
        if (control.reveal) {
            control.reveal();
            // Scrolled to, it is clicked where it shows now.
            const QList<Control> scrolled = controls();
            const auto there = std::find_if(scrolled.begin(), scrolled.end(), named);
            if (there == scrolled.end() || !there->target || there->reveal) {
                walk.outOfReach = key;
                return;
            }
            control = *there;
        }
        if (++walk.step == walk.road.size()) {
            painterWarnings().clear();
            m_overlays.arm();
        }
        std::fprintf(stderr, "walker: click %s\n", qPrintable(key));
        // The quiet time counts from the click, whether the click changes what shows or not.
        walk.shown.clear();
        walk.sinceClick.start();
        walk.clickedAtMs = m_clock.monotonicMs();
        // Clicked from the event loop, not from here: a click that opens a menu or an alert waits
        // in its loop, where the watchdog goes on ticking.
        QTimer::singleShot(0, control.target.data(), [target = control.target, at = control.at] {
            if (!target)
                return;
            // Pressed and released apart: a press that opens a menu returns only when it closes,
            // and what was chosen in it may have taken the button away.
            QTest::mouseMove(target, at);
            if (target)
                QTest::mousePress(target, Qt::LeftButton, {}, at);
            if (target)
                QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        });
    }

    // Walks the road in a fresh world and waits for the watchdog to look at the end of it.
    Walk walk(const QStringList &road, const QList<QStringList> &views = {})
    {
        openWorld();
        m_walk = std::make_unique<Walk>();
        m_walk->road = road;
        m_walk->views = views;
        m_walk->sinceChange.start();
        m_walk->sinceClick.start();
        m_walk->clickedAtMs = m_clock.monotonicMs();
        m_walk->deadline.setRemainingTime(clickLimit * std::max<qsizetype>(1, road.size()));
        test::waitUntil([this] { return m_walk->observed || !m_walk->lost.isEmpty() || !m_walk->outOfReach.isEmpty() || m_walk->timedOut; },
                        clickLimit * (road.size() + 1));
        // A click still waiting for an answer returns here: the watchdog closes what it waits on.
        test::waitUntil([] { return !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); },
                        std::chrono::milliseconds(2000));
        Walk done = std::move(*m_walk);
        m_walk.reset();
        return done;
    }

    std::unique_ptr<test::DemoBackend> m_demo;
    OverlayWatch m_overlays;
    WatchedClock m_clock;
    QTemporaryDir m_shared;
    QString m_audio;
    QByteArray m_realHome = qgetenv("HOME");
    LinkRecorder m_links;
    QTimer m_watchdog;
    std::unique_ptr<Walk> m_walk;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<InMemorySecretStore> m_secrets;
    std::unique_ptr<AppStartup> m_startup;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(WalkerTest, EveryControlOfEveryScreenClicksWithoutCrashOrPainterWarning)
{
    const Shard shard = Shard::fromEnvironment();
    ASSERT_TRUE(shard.index >= 0 && shard.index < shard.count) << "OMBRIN_WALKER_SHARD is k/n with 0 <= k < n";
    struct State
    {
        QStringList road;
        QList<QStringList> views; // what showed before each step of the road, and at its end
        QStringList controls;     // the controls first seen in this state, clicked from it
    };
    std::deque<State> states;
    std::set<QString> known;
    QStringList failures;
    int roads = 0;
    int clicks = 0;
    ShardRecord record;
    // A program that ends before its record is written leaves none, not an old one.
    const QString recordPath = ShardRecord::folder().isEmpty()
        ? QString()
        : ShardRecord::folder() + QLatin1Char('/') + ShardRecord::fileName(shard.index, shard.count);
    if (!recordPath.isEmpty())
        QFile::remove(recordPath);
    QElapsedTimer elapsed;
    elapsed.start();

    const auto fail = [&](const QString &failure) {
        std::fprintf(stderr, "walker: FAILED %s\n", qPrintable(failure));
        failures << failure;
    };
    const auto fresh = [&](const QStringList &road, QList<QStringList> views, const QList<Control> &present) {
        // A language chosen shows the same screens with other words: they are not walked again.
        if (!road.isEmpty() && road.last().contains(QLatin1String("/appLanguage/")))
            return;
        views << keysOf(present);
        State next{road, views, {}};
        for (const Control &control : present) {
            if (known.insert(control.key).second)
                next.controls << control.key;
        }
        if (!next.controls.isEmpty())
            states.push_back(next);
    };
    {
        const Walk start = walk({});
        ASSERT_TRUE(start.observed);
        ASSERT_FALSE(start.next.isEmpty());
        fresh({}, {}, start.next);
    }
    const auto walkRoad = [&](const QStringList &road, const QList<QStringList> &views) {
        const QString name = road.join(QStringLiteral(" → "));
        if (const QString dealt = Shard::dealtRoad(road); !dealt.isEmpty())
            ++record.weights[dealt];
        ++roads;
        clicks += road.size();
        const Walk done = walk(road, views);
        if (done.timedOut) {
            fail(QStringLiteral("took longer than %1 s: %2").arg(clickLimit.count() / 1000).arg(name));
            return;
        }
        if (!done.lost.isEmpty()) {
            fail(QStringLiteral("not there on a second visit: %1 (at %2)").arg(name, done.lost));
            return;
        }
        if (!done.outOfReach.isEmpty()) {
            fail(QStringLiteral("not brought into reach by scrolling: %1 (at %2)").arg(name, done.outOfReach));
            return;
        }
        if (!done.warnings.isEmpty())
            fail(QStringLiteral("painter warning after %1: %2").arg(name, done.warnings.first()));
        if (!done.closedAgain.isEmpty())
            fail(QStringLiteral("%1 opened and closed again by itself: %2").arg(done.closedAgain, name));
        if (!done.blank.isEmpty())
            fail(QStringLiteral("%1 opened with nothing on it: %2").arg(done.blank, name));
        if (done.emptyMenu)
            fail(QStringLiteral("a menu opened without an entry: %1").arg(name));
        if (!done.onlyWayOut.isEmpty())
            fail(QStringLiteral("%1 offers nothing but its way out: %2").arg(done.onlyWayOut, name));
        if (road.size() < maxDepth)
            fresh(road, views, done.next);
    };
    // Every program walks the roads they all share first, alike: the roads beyond them are dealt out only
    // once all of those are walked, so what each program deals never hangs on the roads it took.
    std::vector<std::pair<QStringList, QList<QStringList>>> toDeal;
    while (!states.empty() || !toDeal.empty()) {
        if (states.empty()) {
            for (const auto &[road, views] : toDeal) {
                const QString name = road.join(QStringLiteral(" → "));
                record.dealt << name;
                if (!shard.takes(name))
                    continue;
                record.walked << name;
                walkRoad(road, views);
            }
            toDeal.clear();
            continue;
        }
        const State state = states.front();
        states.pop_front();
        for (const QString &key : state.controls) {
            const QStringList road = state.road + QStringList{key};
            if (Shard::shared(state.road) && !Shard::shared(road))
                toDeal.emplace_back(road, state.views);
            else
                walkRoad(road, state.views);
        }
    }
    closeWorld();
    std::fprintf(stderr, "walker: share %d of %d: %d roads, %d clicks, %zu controls, %lld s\n", shard.index, shard.count,
                 roads, clicks, known.size(), elapsed.elapsed() / 1000);
    if (!recordPath.isEmpty()) {
        EXPECT_TRUE(record.write(recordPath)) << qPrintable(recordPath);
    }
    EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures.join(QLatin1Char('\n')));
}

// A walker on a busy machine: the program keeps to none of its timings, the walker's own looks
// come as late, and a control is called missing only once the click before it has had its whole
// effect. Stretching every interval of the program tenfold makes that moment come late for sure.
class WalkerSettling : public WalkerTest
{
};

// The add sheet hands over to the podcast sheet once it has gone (3.5 s, stretched): its Cancel is
// waited for, not called missing while the window shows nothing new for a while.
TEST_F(WalkerSettling, ASheetHandedOnLateIsWaitedFor)
{
    m_clock.setStretch(10);
    const QStringList road{QStringLiteral("QWidget/mainLayout/sidebar/importCard[Import]"),
                           QStringLiteral("ombrin::Sheet:ombrin::AddToOmbrinSheet/addSheet/Import podcast[Import podcast]"),
                           QStringLiteral("ombrin::Sheet:ombrin::LinkImportSheet/podcastImportSheet/cancel[Cancel]")};
    const Walk done = walk(road);
    EXPECT_EQ(done.lost.toStdString(), "");
    EXPECT_FALSE(done.timedOut);
    ASSERT_TRUE(done.observed);
    EXPECT_TRUE(done.closedAgain.isEmpty()) << qPrintable(done.closedAgain);
    // Cancel closed the podcast sheet: the window's own controls show again.
    EXPECT_TRUE(std::any_of(done.next.begin(), done.next.end(), [](const Control &c) { return c.key == QLatin1String("QWidget/mainLayout/sidebar/importCard[Import]"); }));
}

// Each program deals the roads from its own walk of the first clicks: a control that one of them
// saw late, or a dealing that leaves a road to nobody, would let a road go unwalked while every
// program passes. And the walk is the same whatever the machine's load: a road that only some of
// them found shows a screen looked at before it had settled. No road is dealt whole that carries
// more than a quarter of a share of the walk: one that does makes its program's share the longest
// by far (a wide list it leads to is dealt one click deeper, see Shard::opensAWideList). Run after
// all of them (OMBRIN_WALKER_SHARDS of them) have written their records.
TEST(WalkerShards, TogetherWalkedEveryRoadAnyOfThemDealt)
{
    const QString folder = ShardRecord::folder();
    const int count = qEnvironmentVariableIntValue("OMBRIN_WALKER_SHARDS");
    // CTest's walker_complete always names them; a walk run by hand keeps no records.
    if (folder.isEmpty())
        GTEST_SKIP() << "OMBRIN_WALKER_RECORDS names no folder of the walk's records";
    ASSERT_GT(count, 0) << "OMBRIN_WALKER_SHARDS is the number of programs of the walk";
    std::map<QString, std::set<int>> dealtBy;
    std::set<QString> walked;
    std::map<QString, int> weights;
    std::vector<int> shares;
    for (int index = 0; index < count; ++index) {
        const std::optional<ShardRecord> record = ShardRecord::read(folder + QLatin1Char('/') + ShardRecord::fileName(index, count));
        ASSERT_TRUE(record.has_value()) << "walker " << index << " of " << count << " left no record: it did not finish";
        ASSERT_FALSE(record->dealt.isEmpty()) << "walker " << index << " dealt no road";
        for (const QString &road : record->dealt)
            dealtBy[road].insert(index);
        walked.insert(record->walked.begin(), record->walked.end());
        weights.insert(record->weights.begin(), record->weights.end());
        shares.push_back(std::accumulate(record->weights.begin(), record->weights.end(), 0, [](int sum, const auto &road) { return sum + road.second; }));
    }
    std::fprintf(stderr, "walker: roads walked past those dealt, by share:");
    for (const int share : shares)
        std::fprintf(stderr, " %d", share);
    std::fprintf(stderr, "\n");
    const int share = std::accumulate(shares.begin(), shares.end(), 0) / count;
    QStringList heavy;
    for (const auto &[road, weight] : weights) {
        if (weight > share / 4)
            heavy << QStringLiteral("%1 (%2 roads)").arg(road).arg(weight);
    }
    EXPECT_TRUE(heavy.isEmpty()) << "roads dealt whole that carry more than a quarter of a share (" << share << " roads):\n"
                                 << qPrintable(heavy.join(QLatin1Char('\n')));
    QStringList unwalked;
    QStringList foundBySome;
    for (const auto &[road, by] : dealtBy) {
        QStringList finders;
        for (int index : by)
            finders << QString::number(index);
        const QString named = road + QStringLiteral(" (dealt by walker ") + finders.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (int(by.size()) != count)
            foundBySome << named;
        if (!walked.count(road))
            unwalked << named;
    }
    EXPECT_TRUE(unwalked.isEmpty()) << "roads no walker took:\n" << qPrintable(unwalked.join(QLatin1Char('\n')));
    EXPECT_TRUE(foundBySome.isEmpty()) << "roads only some walkers found, of " << count << ":\n"
                                       << qPrintable(foundBySome.join(QLatin1Char('\n')));
}

} // namespace
} // namespace ombrin

#include "walker_test.moc"
