/*
 * Builds the AI hub's screen: a tab strip, the selected tab's rows, a notice, the answer length,
 * the way back to the stored conversation and the ask field, with the chat as a second page over
 * them. Actions go to the model, and its signals come back to update the parts concerned. A new
 * route makes onRouteChanged() build a chat page, and goBack() clears the route, which removes it.
 * Changing the tab, accent, language, or the favorites or tools on show rebuilds the rows.
 * Replaced widgets are deleted later, since their own click or menu may still be running.
 */
#include "aihub/ai_hub_view.h"

#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "aihub/hub_rows.h"
#include "aihub/new_ai_tool_sheet.h"
#include "chat/answer_length_row.h"
#include "chat/transcript_chat_view.h"
#include "chat/translate_language_picker.h"
#include "share/ai_result_share_view.h"
#include "platform/text_trim.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/disc_widgets.h"
#include "ui/growing_text_field.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/tab_strip_scroll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// Shared with HubRow, so the header, strip and bars line up with the rows between them.
constexpr int inset = HubRow::horizontalInset;
// Rows with a symbol and rows with a language badge start their dividers at different distances.
constexpr int optionDividerInset = 58;
constexpr int translateDividerInset = 64;

QFont captionFont(FontWeight weight = FontWeight::Regular) { return AppFonts::system(12, weight); }

// One caption of the tab strip with its selection bar 6 pt below.
class TabCaption : public QAbstractButton
{
public:
    TabCaption(HubTab tab, QWidget *parent) : QAbstractButton(parent), m_tab(tab)
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        // Always at its ideal size: a narrow hub scrolls the strip instead of cutting captions.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // This name is also the text that sizeHint() measures and paintEvent() draws; the caption
        // has no other text.
        setAccessibleName(localized(toString(tab)));
        // Only Favorites needs a tooltip, because it is drawn as a star without its word.
        setToolTip(tab == HubTab::Favorites ? accessibleName() : QString());
    }

    QSize sizeHint() const override
    {
        // Measured in the semibold font even when not selected, so selecting a caption does not
        // widen it and push its neighbours aside.
        const QFontMetrics metrics(font(true));
        const int width = m_tab == HubTab::Favorites ? 16 : metrics.horizontalAdvance(accessibleName());
        // The text, a gap of 6 and a bar of 2: a text height of 17 gives 25. paintEvent() takes
        // the same 8 off again to find the caption's area.
        return QSize(width, metrics.height() + 6 + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = isChecked() ? AppAccent::of(this) : SystemColors::secondaryLabel();
        const QRectF caption(0, 0, width(), height() - 8);
        if (m_tab == HubTab::Favorites) {
            SymbolImage::paint(painter, caption, isChecked() ? QStringLiteral("star.fill") : QStringLiteral("star"), 15,
                               isChecked() ? FontWeight::Semibold : FontWeight::Regular, color);
        } else {
            painter.setFont(font(isChecked()));
            painter.setPen(color);
            painter.drawText(caption, Qt::AlignCenter, accessibleName());
        }
        if (isChecked())
            painter.fillRect(QRectF(0, height() - 2, width(), 2), AppAccent::of(this));
    }

private:
    // Hides QWidget::font() inside this class, so calls here must say whether the selected weight
    // is wanted.
    static QFont font(bool selected)
    {
        return AppFonts::system(TextStyle::Subheadline, selected ? FontWeight::Semibold : FontWeight::Regular);
    }

    HubTab m_tab;
};

// The face of the row that reopens the stored conversation.
class ConversationRow : public QAbstractButton
{
public:
    explicit ConversationRow(QWidget *parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(localized("Continue conversation"));
    }
    void setCount(int count)
    {
        m_count = count;
        // The size hint does not depend on the count, so a repaint is enough and no new layout is
        // needed.
        update();
    }
    QSize sizeHint() const override { return QSize(320, QFontMetrics(AppFonts::system(TextStyle::Subheadline)).height() + 20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), isDown() ? SystemColors::gray5() : SystemColors::secondaryBackground());
        const qreal middle = height() / 2.0;
        // The row is filled from both ends: x moves right past the bubble, right moves left past
        // the chevron and the count, and the title gets what remains. x ends at inset + 26; with a
        // count 70 wide, right ends at width - inset - 100.
        qreal x = inset;
        SymbolImage::paint(painter, QRectF(x, middle - 8, 16, 16), QStringLiteral("bubble.left.and.bubble.right.fill"), 15,
                           FontWeight::Regular, AppAccent::of(this));
        x += 16 + 10;
        qreal right = width() - inset;
        SymbolImage::paint(painter, QRectF(right - 10, middle - 5, 10, 10), QStringLiteral("chevron.right"), 10,
                           FontWeight::Semibold, SystemColors::gray3());
        right -= 10 + 10;
        const QString count = AIHubView::conversationCountText(m_count);
        painter.setFont(captionFont());
        painter.setPen(SystemColors::secondaryLabel());
        const qreal countWidth = QFontMetricsF(captionFont()).horizontalAdvance(count);
        painter.drawText(QRectF(right - countWidth, 0, countWidth, height()), Qt::AlignRight | Qt::AlignVCenter, count);
        right -= countWidth + 10;
        painter.setFont(AppFonts::system(TextStyle::Subheadline, FontWeight::Medium));
        painter.setPen(SystemColors::label());
        // In a very narrow row right can fall below x; the lower bound of 0 keeps the title's
        // rectangle from getting a negative width.
        painter.drawText(QRectF(x, 0, std::max<qreal>(0, right - x), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         accessibleName());
    }

private:
    int m_count = 0;
};

