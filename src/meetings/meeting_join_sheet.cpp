/*
 * Builds a scrolling sheet that offers two sources for a meeting, rows from the calendar service
 * and a pasted link, and passes the chosen link to one callback. The constructor creates the fixed
 * widgets once, and refreshCalendar() then picks which of them show from the state the service
 * reports and rebuilds the meeting rows. The service's changed signal drives that step, so the
 * connect and disconnect buttons just call the service and wait for the signal. Edits in the link
 * field drive refreshJoin(). setTint() runs both refreshes, which is also how the sheet gets its
 * first state.
 */
#include "meetings/meeting_join_sheet.h"

#include "meetings/google_calendar_service.h"
#include "meetings/meeting_link.h"
#include "meetings/meeting_speakers.h"
#include "meetings/meeting_widgets.h"

#include "platform/date_format.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/rounded_panel.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ombrin {

namespace {

QColor tertiaryLabel()
{
    return SystemColors::withOpacity(SystemColors::label(), 0.3);
}

QFont headingFont()
{
    QFont font = AppFonts::jakarta(11, FontWeight::Bold);
    // AbsoluteSpacing adds a fixed 0.6 between letters, whatever the font size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

// One upcoming meeting: title, platform and start, and the "Join" pill.
class MeetingRow : public AccentButton
{
public:
    MeetingRow(const CalendarMeeting &meeting, QWidget *parent) : AccentButton(parent), m_meeting(meeting)
    {
        // The 40 in the middle holds the title (12 to 34) and the detail line (34 to 52), which
        // leaves 12 free below.
        setFixedHeight(12 + 40 + 12);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The title is painted by hand and never set as the button's text, so assistive tools get
        // it from here.
        setAccessibleName(meeting.title);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::secondaryBackground());
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
        const QString join = localized("Join");
        const QFont pillFont = AppFonts::jakarta(13, FontWeight::Bold);
        // The pill grows with the translated word, 14 on each side, so it is measured first and
        // the text gets what is left.
        const qreal pillWidth = QFontMetricsF(pillFont).horizontalAdvance(join) + 28;
        const QRectF pill(width() - 12 - pillWidth, height() / 2.0 - 16, pillWidth, 32);
        painter.setBrush(accent());
        painter.drawRoundedRect(pill, 16, 16);
        painter.setPen(Qt::white);
        painter.setFont(pillFont);
        painter.drawText(pill, Qt::AlignCenter, join);
        // Takes off the 8 gap before the pill and the 12 left inset. In a row 400 wide with a pill
        // 58 wide, the pill starts at 330 and the text gets 310, from 12 to 322.
        const qreal textWidth = pill.left() - 8 - 12;
        painter.setPen(SystemColors::label());
        // The font goes in before the text is elided, because painter.fontMetrics() measures with
        // the painter's current font.
        painter.setFont(AppFonts::jakarta(15, FontWeight::Semibold));
        painter.drawText(QRectF(12, 12, textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_meeting.title, Qt::ElideRight, int(textWidth)));
        painter.setPen(SystemColors::secondaryLabel());
        painter.setFont(AppFonts::jakarta(12));
        const QString line = m_meeting.platform + QStringLiteral(" · ")
            + DateFormat::mediumDateShortTime(m_meeting.start);
        painter.drawText(QRectF(12, 34, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(line, Qt::ElideRight, int(textWidth)));
    }

private:
    // A copy, so painting does not depend on the service's list staying as it was when the row was
    // made.
    CalendarMeeting m_meeting;
};

// "Connect Google Calendar": the calendar symbol and the words in the accent on a light tint.
class ConnectButton : public AccentButton
{
public:
    explicit ConnectButton(QWidget *parent) : AccentButton(parent)
    {
        setFixedHeight(46);
        // paintEvent() measures and draws text(), so the words are kept in one place.
        setText(localized("Connect Google Calendar"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QColor tint = accent();
        // The stronger tint is the pressed feedback, since nothing of a standard button is drawn
        // here.
        painter.setBrush(SystemColors::withOpacity(tint, isDown() ? 0.18 : 0.1));
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
        const QFont font = AppFonts::jakarta(15, FontWeight::Semibold);
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
        // Symbol, gap and words are centred as one block. With words 174 wide in a button 300
        // wide, the total is 200, the symbol starts at 50 and the words at 76.
        const qreal total = 18 + 8 + textWidth;
        const qreal x = (width() - total) / 2;
        SymbolImage::paint(painter, QRectF(x, height() / 2.0 - 9, 18, 18), QStringLiteral("calendar"), 15,
                           FontWeight::Semibold, tint);
        painter.setPen(tint);
        painter.setFont(font);
        painter.drawText(QRectF(x + 26, 0, textWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

} // namespace

// The service is held by reference and must outlive the sheet.
MeetingJoinSheet::MeetingJoinSheet(GoogleCalendarService &calendar, std::function<void(QString)> onJoin, QWidget *parent)
    : QWidget(parent)
    , m_calendar(calendar)
    , m_onJoin(std::move(onJoin))
{
    m_nav = new InlineNavBar(localized("Join a meeting"), localized("Cancel"), this);
    connect(m_nav->leadingButton(), &QPushButton::clicked, this, &MeetingJoinSheet::cancelled);
    QVBoxLayout *outer = sheetColumn(this, m_nav, SystemColors::background());

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("joinScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width, so the wrapped labels and the rows use the
    // full width.
    scroll->setWidgetResizable(true);
    useSlimScrollBar(scroll);
    auto *content = new QWidget(scroll);
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(20);

    // From the calendar.
    m_calendarBox = new QVBoxLayout;
    // The widgets of the different states share this column. A hidden widget takes no room in the
    // layout, so one state replaces another in place.
    m_calendarBox->setSpacing(10);
    m_calendarBox->addWidget(makeTextLabel(localized("FROM YOUR CALENDAR"), headingFont(), SystemColors::secondaryLabel(), content));
    m_connect = new ConnectButton(content);
    // This is the service's own connect(), not the signal connection of QObject.
    connect(m_connect, &QAbstractButton::clicked, this, [this] { m_calendar.connect(); });
    m_calendarBox->addWidget(m_connect);
    m_connectNote = makeTextLabel(localized("See your upcoming meetings here and join with one click."), AppFonts::jakarta(12),
                                  tertiaryLabel(), content, Qt::AlignLeft, true);
    m_calendarBox->addWidget(m_connectNote);
    m_loading = new QWidget(content);
    auto *loadingRow = new QHBoxLayout(m_loading);
    loadingRow->setContentsMargins(0, 12, 0, 12);
    loadingRow->setSpacing(8);
    loadingRow->addStretch();
    loadingRow->addWidget(new ActivityIndicator(18, m_loading));
    loadingRow->addWidget(makeTextLabel(localized("Loading your meetings…"), AppFonts::jakarta(13), SystemColors::secondaryLabel(), m_loading));
    loadingRow->addStretch();
    m_calendarBox->addWidget(m_loading);
    m_empty = makeTextLabel(localized("No upcoming meetings with a video link in the next 7 days."), AppFonts::jakarta(13),
                            SystemColors::secondaryLabel(), content, Qt::AlignLeft, true);
    m_empty->setContentsMargins(0, 6, 0, 6);
    m_calendarBox->addWidget(m_empty);
    // The rows have a container of their own, so they hide together and new ones land between the
    // empty notice and the error text.
    m_list = new QWidget(content);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(10);
    m_calendarBox->addWidget(m_list);
    m_error = makeTextLabel(QString(), AppFonts::jakarta(12), SystemColors::orange(), content, Qt::AlignLeft, true);
    m_calendarBox->addWidget(m_error);
    m_disconnect = makeTextButton(localized("Disconnect calendar"), AppFonts::jakarta(12), SystemColors::secondaryLabel(), content);
    connect(m_disconnect, &QPushButton::clicked, this, [this] { m_calendar.disconnect(); });
    m_calendarBox->addWidget(m_disconnect, 0, Qt::AlignLeft);
    stack->addLayout(m_calendarBox);

    // Or a pasted link.
    auto *linkBox = new QVBoxLayout;
    linkBox->setSpacing(10);
    linkBox->addWidget(makeTextLabel(localized("OR PASTE A LINK"), headingFont(), SystemColors::secondaryLabel(), content));
    auto *fieldPanel = new RoundedPanel(content);
    fieldPanel->setRadius(12);
    fieldPanel->setFill(SystemColors::secondaryBackground());
    auto *fieldLayout = new QHBoxLayout(fieldPanel);
    fieldLayout->setContentsMargins(13, 13, 13, 13);
    m_field = new QLineEdit(fieldPanel);
    // The panel draws the rounded field, so the line edit gives up its frame here and its
    // background below.
    m_field->setFrame(false);
    m_field->setFont(AppFonts::jakarta(15));
    m_field->setPlaceholderText(QStringLiteral("https://zoom.us/j/123456789…"));
    m_field->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    fieldLayout->addWidget(m_field);
    linkBox->addWidget(fieldPanel);
    m_join = new FilledButton(50, 14, 16, content);
    m_join->setText(localized("Join meeting"));
    // The link check trims a copy of its own, so the field can still hold spaces around an
    // accepted link, and they are cut here. Letter case is passed on as typed. An empty
    // std::function throws when called, hence the test.
    connect(m_join, &QAbstractButton::clicked, this, [this] {
        if (m_onJoin)
            m_onJoin(trimWhitespaceAndNewlines(m_field->text()));
    });
    linkBox->addWidget(m_join);
    stack->addLayout(linkBox);
    // textChanged also fires for text set from code, for example through linkField(), which
    // textEdited would miss.
    connect(m_field, &QLineEdit::textChanged, this, &MeetingJoinSheet::refreshJoin);
    // The sheet hands the keyboard to the link when it opens: a pasted link lands without a click.
    setFocusProxy(m_field);

    stack->addWidget(makeTextLabel(localized("Ombrin joins as “Ombrin Notetaker” — everyone in the meeting can see it's there."),
                                   AppFonts::jakarta(12), tertiaryLabel(), content, Qt::AlignLeft, true));
    // Takes up spare height, so the blocks stay at the top when they are shorter than the sheet.
    stack->addStretch();
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    connect(&m_calendar, &GoogleCalendarService::changed, this, &MeetingJoinSheet::refreshCalendar);
    // Must come after the widgets are created: it runs both refreshes, which use the member
    // pointers without a null check.
    setTint(AppAccent::defaultColor());
}

// Defined here because the header only forward-declares FilledButton, and the conversion to
// QAbstractButton needs the full type.
QAbstractButton *MeetingJoinSheet::joinButton() const
{
    return m_join;
}

// The order of the tests matters. Known meetings win over a running load, so a refresh with three
// meetings already listed keeps List, and Loading shows just when there is nothing to list yet.
MeetingJoinSheet::CalendarState MeetingJoinSheet::calendarState() const
{
    if (!m_calendar.isConnected())
        return CalendarState::NotConnected;
    if (!m_calendar.meetings().isEmpty())
        return CalendarState::List;
    return m_calendar.isLoading() ? CalendarState::Loading : CalendarState::Empty;
}

// m_accent is stored first because both refreshes read it. The meeting rows are not recoloured in
// place; refreshCalendar() makes new ones in the new accent.
void MeetingJoinSheet::setTint(const QColor &accent)
{
    m_accent = accent;
    m_nav->setTint(accent);
    // The member is a plain QAbstractButton; the cast holds because the constructor puts a
    // ConnectButton there.
    static_cast<AccentButton *>(m_connect)->setLook(false, accent);
    refreshCalendar();
    refreshJoin();
}

// An accent change re-reads the accent for this widget, and the event still goes on to QWidget.
bool MeetingJoinSheet::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        setTint(AppAccent::of(this));
    return QWidget::event(event);
}

// Loads afresh whenever the sheet is shown with a connected calendar, so meetings fetched earlier
// do not stay unchecked.
void MeetingJoinSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_calendar.isConnected())
        m_calendar.refresh();
}

void MeetingJoinSheet::refreshCalendar()
{
    const CalendarState state = calendarState();
    m_connect->setVisible(state == CalendarState::NotConnected);
    m_connectNote->setVisible(state == CalendarState::NotConnected);
    m_loading->setVisible(state == CalendarState::Loading);
    m_empty->setVisible(state == CalendarState::Empty);
    m_list->setVisible(state == CalendarState::List);
    // The error does not depend on the state, so it can stand below a list of meetings. Without
    // one the text is emptied as well as hidden.
    const std::optional<QString> error = m_calendar.errorMessage();
    m_error->setText(shownMessage(error.value_or(QString())));
    m_error->setVisible(error.has_value());
    m_disconnect->setVisible(m_calendar.isConnected());

    // deleteLater() rather than delete, because this can run while a row's own clicked signal is
    // still being delivered, if the callback makes the service report a change. std::as_const
    // keeps the loop from detaching the list.
    for (QAbstractButton *row : std::as_const(m_rows))
        row->deleteLater();
    m_rows.clear();
    if (state != CalendarState::List)
        return;
    for (const CalendarMeeting &meeting : m_calendar.meetings()) {
        auto *row = new MeetingRow(meeting, m_list);
        row->setLook(false, m_accent);
        // The link is captured by value, since the loop's reference is gone by the time of the
        // click.
        connect(row, &QAbstractButton::clicked, this, [this, url = meeting.url] {
            if (m_onJoin)
                m_onJoin(url);
        });
        m_listLayout->addWidget(row);
        // Kept for meetingRows() and so that the next refresh can remove the row.
        m_rows.append(row);
    }
}

// The fill depends on both the link and the accent, so it is set here and not in setTint(): a new
// accent must leave a disabled button gray.
void MeetingJoinSheet::refreshJoin()
{
    const bool supported = isSupportedMeetingLink(m_field->text());
    m_join->setEnabled(supported);
    m_join->setFill(supported ? m_accent : SystemColors::gray4());
}

} // namespace ombrin
