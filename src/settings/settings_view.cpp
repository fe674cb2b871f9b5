/*
 * Builds the settings list and keeps it in a stack with at most one pushed page. Signals from
 * preferences, sync, notes, themes, languages and SettingsActions lead to scheduleRebuild, which
 * queues a single rebuild; that deletes the whole list and makes it again from the stored values.
 * Row clicks push a page, present a sheet, cover or alert, or end in a call to SettingsActions. A
 * rebuild destroys the rows, the account card and the version label, so pointers to them hold only
 * until the next one, and code started by a click must let that click finish first.
 */
#include "settings/settings_view.h"

#include "account/auth_gate_view.h"
#include "meetings/meeting_languages.h"
#include "meetings/meeting_languages_sheet.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "settings/app_language_view.h"
#include "settings/feedback_view.h"
#include "settings/help_center_view.h"
#include "settings/recording_settings_view.h"
#include "settings/settings_actions.h"
#include "settings/settings_kit.h"
#include "settings/settings_values.h"
#include "settings/summary_language_view.h"
#include "settings/theme_picker_view.h"
#include "settings/transcription_language_view.h"
#include "store/notes_list_model.h"
#include "store/notes_view_model.h"
#include "store/sync_service.h"
#include "ui/app_accent.h"
#include "ui/app_settings.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/step_icon.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/theme_manager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ombrin {

using namespace settingskit;

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

// The account card: avatar with the initial, the name (or "Welcome") over the e-mail (or the
// sign-in hint), on a faint accent panel.
class AccountCard : public QAbstractButton
{
public:
    // Reads the stored name and e-mail once, here. The card has no way to refresh them: a change
    // of account reaches it when the list is rebuilt with a new card.
    explicit AccountCard(QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("accountCard"));
        setCursor(Qt::PointingHandCursor);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 14, 14, 14);
        layout->setSpacing(14);
        // The avatar painted there; a box layout adds no spacing next to a spacer, so it counts here.
        layout->addSpacing(52 + 14);
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        // A missing name gives "Welcome" as the title and an empty string to avatarInitial, which
        // has its own fallback letter.
        const std::optional<QString> first = Preferences::standard().string(key(settings::firstNameKey));
        const std::optional<QString> email = settings::accountEmail();
        m_initial = settings::avatarInitial(first.value_or(QString()));
        QLabel *name = plainLabel(first.value_or(localized("Welcome")), AppFonts::jakarta(17, FontWeight::Bold),
                                  SystemColors::label(), this);
        name->setObjectName(QStringLiteral("cardName"));
        auto *detail = new ElidedLabel(email.value_or(localized("Click to sign in or create account")),
                                             AppFonts::jakarta(12), SystemColors::secondaryLabel(), this);
        detail->setObjectName(QStringLiteral("cardDetail"));
        column->addWidget(name);
        column->addWidget(detail);
        layout->addLayout(column, 1);
        layout->addSpacing(8);
        // The fixed vertical policy holds the card at the 80 of sizeHint: the 52 avatar plus the
        // 14 margins above and below.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QString initial() const { return m_initial; }
    QSize sizeHint() const override { return {320, 80}; }

protected:
    // QAbstractButton draws nothing itself, so the panel and avatar are painted here, while the
    // two labels are child widgets that draw on top. The accent is looked up at each paint, so
    // update() is enough to show a new one.
    void paintEvent(QPaintEvent *) override
    {
        const QColor accent = AppAccent::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side puts the 1-wide outline on pixel centres; on the bare rect
        // it would be partly cut off at the edges.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath panel;
        panel.addRoundedRect(box, 18, 18);
        painter.fillPath(panel, SystemColors::withOpacity(accent, isDown() ? 0.12 : 0.07));
        painter.setPen(QPen(SystemColors::withOpacity(accent, 0.14), 1));
        painter.drawPath(panel);
        // The left edge and the size must match the spacing reserved in the constructor. At height
        // 80 the top is (80 - 52) / 2 = 14, the same as the margin.
        const QRectF avatar(14, (height() - 52) / 2.0, 52, 52);
        QLinearGradient gradient(avatar.topLeft(), avatar.bottomRight());
        gradient.setColorAt(0, SystemColors::withOpacity(accent, 0.8));
        gradient.setColorAt(1, accent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(avatar);
        painter.setPen(Qt::white);
        painter.setFont(AppFonts::jakarta(20, FontWeight::Bold));
        painter.drawText(avatar, Qt::AlignCenter, m_initial);
    }

private:
    QString m_initial;
};

