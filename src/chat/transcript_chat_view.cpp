/*
 * Shows the conversation of a note and takes new questions. The rows belong to the shared
 * ChatSession: the view sends through it and follows its signals, so a question's bubble appears
 * only once the session has appended its row. Bubble i shows row i, and bubbles sit in blocks
 * between the empty state and the thinking row. They are first made when the view shows, one block
 * at once and the rest from the event loop. A timer limits how often a growing answer is laid out,
 * and the list is sized by hand when its layout or the viewport changes.
 */
#include "chat/transcript_chat_view.h"

#include "chat/answer_length.h"
#include "chat/answer_length_row.h"
#include "chat/chat_bubble_view.h"
#include "chat/chat_session.h"
#include "ui/row_stack_layout.h"
#include "platform/clock.h"
#include "platform/text_trim.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/disc_widgets.h"
#include "ui/growing_text_field.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ombrin {

namespace {

constexpr qreal calloutPoints = 16;
constexpr qreal title2Points = 22;

// One presenter for the whole process, empty until setSharePresenter is called, so shareAnswer
// tests it before calling.
TranscriptChatView::SharePresenter &sharePresenter()
{
    static TranscriptChatView::SharePresenter presenter;
    return presenter;
}

// A suggested question: the sparkles symbol and the text on a capsule.
class SuggestionButton : public QAbstractButton
{
public:
    SuggestionButton(const QString &text, const QColor &accent, QWidget *parent)
        : QAbstractButton(parent)
        , m_accent(accent)
    {
        setText(text);
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        setFont(AppFonts::system(calloutPoints, FontWeight::Medium));
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    void setAccent(const QColor &accent)
    {
        m_accent = accent;
        update();
    }
    QSize sizeHint() const override
    {
        // Padding 18, symbol 16, gap 10, text, padding 18: a text 100 wide gives 162. With a font
        // 20 high the height is 14 + 20 + 14 = 48. paintEvent uses the same numbers, so change
        // both together.
        const QFontMetrics fm(font());
        return {18 + 16 + 10 + fm.horizontalAdvance(text()) + 18, 14 + std::max(fm.height(), 16) + 14};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1.0) : 0.45);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath capsule;
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        painter.fillPath(capsule, SystemColors::secondaryBackground());
        const QRectF symbol(18, (height() - 16) / 2.0, 16, 16);
        SymbolImage::paint(painter, symbol, QStringLiteral("sparkles"), 15, FontWeight::Regular, m_accent);
        painter.setFont(font());
        painter.setPen(SystemColors::label());
        // The symbol ends at 34, so the text starts at 44 and stops 18 before the right edge,
        // exactly the room sizeHint reserved.
        painter.drawText(QRectF(symbol.right() + 10, 0, width() - symbol.right() - 10 - 18, height()),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    }

private:
    QColor m_accent;
};

// The rounded, tinted frame around the input field.
class InputFrame : public QWidget
{
public:
    using QWidget::QWidget;
    // A plain field: whoever changes it must call update() for the new colour to be painted.
    QColor accent;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so the one pixel wide outline falls inside the widget
        // instead of being cut at its edge.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(r, 20, 20);
        painter.fillPath(path, SystemColors::withOpacity(accent, 0.08));
        painter.setPen(QPen(SystemColors::withOpacity(accent, 0.3), 1));
        painter.drawPath(path);
    }
};