// The round accent button of the Custom tab's empty state.
class PlusCircleButton : public QAbstractButton
{
public:
    explicit PlusCircleButton(QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(52, 52);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(localized("New tool"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // darker(115) divides the brightness by 1.15, so a pressed button shows the accent at
        // about 87 percent.
        painter.setBrush(isDown() ? AppAccent::of(this).darker(115) : AppAccent::of(this));
        painter.drawEllipse(QRectF(rect()));
        SymbolImage::paint(painter, rect(), QStringLiteral("plus"), 22, FontWeight::Bold, Qt::white);
    }
};

// The ask field's capsule on the bar: a field's fill behind a text field that grows to four lines.
class AskCapsule : public QWidget
{
public:
    explicit AskCapsule(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColors::fieldOnBar());
        // Half the height gives round ends while the field is low, and the cap of 20 keeps a tall
        // one a rounded box: 36 high gives 18, 100 high gives 20.
        const qreal radius = std::min<qreal>(height() / 2.0, 20);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

// The sheets of the hub: a fixed height, the width of a form.
PresentedOverlay *presentHubSheet(QWidget *host, QWidget *content, int height)
{
    SheetOptions options;
    options.height = SheetHeight::points(height);
    options.width = 520;
    // The overlay is returned so that each caller can tie its content's own dismiss or cancel
    // signal to it.
    return presentSheet(host, content, options);
}

// The chat's way back to the tabs: a chevron and "AI Tools" in the accent.
void tintBackButton(QAbstractButton *back, const QColor &accent)
{
    // Icon and caption take their colour by different means, a drawn pixmap and the palette, so
    // both are set again whenever the accent changes.
    back->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("chevron.left"), 15, FontWeight::Semibold, accent)));
    QPalette palette = back->palette();
    palette.setColor(QPalette::ButtonText, accent);
    back->setPalette(palette);
}

void presentToolSheet(QWidget *host, NewAIToolSheet *sheet)
{
    // The sheet gets the host's accent before it is presented, so it already has it when it first
    // appears.
    AppAccent::set(sheet, AppAccent::of(host));
    PresentedOverlay *overlay = presentHubSheet(host, sheet, 640);
    // The overlay is the connection's context object: once it is destroyed, a late request from
    // the sheet calls nothing.
    QObject::connect(sheet, &NewAIToolSheet::dismissRequested, overlay, [overlay] { overlay->dismiss(); });
}

} // namespace

void AIHubView::registerResultSharing()
{
    // The presenter is set for the chat view class, not for one hub. It captures nothing and takes
    // the accent from the host it is given, so it does not depend on a hub being alive.
    TranscriptChatView::setSharePresenter([](QWidget *host, const AIShareItem &item) {
        auto *sheet = new AIResultShareView(item.title, item.body);
        AppAccent::set(sheet, AppAccent::of(host));
        PresentedOverlay *overlay = presentHubSheet(host, sheet, 480);
        QObject::connect(sheet, &ExportSheet::dismissRequested, overlay, [overlay] { overlay->dismiss(); });
    });
}

QString AIHubView::conversationCountText(int count)
{
    // %n is Qt's placeholder for a count; passing the number along lets the translation choose its
    // plural form.
    return localized("%n messages", count);
}