// The bar of a pushed page: a back button to the list and the page's title in the middle.
QWidget *navigationBar(const QString &title, const QColor &accent, QWidget *parent, const std::function<void()> &back)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("pageBar"));
    bar->setFixedHeight(48);
    bar->setAutoFillBackground(true);
    // The bar fills itself with the page background through its palette, which has an effect only
    // together with autoFillBackground above.
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, groupedBackground());
    bar->setPalette(palette);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 0, 8, 0);
    auto *button = new QPushButton(localized("Settings"), bar);
    button->setObjectName(QStringLiteral("backButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(AppFonts::system(17));
    button->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("chevron.left"), 17, FontWeight::Semibold, accent)));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; padding: 4px; }")
                              .arg(accent.name()));
    // The handler keeps its own copy of the callback, and the bar as context ends the connection
    // when the page is deleted.
    QObject::connect(button, &QPushButton::clicked, bar, [back] { back(); });
    QLabel *heading = plainLabel(title, AppFonts::system(17, FontWeight::Semibold), SystemColors::label(), bar);
    heading->setObjectName(QStringLiteral("pageTitle"));
    heading->setAlignment(Qt::AlignCenter);
    // The button and the empty widget at the other end have the same stretch of 1 and the title
    // has 0, so the title stays near the middle instead of being centred in the space right of the
    // button.
    layout->addWidget(button, 1, Qt::AlignLeft);
    layout->addWidget(heading, 0, Qt::AlignCenter);
    auto *balance = new QWidget(bar);
    balance->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(balance, 1);
    return bar;
}

} // namespace