// An indeterminate progress indicator: spokes turning on the program's clock while shown.
class Spinner : public QWidget
{
public:
    explicit Spinner(QWidget *parent)
        : QWidget(parent)
        , m_timer(Clock::shared().createTimer(this))
    {
        setFixedSize(16, 16);
        connect(m_timer, &ClockTimer::timeout, this, [this] {
            m_step = (m_step + 1) % spokes;
            update();
        });
    }

protected:
    // The timer runs only between show and hide, so a hidden thinking row causes no ticks.
    void showEvent(QShowEvent *) override { m_timer->start(std::chrono::milliseconds(80)); }
    void hideEvent(QHideEvent *) override { m_timer->stop(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        const QColor color = SystemColors::secondaryLabel();
        for (int i = 0; i < spokes; ++i) {
            QColor c = color;
            // Opacity rises from 0.25 to 1 around the circle. At step 0 spoke 0 is faintest and
            // spoke 7 full; at step 1 spoke 0 gives (0 - 1 + 8) % 8 = 7 and becomes the full one.
            // Adding spokes keeps the remainder from going negative.
            c.setAlphaF(color.alphaF() * (0.25 + 0.75 * ((i - m_step + spokes) % spokes) / double(spokes - 1)));
            painter.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
            // The same line is drawn each time; turning the painter by 45 degrees afterwards
            // places the next spoke.
            painter.drawLine(QPointF(0, -3.5), QPointF(0, -6.5));
            painter.rotate(360.0 / spokes);
        }
    }

private:
    static constexpr int spokes = 8;
    ClockTimer *m_timer;
    int m_step = 0;
};

// A scroll bar that repaints for a changed range only when its handle moves or resizes. A long
// conversation grows a line at a time while an answer is revealed, which seldom moves the handle.
class SteadyScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        // The new range is already set at this point; returning early only skips the repaint.
        // Other changes, such as a new value, go on to the base class.
        if (change == SliderRangeChange) {
            const QRect handle = handleRect();
            if (handle == m_painted)
                return;
        }
        QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent *event) override
    {
        // Remembers the handle as it is painted, which is what sliderChange compares with.
        // Recording it anywhere else could hide a needed repaint.
        m_painted = handleRect();
        // Always there, so the rows keep their width, but drawn only when there is something to scroll.
        if (maximum() > minimum())
            QScrollBar::paintEvent(event);
    }

private:
    QRect handleRect() const
    {
        QStyleOptionSlider option;
        // Filled from the bar's current range and value, so the result is where the handle belongs
        // now, not where it was last drawn.
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    }
    QRect m_painted;
};

// A bar on the bar material, reaching the edges of the view.
class BarWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AnswerLengthRow::barMaterial()); }
};

} // namespace

QStringList TranscriptChatView::askHints()
{
    return {QStringLiteral("Summarize decisions"), QStringLiteral("Was I mentioned?"),
            QStringLiteral("List questions and answers")};
}

void TranscriptChatView::setSharePresenter(SharePresenter presenter) { sharePresenter() = std::move(presenter); }