AIHubView::AIHubView(const LegacyNote &note, bool embedded, NotesViewModel &notesVM, FavoritesStore &favorites,
                     QWidget *parent)
    : Screen(parent)
    , m_note(note)
    , m_embedded(embedded)
    , m_model(new AIHubModel(note.id, notesVM, favorites, this))
    , m_notesVM(&notesVM)
{
    setObjectName(QStringLiteral("aiHub"));
    // The hub's own navigation: the tabs, and over them the chat of the current route.
    m_pages = new QStackedLayout(this);
    m_tabsPage = new QWidget(this);
    m_tabsPage->setObjectName(QStringLiteral("hubTabsPage"));
    m_pages->addWidget(m_tabsPage);
    auto *column = new QVBoxLayout(m_tabsPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // An embedded hub gets no header and so no close button of its own; dismissRequested comes
    // from that button.
    if (!m_embedded)
        column->addWidget(m_header = buildHeader());
    column->addWidget(buildTabStrip());
    column->addWidget(new SeparatorLine(this));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("tabContent"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    useSlimScrollBar(m_scroll);
    // Leaves the viewport unpainted, so the background behind the scroll area shows between and
    // below the rows.
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    column->addWidget(new SeparatorLine(this));
    column->addWidget(m_noticeBar = buildNoticeBar());
    column->addWidget(buildLengthRow());
    column->addWidget(m_conversationRow = buildConversationRow());
    column->addWidget(buildAskBar());

    // The content depends entirely on the selected tab, so it is built anew instead of keeping a
    // page for each tab.
    connect(m_model, &AIHubModel::selectedTabChanged, this, [this] {
        updateTabs();
        rebuildContent();
    });
    connect(m_model, &AIHubModel::lengthSliderChanged, this, [this] { m_lengthRow->setValue(m_model->lengthSlider()); });
    connect(m_model, &AIHubModel::inputTextChanged, this, [this] {
        // When the person types, the field already holds this text. Setting it again would move
        // the cursor to the start and drop the undo history.
        if (m_askField->toPlainText() != m_model->inputText())
            m_askField->setPlainText(m_model->inputText());
        updateSendButton();
    });
    connect(m_model, &AIHubModel::routeChanged, this, &AIHubView::onRouteChanged);
    connect(m_model, &AIHubModel::conversationCountChanged, this, &AIHubView::updateConversationRow);
    connect(m_model, &AIHubModel::noticeChanged, this, &AIHubView::updateNotice);
    connect(m_model, &AIHubModel::showMoreLanguagesChanged, this, [this] {
        // The flag falls when a translation runs or when the sheet has closed; a sheet that is
        // still up is dismissed here.
        if (!m_model->showMoreLanguages() && m_picker) {
            if (PresentedOverlay *sheet = PresentedOverlay::enclosing(m_picker))
                sheet->dismiss();
        }
    });
    connect(&m_model->favorites(), &FavoritesStore::favoriteKeysChanged, this, [this] {
        // Only Favorites lists its rows by the keys. The rows of other tabs read their star when
        // their menu opens and need no rebuild.
        if (m_model->selectedTab() == HubTab::Favorites)
            rebuildContent();
    });
    connect(&AIToolStore::shared(), &AIToolStore::toolsChanged, this, [this] {
        // Favorites and Custom are the two tabs that list the person's own tools.
        if (m_model->selectedTab() == HubTab::Favorites || m_model->selectedTab() == HubTab::Custom)
            rebuildContent();
    });
    // Rows fix their localized texts when they are built, so a change of language needs new rows.
    connect(&LanguageManager::shared(), &LanguageManager::changed, this, &AIHubView::rebuildContent);

    // The signals report only later changes, so the first state is applied by hand. This has to
    // follow the builders, which create the buttons, rows and labels these calls use.
    updateTabs();
    rebuildContent();
    updateConversationRow();
    updateSendButton();
    updateNotice();
}

AIHubView::~AIHubView() = default;

void AIHubView::applyPendingTab(std::optional<HubTab> &pending)
{
    m_model->applyPendingTab(pending);
}

void AIHubView::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    // The chat may have gained or lost messages while the hub was hidden, so the count is taken
    // again on each showing.
    m_model->refreshConversationCount();
}

void AIHubView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    // Parts that are not there are skipped: the back button, for one, exists only while a chat
    // page is open.
    if (m_lengthRow)
        m_lengthRow->setAccent(accent);
    if (m_noticeIcon)
        m_noticeIcon->setPixmap(SymbolImage::pixmap(QStringLiteral("info.circle"), 13, FontWeight::Regular, accent));
    if (m_backButton)
        tintBackButton(m_backButton, accent);
    // Language rows aside, marks and titles drawn in the accent got their colour when they were
    // built, so they are built again.
    rebuildContent();
    update();
}

// ---- Fixed parts ------------------------------------------------------------------------------------

QWidget *AIHubView::buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(inset, 16, inset, 12);
    row->addWidget(plainLabel(localized("AI Tools"), AppFonts::system(22, FontWeight::Bold), SystemColors::label(), header));
    row->addStretch(1);
    auto *close = new QToolButton(header);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("xmark"), 17, FontWeight::Semibold, SystemColors::secondaryLabel())));
    close->setIconSize(QSize(17, 17));
    close->setAccessibleName(localized("Close"));
    close->setToolTip(localized("Close"));
    PresentedOverlay::setCloseButton(close);
    // The hub does not close itself; it only asks, and whoever presented it has to act on the
    // signal.
    connect(close, &QToolButton::clicked, this, &AIHubView::dismissRequested);
    row->addWidget(close);
    return header;
}