// The list is built before the signals are connected, so the first drawing is direct and later
// ones go through scheduleRebuild. The root page has no parent at first; adding it to the stack
// gives it one.
SettingsView::SettingsView(NotesViewModel &notes, ThemeManager &themes, LanguageManager &languages, QWidget *parent)
    : Screen(parent), m_notes(notes), m_themes(themes), m_languages(languages), m_actions(new SettingsActions(notes, this)),
      m_stack(new QStackedWidget(this)), m_root(new QWidget)
{
    setObjectName(QStringLiteral("settingsView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_root->setObjectName(QStringLiteral("settingsRoot"));
    auto *rootLayout = new QVBoxLayout(m_root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    m_stack->addWidget(m_root);
    buildList();

    // Redraw when anything the rows show changes.
    connect(&Preferences::standard(), &Preferences::changed, this, [this](const QString &changed) {
        // Only keys whose values appear in the list are named. A new row that shows another
        // preference needs its key here, or the row keeps its old text until something else causes
        // a rebuild.
        static const QStringList shown{key(settings::accountEmailKey), key(settings::firstNameKey), QStringLiteral("sync_enabled"),
                                       key(settings::recordingQualityKey), key(settings::preferredLanguageKey),
                                       key(settings::summaryLanguageKey), key(MeetingLanguagesChoice::preferenceKey)};
        if (shown.contains(changed))
            scheduleRebuild();
    });
    // These senders are not owned by the screen. With this object as the receiver, Qt drops the
    // connections when the screen is destroyed.
    SyncService &sync = SyncService::shared();
    connect(&sync, &SyncService::changed, this, &SettingsView::scheduleRebuild);
    connect(&sync, &SyncService::isSyncingChanged, this, &SettingsView::scheduleRebuild);
    connect(&sync, &SyncService::lastSyncedAtChanged, this, &SettingsView::scheduleRebuild);
    connect(&m_notes, &NotesViewModel::notesChanged, this, &SettingsView::scheduleRebuild);
    connect(&m_themes, &ThemeManager::changed, this, &SettingsView::scheduleRebuild);
    connect(&m_languages, &LanguageManager::changed, this, &SettingsView::scheduleRebuild);
    connect(m_actions, &SettingsActions::accountChanged, this, &SettingsView::scheduleRebuild);
    // Deletion has its own handler because it may have to raise an alert as well as redraw the
    // row.
    connect(m_actions, &SettingsActions::deleteStateChanged, this, &SettingsView::deleteStateChanged);
}

SettingsView::~SettingsView()
{
    // A sheet or cover of this screen goes with it.
    if (m_presented)
        delete m_presented.data();
}

QString SettingsView::shareText() { return AppSettings::websiteURL(); }

QColor SettingsView::accent() const { return m_themes.accent(); }

PresentedOverlay *SettingsView::presented() const
{
    // An overlay that was dismissed but not yet destroyed counts as none, and the QPointer is null
    // once it has been destroyed.
    return m_presented && !m_presented->isDismissed() ? m_presented.data() : nullptr;
}

ListRow *SettingsView::row(const QString &name) const
{
    // Finds the row by the object name given in buildList or addSyncBlock. Look it up again after
    // a rebuild, since the old row is deleted then.
    return m_list ? m_list->findChild<ListRow *>(name) : nullptr;
}

// Joins changes that come close together into one redraw: if three signals arrive before the event
// loop runs the queued call, the first queues it and the other two return at once.
void SettingsView::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // After the event that caused it: the row that was clicked may be one that goes.
    QMetaObject::invokeMethod(this, &SettingsView::rebuild, Qt::QueuedConnection);
}

void SettingsView::rebuild()
{
    // Cleared before building, so a change reported while the list is being built queues another
    // pass instead of being lost.
    m_rebuildPending = false;
    // The position has to be read before buildList, which deletes the scroll bar along with the
    // list.
    const int scrolled = m_list ? m_list->verticalScrollBar()->value() : 0;
    buildList();
    m_list->verticalScrollBar()->setValue(scrolled);
}

// Replaces the complete list and sets m_list, m_card and m_version to the new widgets. The old
// list is deleted at once rather than later, so this must not run inside a signal of one of its
// own rows; scheduleRebuild exists for that case.
void SettingsView::buildList()
{
    if (m_list)
        delete m_list;
    m_list = new GroupedList(m_root);
    m_list->setObjectName(QStringLiteral("settingsList"));
    m_root->layout()->addWidget(m_list);
    QVBoxLayout *page = m_list->pageLayout();

    QLabel *title = plainLabel(localized("Settings"), AppFonts::jakarta(30, FontWeight::Bold), SystemColors::label(), m_list->widget());
    title->setObjectName(QStringLiteral("largeTitle"));
    // Index 0 puts the large title above whatever the page layout already holds.
    page->insertWidget(0, title);

    auto *card = new AccountCard(m_list->widget());
    m_card = card;
    connect(card, &QAbstractButton::clicked, this, &SettingsView::cardTapped);
    m_list->addWidget(card);

    // The names set here are the ones row() searches for, so changing one breaks the lookup by
    // that name.
    auto named = [](ListRow *row, const char *name) {
        row->setObjectName(QString::fromLatin1(name));
        return row;
    };
    auto disclosure = [](ListRow *row) {
        row->rowLayout()->addWidget(ListRow::trailingSymbol(QStringLiteral("chevron.right"), 12, row));
        return row;
    };

    ListSection *share = m_list->addSection();
    ListRow *shareRow = named(ListRow::standard(QStringLiteral("gift"), localized("Share Ombrin")), "shareRow");
    shareRow->rowLayout()->addWidget(ListRow::trailingSymbol(QStringLiteral("arrow.up.right"), 11, shareRow));
    connect(shareRow, &QAbstractButton::clicked, this, &SettingsView::shareApp);
    share->addRow(shareRow);
    ListRow *rateRow = disclosure(named(ListRow::standard(QStringLiteral("star"), localized("Rate Ombrin")), "rateRow"));
    connect(rateRow, &QAbstractButton::clicked, this, &SettingsView::rate);
    share->addRow(rateRow);

    // Makes a row that opens a page. The helper captures by reference and is used only during
    // buildList, but the click handler outlives it and therefore copies the target.
    auto pageRow = [&](const char *name, const QString &symbol, const QString &title, const QString &value, Page target) {
        ListRow *row = disclosure(named(ListRow::standard(symbol, title, value), name));
        connect(row, &QAbstractButton::clicked, this, [this, target] { openPage(target); });
        return row;
    };
    ListSection *preferences = m_list->addSection(localized("Preferences"));
    // No chosen app language means that the system's is followed, shown as "System".
    const std::optional<AppLanguage> appLanguage = m_languages.currentLanguage();
    preferences->addRow(pageRow("themeRow", QStringLiteral("paintbrush"), localized("Theme"),
                                AppTheme::theme(m_themes.selectedThemeID()).name, Page::Theme));
    preferences->addRow(pageRow("appLanguageRow", QStringLiteral("textformat"), localized("App Language"),
                                appLanguage ? appLanguage->name : localized("System"), Page::AppLanguage));
    // The stored value is itself the text looked up for translation, so the preference stays the
    // same whatever language the app is shown in.
    preferences->addRow(pageRow("languageRow", QStringLiteral("globe"), localized("Language"),
                                localized(settings::preferredLanguage()), Page::Language));
    preferences->addRow(pageRow("summaryLanguageRow", QStringLiteral("sparkles"), localized("Summary language"),
                                settings::summaryLanguageValue(settings::summaryLanguageRaw()), Page::SummaryLanguage));
    // This row is not made by pageRow because it opens a sheet over the window instead of pushing
    // a page. With nothing stored, an empty code list goes to the subtitle.
    ListRow *meetings = disclosure(named(
        ListRow::standard(QStringLiteral("person.2.wave.2"), localized("Meeting languages"),
                          settings::meetingLanguagesSubtitle(
                              Preferences::standard().stringList(key(MeetingLanguagesChoice::preferenceKey)).value_or(QStringList()))),
        "meetingLanguagesRow"));
    connect(meetings, &QAbstractButton::clicked, this, &SettingsView::presentMeetingLanguages);
    preferences->addRow(meetings);

    ListSection *data = m_list->addSection(localized("Data"));
    // A guest has no sync rows. Signing in or out changes the stored e-mail, which is among the
    // watched keys, so the block comes and goes with a rebuild.
    if (settings::signedIn())
        addSyncBlock(data);
    data->addRow(pageRow("recordingRow", QStringLiteral("waveform"), localized("Recording"),
                         localized(settings::recordingQuality()), Page::Recording));
    // The count is taken from the notes model at this moment; notesChanged brings the next one.
    ListRow *storage = named(ListRow::standard(QStringLiteral("internaldrive"), localized("Storage"),
                                               settings::storageText(m_notes.listModel()->rowCount())),
                             "storageRow");
    // The row only informs and has no click handler.
    storage->setTappable(false);
    data->addRow(storage);

    ListSection *support = m_list->addSection(localized("Support"));
    ListRow *feedback = named(ListRow::standard(QStringLiteral("bubble.left.and.bubble.right"), localized("Share feedback")), "feedbackRow");
    connect(feedback, &QAbstractButton::clicked, this, [this] { presentForm(false); });
    support->addRow(feedback);
    ListRow *bug = named(ListRow::standard(QStringLiteral("exclamationmark.triangle"), localized("Report a bug")), "bugReportRow");
    connect(bug, &QAbstractButton::clicked, this, [this] { presentForm(true); });
    support->addRow(bug);
    support->addRow(pageRow("helpRow", QStringLiteral("book"), localized("Help Center"), QString(), Page::HelpCenter));

    ListSection *account = m_list->addSection(
        localized("Account"),
        localized("Permanently removes all your notes, transcripts, and usage history from this device and our servers. "
                  "This cannot be undone. Your Device ID for support requests is in Help Center."));
    // Put together by hand instead of with ListRow::standard, because both the symbol and the
    // title are red here.
    auto *remove = new ListRow;
    remove->setObjectName(QStringLiteral("deleteRow"));
    QLabel *trash = ListRow::rowSymbol(QStringLiteral("trash.fill"), remove, SystemColors::red());
    trash->setFixedWidth(28);
    trash->setAlignment(Qt::AlignCenter);
    remove->rowLayout()->addWidget(trash);
    QLabel *removeTitle = plainLabel(localized("Delete All My Data"), rowFont(), SystemColors::red(), remove);
    removeTitle->setObjectName(QStringLiteral("title"));
    remove->rowLayout()->addWidget(removeTitle);
    remove->rowLayout()->addStretch(1);
    // While a deletion runs, the row shows a spinner and is disabled, so a second confirmation
    // cannot be opened from it. The rebuild queued by deleteStateChanged brings the row back to
    // normal.
    if (m_actions->isDeleting()) {
        auto *spinner = new StepIcon(16, 0, remove);
        spinner->setObjectName(QStringLiteral("deleteSpinner"));
        spinner->setAccent(SystemColors::gray());
        spinner->setDisplay(StepDisplay::InProgress);
        remove->rowLayout()->addWidget(spinner);
        remove->setEnabled(false);
    }
    connect(remove, &QAbstractButton::clicked, this, &SettingsView::confirmDelete);
    account->addRow(remove);

    // This section has no rows: the version line is its footer text, taken from footerLabel for
    // styling and for versionLabel().
    ListSection *footer = m_list->addSection(QString(), settings::versionText(AppInfo::shortVersion(), AppInfo::buildNumber()));
    footer->setBare(true);
    m_version = footer->footerLabel();
    m_version->setObjectName(QStringLiteral("versionText"));
    m_version->setAlignment(Qt::AlignHCenter);
    Screen::setTextColor(m_version, tertiaryLabel());
}

// Adds the sync switch and, when sync is on, a status row below it. buildList calls this only when
// signed in.
void SettingsView::addSyncBlock(ListSection *section)
{
    auto *toggleRow = new SwitchRow(QStringLiteral("arrow.triangle.2.circlepath.icloud"), localized("Back up & sync notes"),
                                    localized("Transcripts and summaries only \u2014 audio stays on this device"));
    toggleRow->setObjectName(QStringLiteral("syncSwitchRow"));
    toggleRow->toggle()->setTint(accent());
    const bool enabled = SyncService::syncEnabled();
    // The state is set before the signal is connected. The other way round, each rebuild with sync
    // on would call setSyncEnabled as if the user had moved the switch.
    toggleRow->toggle()->setChecked(enabled);
    // A guarded pointer, copied into the handlers below, so a late call does nothing once the
    // actions object is gone.
    QPointer<SettingsActions> actions(m_actions);
    connect(toggleRow->toggle(), &QAbstractButton::toggled, this, [actions](bool on) {
        if (actions)
            actions->setSyncEnabled(on);
    });
    section->addRow(toggleRow);
    if (!enabled)
        return;
    auto *status = new ListRow;
    status->setObjectName(QStringLiteral("syncStatusRow"));
    // The row itself does nothing when clicked, so it gets the plain arrow; only the "Sync Now"
    // button inside shows the hand.
    status->setCursor(Qt::ArrowCursor);
    status->rowLayout()->addWidget(ListRow::rowSymbol(QStringLiteral("checkmark.icloud"), status));
    const QFont subheadline = AppFonts::system(TextStyle::Subheadline);
    SyncService &sync = SyncService::shared();
    // During a pass the row has a spinner and no button, so another pass cannot be requested from
    // here. isSyncingChanged triggers the rebuild that swaps the two forms.
    if (sync.isSyncing()) {
        QLabel *text = plainLabel(localized("Syncing\u2026"), subheadline, SystemColors::secondaryLabel(), status);
        text->setObjectName(QStringLiteral("syncStatus"));
        status->rowLayout()->addWidget(text);
        status->rowLayout()->addStretch(1);
        auto *spinner = new StepIcon(16, 0, status);
        spinner->setObjectName(QStringLiteral("syncSpinner"));
        spinner->setAccent(SystemColors::gray());
        spinner->setDisplay(StepDisplay::InProgress);
        status->rowLayout()->addWidget(spinner);
    } else {
        // The elapsed time is worked out against the clock at this drawing and does not advance by
        // itself; the next rebuild refreshes it.
        QLabel *text = plainLabel(settings::syncStatusText(sync.lastSyncedAt(), Clock::shared().now()), subheadline,
                                  SystemColors::secondaryLabel(), status);
        text->setObjectName(QStringLiteral("syncStatus"));
        status->rowLayout()->addWidget(text);
        status->rowLayout()->addStretch(1);
        auto *now = new QPushButton(localized("Sync Now"), status);
        now->setObjectName(QStringLiteral("syncNow"));
        now->setFlat(true);
        now->setCursor(Qt::PointingHandCursor);
        now->setFont(callout());
        now->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }").arg(accent().name()));
        connect(now, &QPushButton::clicked, this, [actions] {
            if (actions)
                actions->syncNow();
        });
        status->rowLayout()->addWidget(now);
    }
    section->addRow(status);
}

// Takes down the present page, if there is one, then shows the target. The stack therefore holds
// the list and at most one page, and going from Theme to Language does not leave Theme behind to
// return to. pageChanged is emitted last, when the stack already shows the new state.
void SettingsView::openPage(Page target)
{
    if (m_pushed) {
        // removeWidget only takes the page out of the stack, so it must be deleted as well.
        // deleteLater leaves it alive until control is back in the event loop, in case the call
        // came from a widget on that page.
        m_stack->removeWidget(m_pushed);
        m_pushed->deleteLater();
        m_pushed = nullptr;
    }
    m_page = target;
    // Returning early here ensures that the switch below is reached only with a real page and so
    // leaves content set.
    if (target == Page::None) {
        m_stack->setCurrentWidget(m_root);
        Q_EMIT pageChanged(m_page);
        return;
    }
    QWidget *content = nullptr;
    QString title;
    switch (target) {
    case Page::Theme:
        content = new ThemePickerView(m_themes);
        title = localized("Theme");
        break;
    case Page::AppLanguage:
        content = new AppLanguageView(m_themes, m_languages);
        title = localized("App Language");
        break;
    case Page::Language:
        content = new TranscriptionLanguageView;
        title = localized("Language");
        break;
    case Page::SummaryLanguage:
        content = new SummaryLanguageView;
        title = localized("Summary language");
        break;
    case Page::Recording:
        content = new RecordingSettingsView(m_themes);
        title = localized("Recording");
        break;
    case Page::HelpCenter:
        content = new HelpCenterView;
        title = localized("Help Center");
        break;
    // Already handled above; listed so that the switch names each value of the enum.
    case Page::None:
        break;
    }
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("pushedPage"));
    // In the stack before the page comes in: a page reads the window's accent from its ancestors
    // as it is placed.
    m_stack->addWidget(holder);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(navigationBar(title, accent(), holder, [this] {
        // The back button is on the page that goes: leave after its click.
        QMetaObject::invokeMethod(this, &SettingsView::popPage, Qt::QueuedConnection);
    }));
    // Parented only now that the holder is in the stack, which gives the page its full chain of
    // ancestors. The bar goes in first and the content second, an order currentPageWidget relies
    // on.
    content->setParent(holder);
    layout->addWidget(content, 1);
    m_pushed = holder;
    m_stack->setCurrentWidget(holder);
    Q_EMIT pageChanged(m_page);
}