// Builds the widgets and connects to the note's session, which is loaded from the store if this is
// its first use. No bubbles are made here and no seed is sent; both wait for showEvent.
TranscriptChatView::TranscriptChatView(NotesViewModel &notesVM, const LegacyNote &note, std::optional<SeedTurn> seed,
                                       QWidget *parent)
    : Screen(parent)
    , m_note(note)
    , m_seed(std::move(seed))
    , m_notesVM(&notesVM)
    , m_session(&ChatSessions::shared().session(note.id, notesVM))
{
    const QColor accent = AppAccent::of(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Title and the clear button, as a navigation bar would hold them; the title stays centred
    // whatever the screen around puts at the leading end.
    auto *bar = new QWidget(this);
    m_bar = bar;
    m_barRow = new QGridLayout(bar);
    m_barRow->setContentsMargins(16, 6, 12, 6);
    m_barRow->setColumnStretch(1, 1);
    m_title = new QLabel(localized("Conversation"), bar);
    m_title->setFont(AppFonts::system(TextStyle::Headline));
    m_title->setAlignment(Qt::AlignCenter);
    setTextColor(m_title, SystemColors::label());
    m_clear = new QToolButton(bar);
    m_clear->setAutoRaise(true);
    m_clear->setIconSize(QSize(18, 18));
    m_clear->setAccessibleName(localized("Clear conversation"));
    m_clear->setToolTip(localized("Clear conversation"));
    m_clear->setCursor(Qt::PointingHandCursor);
    connect(m_clear, &QToolButton::clicked, this, &TranscriptChatView::requestClear);
    // The title spans all three columns while the clear button shares the last one, so the
    // button's width does not push the title off centre.
    m_barRow->addWidget(m_title, 0, 0, 1, 3, Qt::AlignCenter);
    m_barRow->addWidget(m_clear, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(bar);

    // The message area.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The list is sized here (fitList) from its rows' heights for the visible width.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Replaced before makeSlim, which must receive the bar that stays; setting a new one deletes
    // the old.
    m_scroll->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, m_scroll));
    makeSlim(m_scroll->verticalScrollBar());
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget(m_scroll);
    m_list->setAutoFillBackground(false);
    // The list paints nothing itself: growing it repaints only the part it gained, not every row.
    m_list->setAttribute(Qt::WA_StaticContents);
    m_rows = new RowStackLayout(m_list);
    m_rows->setContentsMargins(0, 12, 0, 12);
    m_rows->setSpacing(12);
    buildEmptyState();
    // The empty state stays at index 0 of the layout; makeRows counts on it when it inserts
    // blocks.
    m_rows->addWidget(m_empty);

    m_loading = new QWidget(m_list);
    auto *loadingRow = new QHBoxLayout(m_loading);
    loadingRow->setContentsMargins(16, 0, 16, 0);
    auto *spinner = new Spinner(m_loading);
    auto *thinking = new QLabel(localized("Thinking..."), m_loading);
    thinking->setFont(AppFonts::system(calloutPoints));
    setTextColor(thinking, SystemColors::secondaryLabel());
    loadingRow->addWidget(spinner);
    loadingRow->addWidget(thinking);
    loadingRow->addStretch(1);
    m_loading->hide();
    // Kept as the last item, so the thinking row stands below the blocks inserted before it.
    m_rows->addWidget(m_loading);
    m_scroll->setWidget(m_list);
    // eventFilter watches the list for layout requests and the viewport for new sizes, and calls
    // fitList for both.
    m_list->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    column->addWidget(m_scroll, 1);

    auto *line = new QFrame(this);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, SystemColors::separator());
    line->setPalette(linePalette);
    column->addWidget(line);

    m_lengthRow = new AnswerLengthRow(accent, this);
    m_lengthRow->hide();
    column->addWidget(m_lengthRow);

    // The input bar: a field growing from one to four lines and the send button. Only the button
    // sends; Return starts a new line.
    m_inputBar = new BarWidget(this);
    auto *inputRow = new QHBoxLayout(m_inputBar);
    inputRow->setContentsMargins(12, 8, 12, 8);
    inputRow->setSpacing(10);
    auto *frame = new InputFrame(m_inputBar);
    frame->accent = accent;
    m_inputFrame = frame;
    auto *frameRow = new QHBoxLayout(frame);
    frameRow->setContentsMargins(12, 10, 12, 10);
    m_input = new GrowingTextField(4, frame);
    m_input->setPlaceholderText(localized("Ask anything about this transcript…"));
    m_input->setFont(AppFonts::system(TextStyle::Body));
    frameRow->addWidget(m_input);
    // The hub's send face at the size of a title-2 symbol.
    m_send = new SendDisc(int(title2Points) + 4, m_inputBar);
    connect(m_send, &QAbstractButton::clicked, this, &TranscriptChatView::sendInput);
    inputRow->addWidget(frame, 1);
    inputRow->addWidget(m_send, 0, Qt::AlignVCenter);
    column->addWidget(m_inputBar);
    connect(m_input, &QPlainTextEdit::textChanged, this, [this] { refreshState(); });

    // Limits how often a growing answer reaches its bubble; changeRow starts it and
    // applyPendingRow does the work.
    m_revealFrame = Clock::shared().createTimer(this);
    m_revealFrame->setSingleShot(true);
    connect(m_revealFrame, &ClockTimer::timeout, this, &TranscriptChatView::applyPendingRow);
    connect(m_session, &ChatSession::rowsReset, this, &TranscriptChatView::rebuildRows);
    connect(m_session, &ChatSession::rowAppended, this, &TranscriptChatView::appendRow);
    connect(m_session, &ChatSession::rowChanged, this, &TranscriptChatView::changeRow);
    connect(m_session, &ChatSession::isLoadingChanged, this, &TranscriptChatView::loadingChanged);
    connect(m_session, &ChatSession::exchangeFailed, this, &TranscriptChatView::showError);
    connect(m_lengthRow, &AnswerLengthRow::valueChanged, this, [this] { refreshState(); });

    // The rows are made when the view first shows, at their width.
    refreshState();
    // An exchange may already be running when the view opens. The session signals only changes, so
    // the present state is read here.
    m_loading->setVisible(m_session->isLoading());
    applyAccent();
}

TranscriptChatView::~TranscriptChatView()
{
    // The clear button may sit in the bar of the screen around; it goes with the chat.
    delete m_clear.data();
}