QWidget *AIHubView::buildTabStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(inset, 10, inset, 0);
    row->setSpacing(24);
    // Buttons are appended in the order of shownHubTabs(). tabButton() and updateTabs() use an
    // index from that list on m_tabButtons, so the two must stay in step.
    for (HubTab tab : shownHubTabs()) {
        auto *caption = new TabCaption(tab, strip);
        caption->setObjectName(QStringLiteral("tab") + toString(tab));
        connect(caption, &QAbstractButton::clicked, this, [this, tab] {
            m_model->selectTab(tab);
            // A click toggles a checkable button before this runs, and selectTab() emits nothing
            // for the tab already selected. Without this call, a click on the current caption
            // would leave it unchecked.
            updateTabs();
        });
        m_tabButtons.append(caption);
        row->addWidget(caption, 0, Qt::AlignBottom);
    }
    row->addStretch(1);
    m_tabScroll = new TabStripScroll(strip, this);
    m_tabScroll->setObjectName(QStringLiteral("tabStrip"));
    return m_tabScroll;
}

QAbstractButton *AIHubView::tabButton(HubTab tab) const
{
    const qsizetype index = shownHubTabs().indexOf(tab);
    // A tab outside the strip, such as Ask, has index -1 and gives null, so callers have to check
    // the result.
    return index >= 0 ? m_tabButtons.value(index) : nullptr;
}

void AIHubView::updateTabs()
{
    const QList<HubTab> tabs = shownHubTabs();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        m_tabButtons[i]->setChecked(tabs[i] == m_model->selectedTab());
        // The strip may be wider than the hub, so the selected caption is scrolled into view with
        // a margin equal to the spacing between captions.
        if (tabs[i] == m_model->selectedTab())
            m_tabScroll->reveal(m_tabButtons[i], 24);
    }
}

QWidget *AIHubView::buildLengthRow()
{
    m_lengthRow = new AnswerLengthRow(AppAccent::of(this), this);
    // Set before the connection is made, so the starting value is not reported back to the model
    // as a change.
    m_lengthRow->setValue(m_model->lengthSlider());
    connect(m_lengthRow, &AnswerLengthRow::valueChanged, m_model, &AIHubModel::setLengthSlider);
    return m_lengthRow;
}

QWidget *AIHubView::buildConversationRow()
{
    auto *row = new ConversationRow(this);
    row->setObjectName(QStringLiteral("conversationRow"));
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QAbstractButton::clicked, m_model, &AIHubModel::openConversation);
    connect(row, &QWidget::customContextMenuRequested, this, [this, row](const QPoint &at) {
        auto *menu = new QMenu(this);
        // popup() returns at once, unlike exec(), so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QIcon(SymbolImage::pixmap(QStringLiteral("trash"), 16, FontWeight::Regular, SystemColors::red())),
                        localized("Clear conversation"), this, &AIHubView::confirmClearConversation);
        menu->popup(row->mapToGlobal(at));
    });
    return row;
}

void AIHubView::updateConversationRow()
{
    const int count = m_model->conversationCount();
    // The cast holds because the pointer comes from buildConversationRow(), which makes a
    // ConversationRow. That class is local to this source, so the member has a more general type.
    static_cast<ConversationRow *>(m_conversationRow)->setCount(count);
    // With no messages there is nothing to continue, and clearing the conversation makes the row
    // disappear.
    m_conversationRow->setVisible(count >= 1);
}