// Returns to the list and redraws it immediately, so the rows show what was chosen on the page
// even if its key is not among the watched ones. The rebuild keeps the list's scroll position.
void SettingsView::popPage()
{
    openPage(Page::None);
    rebuild();
}

QWidget *SettingsView::currentPageWidget() const
{
    if (!m_pushed)
        return nullptr;
    // Item 0 is the navigation bar and item 1 the page's content, as openPage adds them.
    QLayoutItem *item = m_pushed->layout()->itemAt(1);
    return item ? item->widget() : nullptr;
}

// Repaints just the card, which looks up the accent as it paints. Widgets that were given the
// accent as a fixed colour, such as the sync switch, get the new one from the rebuild that follows
// ThemeManager::changed.
void SettingsView::applyAccent()
{
    if (m_card)
        m_card->update();
}

// The state is read at the click rather than remembered from when the card was built, so the
// choice fits the account as it is now.
void SettingsView::cardTapped()
{
    if (settings::signedIn())
        confirmSignOut();
    else
        presentSignIn();
}

// Signs out only after confirmation. The handler holds a guarded pointer to the actions, not the
// screen, and Cancel has an empty handler.
void SettingsView::confirmSignOut()
{
    QPointer<SettingsActions> actions(m_actions);
    presentAlert(this, localized("Sign out of Ombrin?"), localized("Your notes stay on this device. This device continues as a guest."),
                 {{localized("Sign Out"), AlertButton::Role::Destructive,
                   [actions] {
                       if (actions)
                           actions->signOut();
                   }},
                  {localized("Cancel"), AlertButton::Role::Cancel, {}}});
}