// The item must not be null; the bar becomes its parent and so its owner.
void TranscriptChatView::setBarLeadingItem(QWidget *item)
{
    item->setParent(m_bar);
    m_barRow->addWidget(item, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The leading item sits over the title's cell, so it must take clicks above it.
    item->raise();
}

// Hides the chat's own bar with its title and puts the button into another bar. There it is no
// longer a child of the chat and does not follow its visibility, so it is set here and then kept
// up by showEvent and hideEvent.
void TranscriptChatView::moveClearButtonTo(QBoxLayout *bar, int index)
{
    m_bar->hide();
    bar->insertWidget(index, m_clear);
    m_clear->setVisible(isVisible());
}

void TranscriptChatView::hideEvent(QHideEvent *event)
{
    Screen::hideEvent(event);
    // A spontaneous hide comes from the window system, for example on minimizing, and leaves the
    // button alone; only hiding the chat within the program takes it away.
    if (!event->spontaneous() && m_clear && m_clear->parentWidget() != m_bar)
        m_clear->hide();
}

void TranscriptChatView::buildEmptyState()
{
    const QColor accent = AppAccent::of(this);
    m_empty = new QWidget(m_list);
    auto *stack = new QVBoxLayout(m_empty);
    stack->setContentsMargins(20, 34, 20, 0);
    stack->setSpacing(0);
    m_emptyTitle = new QLabel(localized("How can I help you?"), m_empty);
    m_emptyTitle->setFont(AppFonts::fraunces(22, FontWeight::Semibold));
    setTextColor(m_emptyTitle, SystemColors::label());
    stack->addWidget(m_emptyTitle);
    stack->addSpacing(24);
    for (const QString &hint : askHints()) {
        auto *button = new SuggestionButton(hint, accent, m_empty);
        // The hint is captured by value, because the loop's list is gone by the time of a click.
        // The button's text is sent as the question itself.
        connect(button, &QAbstractButton::clicked, this, [this, hint] { sendMessage(hint); });
        stack->addWidget(button, 0, Qt::AlignLeft);
        if (hint != askHints().constLast())
            stack->addSpacing(12);
        m_suggestions.append(button);
    }
}

// Hands the current accent to the widgets that keep a copy of it. Bubbles made later take the
// accent in makeBubble.
void TranscriptChatView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    m_clear->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("arrow.counterclockwise"), 18, FontWeight::Regular, accent)));
    // The cast holds because buildEmptyState puts only SuggestionButton objects into
    // m_suggestions.
    for (QAbstractButton *button : std::as_const(m_suggestions))
        static_cast<SuggestionButton *>(button)->setAccent(accent);
    for (ChatBubbleView *bubble : std::as_const(m_bubbles))
        bubble->setAccent(accent);
    m_lengthRow->setAccent(accent);
    static_cast<InputFrame *>(m_inputFrame)->accent = accent;
    m_inputFrame->update();
    refreshState();
}

void TranscriptChatView::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    if (m_clear && m_clear->parentWidget() != m_bar)
        m_clear->show();
    // The first bubbles wait until here because they are made at the viewport's width. m_rowsMade
    // also lets rowsReset and rowAppended take effect from now on; before that their handlers
    // return early.
    if (!m_rowsMade) {
        m_rowsMade = true;
        rebuildRows();
    }
    initializeIfNeeded();
    settleLayout();
}

void TranscriptChatView::initializeIfNeeded()
{
    // Runs once per view, however often it is hidden and shown, so a seed is not sent twice.
    if (m_didInitialize || !m_session)
        return;
    m_didInitialize = true;
    // The stored rows may have changed since the session was made (a sync, another device); an
    // exchange still running keeps its rows.
    if (!m_session->isLoading())
        m_session->loadHistory();
    // The seed follows the load, because loading replaces the rows; this way its divider and
    // question land below the stored conversation. The slider is set first to show the length the
    // seed is sent with.
    if (m_seed) {
        m_lengthRow->setValue(sliderValue(m_seed->responseLength));
        m_session->applySeed(*m_seed, transcript());
    }
}

double TranscriptChatView::lengthSlider() const { return m_lengthRow->value(); }

// Needs an idle session and a text with more than spaces and tabs. refreshState turns the answer
// into the send button's enabled state.
bool TranscriptChatView::canSend() const
{
    return m_session && !m_session->isLoading() && !trimSpacesAndTabs(m_input->toPlainText()).isEmpty();
}