QWidget *AIHubView::buildAskBar()
{
    auto *bar = new FilledArea([] { return AnswerLengthRow::barMaterial(); }, this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(inset, 10, inset, 10);
    row->setSpacing(10);
    auto *capsule = new AskCapsule(bar);
    auto *capsuleRow = new QHBoxLayout(capsule);
    capsuleRow->setContentsMargins(14, 10, 14, 10);
    m_askField = new GrowingTextField(4, capsule);
    m_askField->setObjectName(QStringLiteral("askField"));
    m_askField->setPlaceholderText(localized("Ask anything about this transcript…"));
    capsuleRow->addWidget(m_askField);
    row->addWidget(capsule, 1, Qt::AlignVCenter);
    m_sendButton = new SendDisc(30, bar);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    // Aligned to the bottom, the disc stays beside the last line as the field grows.
    row->addWidget(m_sendButton, 0, Qt::AlignBottom);
    connect(m_sendButton, &QAbstractButton::clicked, m_model, &AIHubModel::sendInput);

    connect(m_askField, &QPlainTextEdit::textChanged, this, [this] {
        // After a question is sent the text travels the other way: sendInput() empties the model's
        // text, and inputTextChanged clears the field.
        m_model->setInputText(m_askField->toPlainText());
        updateSendButton();
    });
    return bar;
}

void AIHubView::updateSendButton()
{
    // Judged on the trimmed text, so spaces and tabs alone leave the button disabled, while the
    // model keeps the text as it was typed.
    m_sendButton->setEnabled(!trimSpacesAndTabs(m_model->inputText()).isEmpty());
    m_sendButton->update();
}

QWidget *AIHubView::buildNoticeBar()
{
    // Takes its fill from the same function as the ask bar, so the two bars match.
    auto *bar = new FilledArea([] { return AnswerLengthRow::barMaterial(); }, this);
    bar->setObjectName(QStringLiteral("hubNotice"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(inset, 10, inset, 10);
    row->setSpacing(8);
    m_noticeIcon = symbolLabel(QStringLiteral("info.circle"), 13, FontWeight::Regular, AppAccent::of(this), bar);
    row->addWidget(m_noticeIcon, 0, Qt::AlignTop);
    m_noticeText = plainLabel(QString(), captionFont(), SystemColors::label(), bar);
    // The reasons are whole sentences, which a narrow hub has to break over several lines.
    m_noticeText->setWordWrap(true);
    row->addWidget(m_noticeText, 1);
    bar->hide();
    return bar;
}

void AIHubView::updateNotice()
{
    m_noticeText->setText(m_model->notice());
    // Since the model also updates its notice when the note changes, the bar can vanish without an
    // action from the person.
    m_noticeBar->setVisible(!m_model->notice().isEmpty());
}

void AIHubView::onRouteChanged()
{
    // The keyboard follows the person: into the chat's input, and back to the ask field.
    QWidget *focused = window()->focusWidget();
    // Asked before the pages change, because hiding the page that holds the focus takes the focus
    // away from it. Focus elsewhere in the window is left alone.
    const bool focusInside = focused && isAncestorOf(focused);
    // buildChatPage() dereferences the view model, so a route without one falls through to the
    // tabs.
    if (const std::optional<ConversationRoute> route = m_model->route(); route && m_notesVM) {
        // A route can arrive while another chat is open; the old page goes first, as the members
        // hold just one.
        closeChatPage();
        m_chatPage = buildChatPage(*route);
        m_pages->addWidget(m_chatPage);
        m_pages->setCurrentWidget(m_chatPage);
        if (focusInside)
            m_chatView->inputField()->setFocus(Qt::OtherFocusReason);
    } else {
        closeChatPage();
        m_pages->setCurrentWidget(m_tabsPage);
        if (focusInside)
            m_askField->setFocus(Qt::OtherFocusReason);
    }
}

void AIHubView::goBack()
{
    // The model recounts the conversation; the route's change closes the chat.
    m_model->closeRoute();
}

QWidget *AIHubView::buildChatPage(const ConversationRoute &route)
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("hubChatPage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A route that only reopens the conversation holds no SeedTurn; get_if then gives null and the
    // chat starts without a seed.
    const auto *seed = std::get_if<SeedTurn>(&route);
    m_chatView = new TranscriptChatView(*m_notesVM, m_note, seed ? std::optional<SeedTurn>(*seed) : std::nullopt, page);
    // One bar: the way back beside the chat's title and clear button.
    auto *back = new QToolButton(page);
    back->setObjectName(QStringLiteral("hubBack"));
    back->setAutoRaise(true);
    back->setCursor(Qt::PointingHandCursor);
    back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back->setIconSize(QSize(15, 15));
    back->setText(localized("AI Tools"));
    back->setFont(AppFonts::system(TextStyle::Body));
    tintBackButton(back, AppAccent::of(this));
    back->setAccessibleName(localized("Back to AI Tools"));
    // Esc in the cover steps back to the tabs before it closes the cover.
    PresentedOverlay::setCloseButton(back);
    connect(back, &QToolButton::clicked, this, &AIHubView::goBack);
    m_chatView->setBarLeadingItem(back);
    // Without embedding the bar takes the header's place at the top of the hub, so it gets 12
    // above it instead of 6.
    m_chatView->titleBar()->layout()->setContentsMargins(inset - 6, m_embedded ? 6 : 12, inset - 4, 6);
    column->addWidget(m_chatView, 1);
    // Kept so that applyAccent() can tint the button again; closeChatPage() sets it back to null.
    m_backButton = back;
    return page;
}

void AIHubView::closeChatPage()
{
    if (!m_chatPage)
        return;
    // The back button that asked for this may still be running, so the page goes later.
    m_pages->removeWidget(m_chatPage);
    // Leaving the layout does not change the page's parent, so without hiding it could stay
    // visible over the tabs until it is deleted.
    m_chatPage->hide();
    m_chatPage->deleteLater();
    // Cleared now and not when the deletion happens, so onRouteChanged() can store a new page at
    // once and applyAccent() does not reach for the old button.
    m_chatPage = nullptr;
    m_chatView = nullptr;
    m_backButton = nullptr;
}

// ---- Tab content -------------------------------------------------------------------------------------

QList<HubRow *> AIHubView::rows() const
{
    // The entries are QPointers, so a row that has been destroyed is left out instead of returned
    // as a dangling pointer.
    QList<HubRow *> out;
    for (const QPointer<HubRow> &row : m_rows)
        if (row)
            out.append(row);
    return out;
}

void AIHubView::rebuildContent()
{
    if (!m_scroll)
        return;
    // The old rows may be running the menu entry that caused this, so they go later: taken out of
    // the scroll area first, which would delete them at once.
    if (m_content) {
        if (m_scroll->widget() == m_content)
            m_scroll->takeWidget();
        m_content->hide();
        m_content->deleteLater();
    }
    // The old rows live on until the event loop deletes them; forgetting them here makes rows()
    // report only the new ones.
    m_rows.clear();
    m_emptyState = nullptr;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(0);
    switch (m_model->selectedTab()) {
    case HubTab::Favorites: {
        const QSet<QString> &keys = m_model->favorites().favoriteKeys();
        // The keys are an unordered set, so the order comes from walking the tables: summaries,
        // rewrites, languages, then tools, whatever order they were starred in. A key that matches
        // no entry adds no row.
        QList<HubOption> summary, rewrite;
        QList<TranslateLang> langs;
        QList<CustomTool> tools;
        for (const HubOption &option : HubActions::summaryOptions())
            if (keys.contains(HubActions::optionKey(QStringLiteral("summary"), option)))
                summary.append(option);
        for (const HubOption &option : HubActions::rewriteOptions())
            if (keys.contains(HubActions::optionKey(QStringLiteral("rewrite"), option)))
                rewrite.append(option);
        for (const TranslateLang &lang : HubActions::translateLangs())
            if (keys.contains(HubActions::translateKey(lang.name)))
                langs.append(lang);
        for (const CustomTool &tool : AIToolStore::shared().tools())
            if (keys.contains(HubActions::toolKey(tool.id)))
                tools.append(tool);
        // The lists are tested and not the key set, so keys that match nothing still lead to the
        // empty state instead of a blank tab.
        if (summary.isEmpty() && rewrite.isEmpty() && langs.isEmpty() && tools.isEmpty()) {
            column->addWidget(buildEmptyState(QStringLiteral("star"),
                                              {localized("Star the actions you use most and they'll show up here.")}, false));
            break;
        }
        addOptionRows(column, summary, QStringLiteral("summary"), true);
        addOptionRows(column, rewrite, QStringLiteral("rewrite"), true);
        for (const TranslateLang &lang : langs)
            addTranslateRows(column, {lang});
        addToolRows(column, tools);
        break;
    }
    case HubTab::Summary:
    // selectTab() turns Ask into Summary before storing it; the case keeps the switch complete
    // with the same content.
    case HubTab::Ask:
        addOptionRows(column, HubActions::summaryOptions(), QStringLiteral("summary"), false);
        break;
    case HubTab::Rewrite:
        addOptionRows(column, HubActions::rewriteOptions(), QStringLiteral("rewrite"), false);
        break;
    case HubTab::Translate: {
        addTranslateRows(column, HubActions::translateLangs());
        // Opens a picker instead of running something, so unlike the language rows it gets a
        // chevron and no favorite entry.
        auto *more = new HubRow(HubRow::Mark::EllipsisBadge, QString(), localized("More languages…"), QString(), content);
        more->setObjectName(QStringLiteral("moreLanguages"));
        more->setVerticalPadding(10);
        more->setChevron(true);
        connect(more, &QAbstractButton::clicked, this, &AIHubView::presentLanguagePicker);
        m_rows.append(more);
        column->addWidget(more);
        break;
    }
    case HubTab::Custom: {
        const QList<CustomTool> &tools = AIToolStore::shared().tools();
        if (tools.isEmpty()) {
            column->addWidget(buildEmptyState(QStringLiteral("wand.and.stars"),
                                              {localized("Create your own AI tool"), localized("Click + to add instructions")},
                                              true));
            break;
        }
        addToolRows(column, tools);
        // The plus circle belongs to the empty state, so once there are tools this last row is the
        // way to add another.
        auto *add = new HubRow(HubRow::Mark::Symbol, QStringLiteral("plus"), localized("New tool"), QString(), content);
        add->setObjectName(QStringLiteral("newTool"));
        add->setTitleColor(AppAccent::of(this));
        connect(add, &QAbstractButton::clicked, this, &AIHubView::presentNewTool);
        m_rows.append(add);
        column->addWidget(add);
        break;
    }
    }
    // Takes up the spare height, so a few rows stay at the top of the resizable scroll area.
    column->addStretch(1);
    m_content = content;
    // The scroll area becomes the owner of content, which was created without a parent.
    m_scroll->setWidget(content);
}

// kind picks the full table and is passed on for the favorite key. Anything other than "summary"
// selects the rewrite table.
void AIHubView::addOptionRows(QVBoxLayout *column, const QList<HubOption> &options, const QString &kind, bool lastDivider)
{
    const QList<HubOption> &table = kind == QLatin1String("summary") ? HubActions::summaryOptions() : HubActions::rewriteOptions();
    for (const HubOption &option : options) {
        // Made without a parent: the column is already the layout of content, so addWidget() below
        // gives the row its owner.
        auto *row = new HubRow(HubRow::Mark::Symbol, option.icon, localized(option.title), localized(option.subtitle));
        row->setObjectName(option.id);
        row->setVerticalPadding(12);
        // The table's last option closes its own tab without a divider; in Favorites every row has one.
        const bool last = !table.isEmpty() && option.id == table.last().id;
        // -1 stands for no divider. On the Summary tab the last option gets -1 and the others 58;
        // in Favorites that same option gets 58 too.
        row->setDividerInset(last && !lastDivider ? -1 : optionDividerInset);
        // The handler holds its own copy of the option, because the lists built for Favorites are
        // locals that are gone by the time of a click.
        connect(row, &QAbstractButton::clicked, m_model, [this, option] { m_model->runOption(option); });
        addFavoriteEntry(row, HubActions::optionKey(kind, option));
        m_rows.append(row);
        column->addWidget(row);
    }
}

void AIHubView::addTranslateRows(QVBoxLayout *column, const QList<TranslateLang> &langs)
{
    for (const TranslateLang &lang : langs) {
        // The name is not localized here: the same string is shown, handed to runTranslation() and
        // made into the favorite key.
        auto *row = new HubRow(HubRow::Mark::Badge, lang.badge, lang.name, QString());
        row->setObjectName(QStringLiteral("translate:") + lang.name);
        row->setMarkColor(tileColor(lang.color));
        row->setVerticalPadding(10);
        row->setDividerInset(translateDividerInset);
        connect(row, &QAbstractButton::clicked, m_model, [this, name = lang.name] { m_model->runTranslation(name); });
        addFavoriteEntry(row, HubActions::translateKey(lang.name));
        m_rows.append(row);
        column->addWidget(row);
    }
}

void AIHubView::addToolRows(QVBoxLayout *column, const QList<CustomTool> &tools)
{
    for (const CustomTool &tool : tools) {
        auto *row = new HubRow(HubRow::Mark::Symbol, QStringLiteral("wand.and.stars"), tool.name, tool.detail);
        row->setObjectName(HubActions::toolKey(tool.id));
        row->setVerticalPadding(12);
        row->setDividerInset(optionDividerInset);
        connect(row, &QAbstractButton::clicked, m_model, [this, tool] { m_model->runTool(tool); });
        QMenu *menu = row->addOptionsMenu();
        // Made from the id and not the name, so two tools with the same name are starred
        // separately.
        const QString key = HubActions::toolKey(tool.id);
        // The handler keeps the tool as it was when the row was built. An edit in the store
        // rebuilds the tabs that list tools, so the next menu works on the new values.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, tool, key] {
            // A QMenu keeps its actions after closing; without this each opening would add the
            // three entries again.
            menu->clear();
            menu->addAction(QIcon(SymbolImage::pixmap(QStringLiteral("pencil"), 16, FontWeight::Regular, SystemColors::label())),
                            localized("Edit"), this, [this, tool] { presentEditTool(tool); });
            const bool starred = m_model->favorites().contains(key);
            menu->addAction(QIcon(SymbolImage::pixmap(starred ? QStringLiteral("star.slash") : QStringLiteral("star"), 16,
                                                      FontWeight::Regular, SystemColors::label())),
                            starred ? localized("Remove from Favorites") : localized("Add to Favorites"), this,
                            [this, key] { m_model->favorites().toggle(key); });
            menu->addAction(QIcon(SymbolImage::pixmap(QStringLiteral("trash"), 16, FontWeight::Regular, SystemColors::red())),
                            localized("Delete"), this, [this, tool] { confirmDeleteTool(tool); });
        });
        m_rows.append(row);
        column->addWidget(row);
    }
}

void AIHubView::addFavoriteEntry(HubRow *row, const QString &key)
{
    QMenu *menu = row->addOptionsMenu();
    // The entry's text is decided each time the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, key] {
        menu->clear();
        // In Favorites, taking the star away removes this very row: the change of keys rebuilds
        // the tab while the menu entry is still being handled.
        const bool starred = m_model->favorites().contains(key);
        menu->addAction(QIcon(SymbolImage::pixmap(starred ? QStringLiteral("star.slash") : QStringLiteral("star"), 16,
                                                  FontWeight::Regular, SystemColors::label())),
                        starred ? localized("Remove from Favorites") : localized("Add to Favorites"), this,
                        [this, key] { m_model->favorites().toggle(key); });
    });
}