void SettingsView::presentSignIn()
{
    // The callback has to close the cover, but the cover is created only after the gate that holds
    // the callback. Both share this slot, which is empty at first and filled once presentCover
    // returns.
    auto guard = std::make_shared<QPointer<PresentedOverlay>>();
    QPointer<SettingsView> self(this);
    auto *gate = new AuthGateView([guard, self] {
        if (*guard)
            (*guard)->dismiss();
        // The screen may be gone by the time the gate reports back, so it is checked separately
        // from the cover.
        if (self)
            self->scheduleRebuild();
    });
    Cover *cover = presentCover(this, gate);
    AppAccent::set(cover, accent());
    *guard = cover;
    // Remembered so that presented() can return it and the destructor can delete it. Alerts are
    // not recorded this way.
    m_presented = cover;
}

// Nothing is deleted until the destructive button is pressed; progress and outcome then come back
// through deleteStateChanged.
void SettingsView::confirmDelete()
{
    QPointer<SettingsActions> actions(m_actions);
    presentAlert(this, localized("Delete all your data?"),
                 localized("This will permanently delete:\n\n\u2022 All your notes and transcripts on this device\n\u2022 Your "
                           "anonymous account and usage history on our servers\n\nThis cannot be undone."),
                 {{localized("Cancel"), AlertButton::Role::Cancel, {}},
                  {localized("Delete Everything"), AlertButton::Role::Destructive, [actions] {
                       if (actions)
                           actions->deleteEverything();
                   }}});
}