QString TranscriptChatView::transcript() const
{
    // The transcript as stored now: it may have been edited since the view was made.
    if (m_notesVM)
        if (const std::optional<LegacyNote> stored = m_notesVM->note(m_note.id))
            return stored->transcript;
    // The copy from the time the view was made serves when the view model or the stored note is
    // gone.
    return m_note.transcript;
}

void TranscriptChatView::sendInput()
{
    // Taken before the field is cleared, since clearing would lose it. A blank text returns early
    // and stays in the field.
    const QString trimmed = trimSpacesAndTabs(m_input->toPlainText());
    if (trimmed.isEmpty())
        return;
    m_input->clear();
    sendMessage(trimmed);
}

void TranscriptChatView::sendMessage(const QString &text)
{
    if (m_session)
        m_session->sendMessage(text, lengthStep(lengthSlider()), transcript());
}

void TranscriptChatView::showError(const QString &message)
{
    m_alert = presentAlert(this, localized("Error"), message.isEmpty() ? localized("Something went wrong") : message,
                           {{localized("OK"), AlertButton::Role::Default, {}}});
}

void TranscriptChatView::requestClear()
{
    // The alert's button may be pressed after the view is gone, so the handler goes through a
    // QPointer instead of this.
    QPointer<TranscriptChatView> self(this);
    m_alert = presentAlert(this, localized("Clear conversation?"), localized("This cannot be undone."),
                           {{localized("Clear"), AlertButton::Role::Destructive,
                             [self] {
                                 if (self)
                                     self->clearConversation();
                             }},
                            {localized("Cancel"), AlertButton::Role::Cancel, {}}});
}

// Touches no bubble itself: the session empties its rows and emits rowsReset, and rebuildRows then
// removes the blocks.
void TranscriptChatView::clearConversation()
{
    if (m_session)
        m_session->clearConversation();
}

void TranscriptChatView::shareAnswer(const ChatBubble &row)
{
    AIShareItem item;
    // Prefers the title as stored now, then the one the view was made with if the note or the view
    // model is gone.
    item.title = m_notesVM ? m_notesVM->note(m_note.id).value_or(m_note).displayTitle() : m_note.displayTitle();
    item.body = row.content;
    Q_EMIT shareRequested(item);
    if (sharePresenter())
        sharePresenter()(this, item);
}

ChatBubbleView *TranscriptChatView::makeBubble(const ChatBubble &row, QWidget *block)
{
    auto *bubble = new ChatBubbleView(row, AppAccent::of(this), isVisible() ? m_scroll->viewport()->width() : 0, block);
    // Asks the bubble for its message at the click, so an answer that grew since the bubble was
    // made is shared with its newer text.
    connect(bubble, &ChatBubbleView::shareRequested, this, [this, bubble] { shareAnswer(bubble->message()); });
    return bubble;
}

// Brings the bubbles in line with the session after its list was replaced or emptied. If the
// bubbles made so far still match the first rows, they are kept and refreshed; otherwise the
// blocks are thrown away and made anew.
void TranscriptChatView::rebuildRows()
{
    // A waiting index refers to the rows before the reset and may now name another row or none.
    m_pendingRow = -1;
    if (!m_rowsMade || !m_session)
        return;
    // Only the bubbles made so far are compared, by role and content. With 12 bubbles and 30 rows,
    // 12 equal pairs keep the bubbles and the other 18 rows follow later. Fewer rows than bubbles
    // means a rebuild.
    const QList<ChatBubble> &rows = m_session->messages();
    // The same conversation read again keeps its bubbles (and the rows still to be made follow).
    const bool same = rows.size() >= m_bubbles.size() &&
                      std::equal(m_bubbles.begin(), m_bubbles.end(), rows.begin(),
                                 [](const ChatBubbleView *bubble, const ChatBubble &row) {
                                     return row.role == bubble->message().role &&
                                            row.content == bubble->message().content;
                                 });
    // With no bubbles the comparison holds trivially, so that case takes the path below, which
    // makes the first block at once.
    if (same && !m_bubbles.isEmpty()) {
        for (int i = 0; i < m_bubbles.size(); ++i)
            m_bubbles.at(i)->setMessage(rows.at(i));
        makeMoreRowsLater();
        refreshState();
        return;
    }
    // Counted before the lists are cleared, for the comparison with the new number of rows at the
    // end.
    const qsizetype before = m_bubbles.size();
    for (QWidget *block : std::as_const(m_blocks)) {
        // Leaving the layout at once keeps the insert positions right; hiding keeps the old block
        // from being seen until deleteLater removes it, together with the bubbles it owns.
        m_rows->removeWidget(block);
        block->hide();
        block->deleteLater();
    }
    m_blocks.clear();
    m_bubbles.clear();
    // The first block is made now; the rest follow a block at a time after the first paint.
    makeRows(std::min<qsizetype>(rows.size(), rowsPerBlock));
    makeMoreRowsLater();
    refreshState();
    // A changed number of rows scrolls to the last one, except on the first display.
    if (m_didInitialize && isVisible() && before != rows.size() && !rows.isEmpty()) {
        // The last bubble must exist, and the heights above it be known, before it can be scrolled
        // to, so the remaining rows are not left for later.
        makeRows(rows.size());
        scrollToBottomOf(m_bubbles.constLast());
    }
}