QWidget *AIHubView::buildEmptyState(const QString &symbol, const QStringList &texts, bool plusButton)
{
    auto *state = new QWidget;
    state->setObjectName(QStringLiteral("emptyState"));
    auto *column = new QVBoxLayout(state);
    column->setContentsMargins(inset, 40, inset, 40);
    column->setSpacing(10);
    column->addWidget(symbolLabel(symbol, 34, FontWeight::Regular, AppAccent::of(this), state), 0, Qt::AlignHCenter);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // A title over a line (Custom) or one sentence (Favorites).
        const bool headline = texts.size() > 1 && i == 0;
        QLabel *label = plainLabel(texts[i], headline ? AppFonts::system(TextStyle::Headline) : AppFonts::system(16),
                                   headline ? SystemColors::label() : SystemColors::secondaryLabel(), state);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
    if (plusButton) {
        auto *plus = new PlusCircleButton(state);
        plus->setObjectName(QStringLiteral("newToolCircle"));
        connect(plus, &QAbstractButton::clicked, this, &AIHubView::presentNewTool);
        column->addSpacing(4);
        column->addWidget(plus, 0, Qt::AlignHCenter);
    }
    // rebuildContent() resets this pointer first, so it is set only while the current tab shows
    // its empty state.
    m_emptyState = state;
    return state;
}