// Redraws the delete row, then shows the outcome, if any. The signal can come again while an
// outcome is still set, so a flag for each kind of alert prevents a second copy: the first signal
// with a result shows the alert, the next with the same result finds m_resultShown true and does
// nothing.
void SettingsView::deleteStateChanged()
{
    scheduleRebuild();
    QPointer<SettingsActions> actions(m_actions);
    // With no result present the flag is reset, so a later deletion can announce its own.
    if (!m_actions->deleted())
        m_resultShown = false;
    if (const auto how = m_actions->deleted(); how && !m_resultShown) {
        m_resultShown = true;
        // Guarded because the alert waits for the user, and the theme manager may be gone when OK
        // is pressed; wipePreferences then receives null.
        QPointer<ThemeManager> themes(&m_themes);
        QMessageBox *box = presentAlert(this, localized("Data Deleted"), localized(SettingsActions::deletedMessage(*how)),
                                        {{localized("OK"), AlertButton::Role::Default, [actions, themes] {
                                              if (actions)
                                                  actions->clearDeleted();
                                              // This screen may go with the wiped preferences: nothing after this.
                                              SettingsActions::wipePreferences(themes.data());
                                          }}});
        box->setObjectName(QStringLiteral("deletedAlert"));
    }
    // Unlike the result flag, this one is reset by the OK button, so later signals carrying an
    // error raise no further alert while this one is open.
    if (const auto error = m_actions->deleteError(); error && !m_failureShown) {
        m_failureShown = true;
        QPointer<SettingsView> self(this);
        QMessageBox *box = presentAlert(this, localized("Could Not Delete"), *error,
                                        {{localized("OK"), AlertButton::Role::Default, [actions, self] {
                                              // Reset before the error is cleared, and through a
                                              // guarded pointer because the flag belongs to the
                                              // screen, which may no longer exist.
                                              if (self)
                                                  self->m_failureShown = false;
                                              if (actions)
                                                  actions->clearDeleteError();
                                          }}});
        box->setObjectName(QStringLiteral("deleteFailedAlert"));
    }
}