// Makes bubbles until there are count in total, not count more. A count beyond the session's rows
// is cut down, and one already reached does nothing.
void TranscriptChatView::makeRows(qsizetype count)
{
    if (!m_session)
        return;
    const QList<ChatBubble> &rows = m_session->messages();
    count = std::min(count, rows.size());
    while (m_bubbles.size() < count) {
        // The next row is the one after the last bubble, which keeps bubble and row indexes equal;
        // changeRow relies on that.
        const qsizetype index = m_bubbles.size();
        // Rows sit in blocks of their own, so a row that changes lays out its block only.
        if (index / rowsPerBlock >= m_blocks.size()) {
            auto *block = new QWidget(m_list);
            block->setAttribute(Qt::WA_StaticContents);
            auto *column = new RowStackLayout(block);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            // The 1 steps over the empty state: the first block goes to index 1, the second to 2,
            // each ahead of the thinking row.
            m_rows->insertWidget(int(1 + m_blocks.size()), block);
            block->show();
            m_blocks.append(block);
        }
        QWidget *block = m_blocks.constLast();
        ChatBubbleView *bubble = makeBubble(rows.at(index), block);
        block->layout()->addWidget(bubble);
        bubble->show();
        m_bubbles.append(bubble);
    }
}

// Adds one block per turn of the event loop until each row has a bubble, so a long conversation
// does not hold up the first paint. m_moreRowsPending keeps a second chain from starting beside
// the first.
void TranscriptChatView::makeMoreRowsLater()
{
    if (m_moreRowsPending || !m_session || m_bubbles.size() >= m_session->messages().size())
        return;
    m_moreRowsPending = true;
    Clock::shared().singleShot(std::chrono::milliseconds(0), this, [this] {
        // Reset first, or the call at the end would return at once and the chain would stop after
        // one block.
        m_moreRowsPending = false;
        makeRows(m_bubbles.size() + rowsPerBlock);
        makeMoreRowsLater();
    });
}

void TranscriptChatView::appendRow(int index)
{
    if (!m_rowsMade)
        return;
    // An index that is not the last row means the list has moved on since the signal, so the view
    // starts from the session's rows again.
    if (!m_session || index != m_session->messages().size() - 1) {
        rebuildRows();
        return;
    }
    // Also makes older rows still waiting for their block, so the last bubble really is the new
    // row.
    makeRows(index + 1);
    refreshState();
    scrollToBottomOf(m_bubbles.constLast());
}

void TranscriptChatView::changeRow(int index)
{
    // A growing answer changes one row and never scrolls. Its words may come every 12 ms; the
    // bubble takes the newest text at most once per frame interval, and the finished text at once.
    if (!m_session || index < 0 || index >= m_bubbles.size() || index >= m_session->messages().size())
        return;
    // A row without a bubble was skipped above and loses nothing, since makeRows reads its text
    // from the session when it gets there.
    const ChatBubble &row = m_session->messages().at(index);
    // Only the finished answer carries the text that goes back to the backend.
    if (!row.apiContent.isEmpty()) {
        // The full text is set right here, so the waiting update for this row has nothing left to
        // do.
        if (m_pendingRow == index)
            m_pendingRow = -1;
        m_bubbles.at(index)->setMessage(row);
        return;
    }
    // Only one row can wait at a time. When two answers grow side by side, the first one's text is
    // applied before the second takes the place.
    if (m_pendingRow >= 0 && m_pendingRow != index)
        applyPendingRow();
    m_pendingRow = index;
    // A running timer is left alone. Restarting it with each word would put the update off for as
    // long as words come faster than the interval.
    if (!m_revealFrame->isActive())
        m_revealFrame->start(revealFrameInterval);
}