// ---- Sheets and confirmations ------------------------------------------------------------------------

void AIHubView::presentNewTool()
{
    // nullopt opens the sheet without a tool to edit. The callback writes to the shared store and
    // captures nothing of the hub; the new row appears through toolsChanged.
    presentToolSheet(this, new NewAIToolSheet(std::nullopt, [](const CustomTool &tool) { AIToolStore::shared().add(tool); }));
}

void AIHubView::presentEditTool(const CustomTool &tool)
{
    // Follows the same path as a new tool, but the sheet starts from the given one and the result
    // goes to update() instead of add().
    presentToolSheet(this, new NewAIToolSheet(tool, [](const CustomTool &edited) { AIToolStore::shared().update(edited); }));
}

void AIHubView::confirmDeleteTool(const CustomTool &tool)
{
    // The answer comes after this method has returned, and the hub may be gone by then; the
    // handler checks before it uses the model.
    QPointer<AIHubView> self(this);
    presentAlert(this, localized("Delete “%1”?").arg(tool.name), localized("This can't be undone."),
                 {{localized("Delete"), AlertButton::Role::Destructive,
                   [self, tool] {
                       if (self)
                           self->m_model->deleteTool(tool);
                   }},
                  {localized("Cancel"), AlertButton::Role::Cancel, {}}});
}