void SettingsView::presentForm(bool bugReport)
{
    // The two forms are different classes, so one branch is cast to QWidget to give the
    // conditional expression a common pointer type.
    QWidget *form = bugReport ? static_cast<QWidget *>(new BugReportView) : new FeedbackView;
    SheetOptions options;
    options.height = SheetHeight::ofWindow(0.9);
    options.width = 520;
    Sheet *sheet = presentSheet(this, form, options);
    AppAccent::set(sheet, accent());
    // The latest overlay replaces the earlier one here, so presented() and the destructor deal
    // with the last one only.
    m_presented = sheet;
}

void SettingsView::presentMeetingLanguages()
{
    // The same late-filled slot as in presentSignIn: the chooser's handlers need the sheet, which
    // exists only after presentSheet has taken the chooser.
    auto guard = std::make_shared<QPointer<PresentedOverlay>>();
    auto *chooser = new MeetingLanguagesSheet(localized("Save"), [guard](const QStringList &) {
        // The chooser stored the codes already.
        if (*guard)
            (*guard)->dismiss();
    });
    chooser->setTint(accent());
    // Cancelling just closes the sheet. The chooser is the context, so the connection ends with
    // it.
    connect(chooser, &MeetingLanguagesSheet::cancelled, chooser, [guard] {
        if (*guard)
            (*guard)->dismiss();
    });
    SheetOptions options;
    options.height = SheetHeight::ofWindow(0.75);
    Sheet *sheet = presentSheet(this, chooser, options);
    AppAccent::set(sheet, accent());
    *guard = sheet;
    // No rebuild is requested here: the saved codes change a watched preference, and that redraws
    // the row's subtitle.
    m_presented = sheet;
}

// Shares by copying the address to the clipboard, with an alert because the copy itself gives no
// visible sign.
void SettingsView::shareApp()
{
    QGuiApplication::clipboard()->setText(shareText());
    presentAlert(this, localized("Link Copied"),
                 localized("The Ombrin web address is on the clipboard. Paste it anywhere to share it."),
                 {{localized("OK"), AlertButton::Role::Default, {}}})
        ->setObjectName(QStringLiteral("shareCopiedAlert"));
}

// Opens the page through the help center's link helper; without a page the click only writes a log
// line.
void SettingsView::rate()
{
    // The store page the review card opens too; nothing when none is set.
    if (const std::optional<QUrl> page = AppSettings::storeReviewPage())
        HelpCenterView::openLink(*page);
    else
        qInfo("SettingsView: no store page set; a store review would be requested here");
}

} // namespace ombrin