// Reads the row from the session now rather than when the timer started, so words that came in
// between appear together. An index of -1, or one past the rows after clearing, does nothing.
void TranscriptChatView::applyPendingRow()
{
    const int index = m_pendingRow;
    m_pendingRow = -1;
    if (m_session && index >= 0 && index < m_bubbles.size() && index < m_session->messages().size())
        m_bubbles.at(index)->setRevealedText(m_session->messages().at(index));
}

void TranscriptChatView::loadingChanged(bool loading)
{
    // Text still waiting for the timer is shown at once when the exchange ends.
    if (!loading && m_pendingRow >= 0)
        applyPendingRow();
    // Made visible before scrolling, because a hidden row takes no room and has no bottom edge to
    // scroll to.
    m_loading->setVisible(loading);
    refreshState();
    if (loading)
        scrollToBottomOf(m_loading);
}

// Derives what is visible and enabled from the session and the bubbles. It keeps no state of its
// own, so it may be called at any time and must be called after either changes.
void TranscriptChatView::refreshState()
{
    const bool loading = m_session && m_session->isLoading();
    const bool empty = m_bubbles.isEmpty();
    // Hidden while loading too, so the suggestions do not stand above the thinking row when no
    // bubble exists yet.
    m_empty->setVisible(empty && !loading);
    for (QAbstractButton *button : std::as_const(m_suggestions))
        button->setEnabled(!loading);
    m_lengthRow->setVisible(!empty);
    m_clear->setEnabled(!empty);
    const bool sendable = canSend();
    m_send->setEnabled(sendable);
}

bool TranscriptChatView::eventFilter(QObject *watched, QEvent *event)
{
    // Resizing the list from here does not resize the viewport in turn, since the vertical bar is
    // always shown and the horizontal one never.
    if ((watched == m_list && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)) ||
        (watched == m_scroll->viewport() && event->type() == QEvent::Resize)) {
        fitList();
    }
    // The event is only observed; the list and the viewport still get to handle it.
    return Screen::eventFilter(watched, event);
}

void TranscriptChatView::fitList()
{
    const QSize viewport = m_scroll->viewport()->size();
    const int rowsHeight = m_list->heightForWidth(viewport.width());
    // Before the rows are shown the layout has no heights to give.
    if (rowsHeight < 0)
        return;
    // Never shorter than the viewport: with 600 visible, rows of 250 give a list of 600 and
    // nothing to scroll, while rows of 900 give 900 and a scroll range of 300.
    const QSize size(viewport.width(), std::max(rowsHeight, viewport.height()));
    if (m_list->size() != size)
        m_list->resize(size);
}

// Brings the geometry up to date within this call. The order matters: pending requests first, then
// the list's size from the new heights, then the rows placed in that size.
void TranscriptChatView::settleLayout()
{
    // A changed row asks for a new layout through a posted request; take it now.
    QCoreApplication::sendPostedEvents(m_list, QEvent::LayoutRequest);
    fitList();
    m_rows->activate();
}

void TranscriptChatView::scrollToBottomOf(QWidget *widget)
{
    if (!widget || !isVisible())
        return;
    // Without this the positions read below would be those from before the newest row was added.
    settleLayout();
    QScrollBar *bar = m_scroll->verticalScrollBar();
    // Rows sit in blocks: their bottom edge counts in the list's coordinates.
    const int bottom = widget->mapTo(m_list, QPoint(0, widget->height())).y();
    // Puts the widget's bottom edge at the bottom of the viewport: a bottom of 900 with 600
    // visible scrolls to 300. A bottom of 400 would give -200, which the clamp raises to the bar's
    // minimum.
    const int target = bottom - m_scroll->viewport()->height();
    bar->setValue(std::clamp(target, bar->minimum(), bar->maximum()));
}

} // namespace ombrin