void AIHubView::confirmClearConversation()
{
    // Guarded as in confirmDeleteTool(). The model counts again after clearing, and a count of 0
    // hides the conversation row.
    QPointer<AIHubView> self(this);
    presentAlert(this, localized("Clear this conversation?"), localized("This can't be undone."),
                 {{localized("Clear"), AlertButton::Role::Destructive,
                   [self] {
                       if (self)
                           self->m_model->clearConversation();
                   }},
                  {localized("Cancel"), AlertButton::Role::Cancel, {}}});
}

void AIHubView::presentLanguagePicker()
{
    // One picker at a time: another click while one exists does nothing.
    if (m_picker)
        return;
    QPointer<AIHubView> self(this);
    auto *picker = new TranslateLanguagePickerView(
        [self](const QString &name) {
            // Running the translation closes the picker.
            if (self)
                self->m_model->runTranslation(name);
        },
        AppAccent::of(this));
    // Stored before the flag is raised, because the handler of showMoreLanguagesChanged finds the
    // sheet to dismiss through this pointer.
    m_picker = picker;
    m_model->setShowMoreLanguages(true);
    PresentedOverlay *sheet = presentHubSheet(this, picker, 620);
    connect(picker, &TranslateLanguagePickerView::cancelled, sheet, [sheet] { sheet->dismiss(); });
    // Covers every way the sheet can close, Cancel included. After a translation the flag is
    // already down, so this call changes nothing; otherwise it resets the flag for the next
    // opening.
    connect(sheet, &PresentedOverlay::closed, this, [self] {
        if (self)
            self->m_model->setShowMoreLanguages(false);
    });
}

} // namespace ombrin
