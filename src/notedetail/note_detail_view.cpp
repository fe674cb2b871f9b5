#include "notedetail/note_detail_view.h"

#include "audio/audio_player_service.h"
#include "chat/transcript_chat_view.h"
#include "notedetail/aligned_transcript_model.h"
#include "notedetail/aligned_transcript_view.h"
#include "notedetail/note_detail_parts.h"
#include "notedetail/playback_controller.h"
#include "notedetail/summary_request.h"
#include "notedetail/summary_text.h"
#include "platform/clock.h"
#include "platform/shown_text.h"
#include "recording/inline_processing_stages.h"
#include "share/date_texts.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/markdown_text.h"
#include "ui/slim_scroll_bar.h"
#include "ui/slim_slider.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/tab_strip_scroll.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>


namespace ombrin {

namespace {

constexpr int margin = 20; // the standard margin

QColor faded(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QLabel *textLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent, bool wrap = true)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(wrap);
    Screen::setTextColor(label, color);
    return label;
}

QLabel *symbolLabel(const QString &symbol, qreal points, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(SymbolImage::pixmap(symbol, points, FontWeight::Regular, color));
    label->setFixedSize(qCeil(points), qCeil(points));
    return label;
}

// A rounded panel with a fill, holding a column.
class Panel : public QWidget
{
public:
    Panel(const QColor &fill, qreal radius, QWidget *parent) : QWidget(parent), m_fill(fill), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        p.fillPath(path, m_fill);
    }

private:
    QColor m_fill;
    qreal m_radius;
};

// The bullet of a summary row: a 6-point accent dot 7 points from the top.
class BulletDot : public QWidget
{
public:
    BulletDot(const QColor &accent, QWidget *parent) : QWidget(parent), m_color(faded(accent, 0.6))
    {
        setFixedSize(6, 13);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(QRectF(0, 7, 6, 6));
    }

private:
    QColor m_color;
};

FaceButton::Style capsuleStyle(const QString &symbol, const QFont &font, const QColor &fg, const QColor &fill,
                               int padX, int padY, bool fullWidth, qreal radius = -1)
{
    FaceButton::Style s;
    s.symbol = symbol;
    s.font = font;
    s.foreground = fg;
    s.fill = fill;
    s.padX = padX;
    s.padY = padY;
    s.fullWidth = fullWidth;
    s.radius = radius;
    s.gap = 6;
    return s;
}

} // namespace

NoteDetailView::NoteDetailView(NotesViewModel &notes, NotesPipeline *pipeline, const LegacyNote &note, QWidget *parent)
    : Screen(parent)
    , m_model(new NoteDetailModel(notes, pipeline, note, this))
    , m_player(new AudioPlayerService(this))
    , m_playback(new PlaybackController(*m_player, this))
    , m_transcript(new AlignedTranscriptModel(this))
{
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);

    // The navigation bar's two trailing items.
    auto *toolbar = new QHBoxLayout;
    m_toolbar = toolbar;
    toolbar->setContentsMargins(margin, 8, margin, 0);
    toolbar->setSpacing(14);
    toolbar->addStretch();
    auto *share = new QToolButton(this);
    m_shareButton = share;
    share->setAutoRaise(true);
    share->setAccessibleName(localized("Share or export"));
    share->setToolTip(localized("Share or export"));
    connect(share, &QToolButton::clicked, this, [this] { Q_EMIT shareRequested(m_model->note().id); });
    m_menuButton = new QToolButton(this);
    m_menuButton->setAutoRaise(true);
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setAccessibleName(localized("Actions"));
    auto *menu = new QMenu(m_menuButton);
    m_menuButton->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &NoteDetailView::populateMenu);
    toolbar->addWidget(share);
    toolbar->addWidget(m_menuButton);
    m_root->addLayout(toolbar);

    m_bottom = new QVBoxLayout;
    m_bottom->setContentsMargins(0, 0, 0, 0);
    m_bottom->setSpacing(0);

    m_dateTimer = Clock::shared().createTimer(this);
    m_dateTimer->setSingleShot(true);
    connect(m_dateTimer, &ClockTimer::timeout, this, &NoteDetailView::showDate);

    syncTranscriptModel();
    connect(m_model, &NoteDetailModel::noteChanged, this, [this] {
        syncTranscriptModel();
        refresh();
    });
    connect(m_model, &NoteDetailModel::tabChanged, this, &NoteDetailView::refresh);
    connect(m_model, &NoteDetailModel::editingChanged, this, &NoteDetailView::refresh);
    connect(m_model, &NoteDetailModel::summaryStateChanged, this, &NoteDetailView::refresh);
    connect(m_model, &NoteDetailModel::retryingChanged, this, &NoteDetailView::refresh);
    connect(&LanguageManager::shared(), &LanguageManager::changed, this, [this] {
        ++m_generation;
        refresh();
    });
    addHolder(m_bottom, m_bottomPart);
    m_root->addLayout(m_bottom);
    // Builds the content with the accent in force.
    applyAccent();
}

NoteDetailView::~NoteDetailView()
{
    // Nothing of the screen may run once its own part is destroyed, while its children go: the
    // date's timer and the player (its refresh and its output) stop here, with every part intact.
    m_dateTimer->stop();
    m_player->release();
}

void NoteDetailView::syncTranscriptModel()
{
    const QList<TranscriptSegment> segments = m_model->note().segments.value_or(QList<TranscriptSegment>());
    if (segments != m_transcript->segments() || m_transcript->rowCount() != segments.size())
        m_transcript->setSegments(segments, m_model->note().speakerNames);
}

void NoteDetailView::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    m_model->autoSummarizeIfNeeded();
}

void NoteDetailView::applyAccent()
{
    const QColor accent = AppAccent::of(this);
    m_shareButton->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("square.and.arrow.up"), 20, FontWeight::Regular, accent)));
    m_shareButton->setIconSize(QSize(20, 20));
    m_menuButton->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("circle-ellipsis"), 20, FontWeight::Regular, accent)));
    m_menuButton->setIconSize(QSize(20, 20));
    m_menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    refresh();
}

void NoteDetailView::seek(double seconds) { m_playback->seekTo(seconds, m_model->note().audioFilePath); }

QStringList NoteDetailView::menuEntries() const
{
    QStringList entries{localized("Copy Transcript")};
    if (m_model->note().summary)
        entries << localized("Copy Summary");
    if (m_model->note().translation)
        entries << localized("Copy Translation");
    entries << localized("Move to Folder") << localized("Delete Note");
    return entries;
}

void NoteDetailView::populateMenu()
{
    QMenu *menu = m_menuButton->menu();
    menu->clear();
    const QColor color = SystemColors::label();
    const auto icon = [&](const char *symbol, const QColor &c) {
        return QIcon(SymbolImage::pixmap(QString::fromLatin1(symbol), 16, FontWeight::Regular, c));
    };
    menu->addAction(icon("copy", color), localized("Copy Transcript"), this, [this] { m_model->copyTranscript(); });
    if (const std::optional<QString> summary = m_model->note().summary)
        menu->addAction(icon("copy", color), localized("Copy Summary"), this,
                        [text = *summary] { NoteDetailModel::copyToPasteboard(text); });
    if (const std::optional<QString> translation = m_model->note().translation)
        menu->addAction(icon("copy", color), localized("Copy Translation"), this,
                        [text = *translation] { NoteDetailModel::copyToPasteboard(text); });
    menu->addAction(icon("folder", color), localized("Move to Folder"), this,
                    [this] { Q_EMIT moveRequested(m_model->note().id); });
    // The destructive entry is red.
    menu->addAction(icon("trash", SystemColors::red()), localized("Delete Note"), this, [this] { m_model->deleteThisNote(); });
}

// ---- Content --------------------------------------------------------------------------------------

namespace {

// The text of a part's key: the values it is drawn from, one per field.
QString partKey(const QStringList &values) { return values.join(QChar(0x1f)); }

QString keyText(const std::optional<QString> &value) { return value ? QLatin1Char('=') + *value : QString(); }
QString keyText(const std::optional<QDateTime> &value) { return value ? value->toString(Qt::ISODateWithMs) : QString(); }
QString keyText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

void NoteDetailView::refresh()
{
    if (!m_root)
        return;
    // Content rebuilt under the focus (the tab or the Edit button just clicked) makes Qt hand the
    // focus on as if by Tab, to the next button: the ask-AI bar or the sidebar's Record card, where
    // a Space would open the AI hub or start a recording. The screen keeps the focus instead.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool focusInside = focused && (focused == this || isAncestorOf(focused));
    const QString frame = frameKey();
    if (!m_content || frame != m_frameKey) {
        buildFrame();
        m_frameKey = frame;
    }
    refreshParts();
    if (focusInside && QApplication::focusWidget() != focused.data())
        setFocus(Qt::OtherFocusReason);
}

QString NoteDetailView::frameKey() const
{
    const bool conversation = m_model->layout() == NoteDetailModel::Layout::Conversation;
    return partKey({QString::number(m_generation), keyText(conversation), keyText(m_model->showsTabRow()),
                    QString::number(int(m_model->detailTab()))});
}

QWidget *NoteDetailView::addHolder(QBoxLayout *layout, Part &part, int stretch)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout->addWidget(holder, stretch);
    holder->hide();
    part = Part{holder, nullptr, QString(), false};
    return holder;
}

void NoteDetailView::fill(Part &part, const QString &key, const std::function<QWidget *()> &build)
{
    if (!part.holder)
        return;
    // A part whose widget went elsewhere (a new chat for a hub action) is built again.
    if (part.built && part.key == key && (part.widget || part.holder->isHidden()))
        return;
    QWidget *old = part.widget;
    QWidget *fresh = build();
    // The chat and the hub are kept by the frame, never by a part.
    if (old && old != fresh && old != m_chatView && old != m_hub) {
        part.holder->layout()->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    if (fresh) {
        if (fresh->parentWidget() != part.holder)
            fresh->setParent(part.holder);
        if (part.holder->layout()->indexOf(fresh) < 0)
            part.holder->layout()->addWidget(fresh);
        fresh->show();
    }
    part.holder->setVisible(fresh != nullptr);
    part.widget = fresh;
    part.key = key;
    part.built = true;
}

void NoteDetailView::buildFrame()
{
    const int scrollPosition = m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
    const bool conversation = m_model->layout() == NoteDetailModel::Layout::Conversation;
    const bool showsChat = conversation && m_model->detailTab() == NoteDetailTab::Chat;
    const bool showsTools = conversation && m_model->detailTab() == NoteDetailTab::Tools;
    // The chat keeps its input and scroll position while its tab stays selected, and the Tools
    // tab's hub its state while that tab shows; each goes with its tab.
    if (m_chatView) {
        m_chatView->hide();
        if (showsChat) {
            m_chatView->setParent(this);
        } else {
            m_chatView->deleteLater();
            m_chatView = nullptr;
        }
    }
    if (m_hub) {
        m_hub->hide();
        if (showsTools) {
            m_hub->setParent(this);
        } else {
            m_hub->deleteLater();
            m_hub = nullptr;
        }
    }
    if (m_content) {
        m_root->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_editor = nullptr;
    m_alignedView = nullptr;
    m_scroll = nullptr;
    for (Part *part : {&m_headerPart, &m_upperPart, &m_summaryPart, &m_transcriptHeaderPart, &m_transcriptBodyPart,
                       &m_conversationPart})
        *part = Part();

    QWidget *content = nullptr;
    if (conversation) {
        content = new QWidget(this);
        auto *outer = new QVBoxLayout(content);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        addHolder(outer, m_headerPart);
        addHolder(outer, m_upperPart);
        addHolder(outer, m_conversationPart, 1);
    } else {
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("noteScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        useSlimScrollBar(scroll);
        auto *inner = new QWidget(scroll);
        inner->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        auto *column = new QVBoxLayout(inner);
        column->setContentsMargins(0, 16, 0, 16);
        column->setSpacing(20);
        addHolder(column, m_headerPart);
        addHolder(column, m_upperPart);
        if (m_model->showsTabRow() && (m_model->detailTab() == NoteDetailTab::Summary ||
                                       m_model->detailTab() == NoteDetailTab::Transcript)) {
            auto *tab = new QWidget(inner);
            auto *tabColumn = new QVBoxLayout(tab);
            tabColumn->setContentsMargins(margin, 0, margin, 0);
            if (m_model->detailTab() == NoteDetailTab::Summary) {
                addHolder(tabColumn, m_summaryPart);
            } else {
                tabColumn->setSpacing(12);
                addHolder(tabColumn, m_transcriptHeaderPart);
                addHolder(tabColumn, m_transcriptBodyPart);
            }
            column->addWidget(tab);
        }
        column->addStretch(1);
        scroll->setWidget(inner);
        m_scroll = scroll;
        content = scroll;
    }
    m_content = content;
    m_root->insertWidget(1, content, 1);
    if (m_scroll)
        m_scroll->verticalScrollBar()->setValue(scrollPosition);
}

void NoteDetailView::refreshParts()
{
    const LegacyNote &note = m_model->note();
    const QString accent = AppAccent::of(this).name(QColor::HexArgb);
    const bool conversation = m_model->layout() == NoteDetailModel::Layout::Conversation;

    // The date's text moves on by itself (see showDate); the header is built again for the rest.
    const QString headerKey = partKey({accent, note.displayTitle(), note.createdAt.toString(Qt::ISODateWithMs), note.formattedDuration()});
    fill(m_headerPart, headerKey, [this, conversation] {
        QWidget *header = buildHeader();
        header->setContentsMargins(margin, conversation ? 10 : 0, margin, 0);
        return header;
    });

    if (conversation || m_model->showsTabRow()) {
        fill(m_upperPart, partKey({accent, QString::number(int(m_model->detailTab()))}), [this, conversation] {
            QWidget *tabs = buildTabRow();
            tabs->setContentsMargins(margin, conversation ? 14 : 0, margin, conversation ? 4 : 0);
            return tabs;
        });
    } else {
        const QString statusKey = partKey({accent, QString::number(int(m_model->statusSection())),
                                           keyText(note.lastTranscriptionError), keyText(note.podcastJobID.has_value()),
                                           keyText(m_model->isRetrying()), keyText(m_model->transcriptionShownStart()),
                                           keyText(m_model->hasAudioFile()), keyText(m_model->audioBeingWritten())});
        fill(m_upperPart, statusKey, [this] { return buildStatusSection(); });
    }

    if (conversation) {
        const bool chat = m_model->detailTab() == NoteDetailTab::Chat;
        fill(m_conversationPart, chat ? QStringLiteral("chat") : partKey({QStringLiteral("tools"), keyText(bool(m_favorites))}),
             [this] { return buildConversationBody(); });
    }

    if (m_summaryPart.holder) {
        const QString summaryKey =
            partKey({accent, keyText(m_model->transcriptPresent()), keyText(m_model->isSummarizing()),
                     keyText(m_model->summaryPresent()), keyText(note.summary), QString::number(int(m_model->summaryStyle())),
                     QString::number(m_model->summaryLengthValue()), keyText(m_model->summaryError()),
                     keyText(m_model->summaryStartedAt())});
        fill(m_summaryPart, summaryKey, [this] {
            auto *summary = new QWidget(this);
            auto *column = new QVBoxLayout(summary);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(18);
            addSummaryTab(column);
            return summary;
        });
    }

    if (m_transcriptHeaderPart.holder) {
        fill(m_transcriptHeaderPart, partKey({accent, keyText(m_model->isEditing())}),
             [this] { return buildTranscriptHeader(); });
        // The editor depends on nothing but being in edit mode: it keeps its cursor and undo history.
        const QString bodyKey = m_model->isEditing() ? QStringLiteral("editor")
                                : m_model->showsAlignedTranscript() ? partKey({QStringLiteral("aligned"), accent})
                                                                    : partKey({QStringLiteral("plain"), note.transcript});
        fill(m_transcriptBodyPart, bodyKey, [this] { return buildTranscriptBody(); });
    }

    const QString bottomKey =
        m_model->showsBottomBars()
            ? partKey({accent, QString::number(m_generation), keyText(m_model->hasAudioFile()), keyText(note.audioFilePath),
                       QString::number(note.duration), keyText(m_model->showsLostAudio()), keyText(note.lastTranscriptionError)})
            : QString();
    fill(m_bottomPart, bottomKey, [this] { return buildBottomBars(); });
}

QWidget *NoteDetailView::buildConversationBody()
{
    if (m_model->detailTab() == NoteDetailTab::Chat) {
        if (!m_chatView) {
            m_chatView = new TranscriptChatView(m_model->notesViewModel(), m_model->note(), std::nullopt, this);
            // Under this screen's bar the chat shows no bar of its own: its clear button joins the
            // share button and the menu.
            m_chatView->moveClearButtonTo(m_toolbar, m_toolbar->indexOf(m_shareButton));
        }
        return m_chatView;
    }
    QWidget *tools = buildToolsTab();
    return tools ? tools : buildPlaceholder(localized("Tools"));
}

QWidget *NoteDetailView::buildHeader()
{
    const LegacyNote &note = m_model->note();
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *title = textLabel(note.displayTitle(), AppFonts::fraunces(28), SystemColors::label(), header);
    title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 4);
    column->addWidget(title);
    auto *meta = new QHBoxLayout;
    meta->setSpacing(14);
    const QColor secondary = SystemColors::secondaryLabel();
    const QFont font = AppFonts::jakarta(14);
    const auto item = [&](const char *symbol, const QString &text) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(symbolLabel(QString::fromLatin1(symbol), 14, secondary, header));
        QLabel *label = textLabel(text, font, secondary, header, false);
        row->addWidget(label);
        meta->addLayout(row);
        return label;
    };
    m_dateLabel = item("calendar", QString());
    m_dateLabel->setObjectName(QStringLiteral("noteDate"));
    showDate();
    item("clock", note.formattedDuration());
    meta->addStretch();
    column->addLayout(meta);
    return header;
}

void NoteDetailView::showDate()
{
    // "5 sec. ago" is written again each time it moves on, as long as the screen shows it.
    if (!m_dateLabel) {
        m_dateTimer->stop();
        return;
    }
    const QDateTime created = m_model->note().createdAt;
    const QDateTime now = Clock::shared().now();
    m_dateLabel->setText(DateTexts::relativeShort(created, now));
    m_dateTimer->start(std::chrono::milliseconds(now.msecsTo(DateTexts::relativeShortChange(created, now))));
}

QWidget *NoteDetailView::buildStatusSection()
{
    const LegacyNote &note = m_model->note();
    const QColor accent = AppAccent::of(this);
    auto *outer = new QWidget(this);
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(margin, 0, margin, 0);
    switch (m_model->statusSection()) {
    case NoteDetailModel::StatusSection::None:
        delete outer;
        return nullptr;
    case NoteDetailModel::StatusSection::Processing: {
        auto *panel = new Panel(faded(SystemColors::secondaryLabel(), 0.06), 14, outer);
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(12);
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        // Until the recording is on the disk nothing is uploaded, and a close would lose it: no step
        // runs and no figure counts yet.
        const bool writing = m_model->audioBeingWritten();
        const QColor tint = writing ? SystemColors::orange() : accent;
        row->addWidget(symbolLabel(QStringLiteral("info.circle"), 12, tint, panel), 0, Qt::AlignTop);
        QLabel *info = textLabel(writing ? localized("Your recording is still being written to the disk. Keep Ombrin open "
                                                     "until it is saved; transcription starts then.")
                                         : localized("It is safe to leave. We'll notify you when it's ready."),
                                 AppFonts::system(12), tint, panel);
        info->setObjectName(QStringLiteral("processingInfo"));
        row->addWidget(info, 1);
        column->addLayout(row);
        column->addWidget(writing ? new InlineProcessingStages(std::nullopt, -1, panel)
                                  : new InlineProcessingStages(m_model->transcriptionShownStart(), 1, panel));
        outerLayout->addWidget(panel);
        break;
    }
    case NoteDetailModel::StatusSection::Failed: {
        auto *panel = new Panel(faded(SystemColors::red(), 0.08), 12, outer);
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(8);
        auto *titleRow = new QHBoxLayout;
        titleRow->setSpacing(6);
        const QFont callout = AppFonts::system(16, FontWeight::Bold);
        titleRow->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 16, SystemColors::red(), panel));
        titleRow->addWidget(textLabel(localized("Transcription failed"), callout, SystemColors::red(), panel), 1);
        column->addLayout(titleRow);
        const QFont caption = AppFonts::system(12);
        if (note.lastTranscriptionError)
            column->addWidget(textLabel(shownMessage(*note.lastTranscriptionError), caption, SystemColors::secondaryLabel(), panel));
        // A job is tried again on the service; anything else only from its audio, and a note whose
        // audio was lost has nothing to try again with.
        const bool retryable = !note.audioLost();
        if (!note.podcastJobID && retryable)
            column->addWidget(textLabel(localized("Your audio is saved."), caption, SystemColors::secondaryLabel(), panel));
        if (retryable) {
            column->addSpacing(2);
            auto *retry = new FaceButton(localized("Try Again"),
                                         capsuleStyle(QStringLiteral("rotate-ccw"), callout, Qt::white, accent, 16, 10, true, 10),
                                         panel);
            retry->setObjectName(QStringLiteral("tryAgain"));
            retry->setEnabled(!m_model->isRetrying());
            connect(retry, &QAbstractButton::clicked, this, [this] { m_model->retryFailedNote(); });
            column->addWidget(retry);
        }
        outerLayout->addWidget(panel);
        break;
    }
    }
    return outer;
}

QWidget *NoteDetailView::buildTabRow()
{
    // The captions keep their full width: in a narrow pane (a long language at the smallest window)
    // the row scrolls sideways instead of widening the screen past the window's edge.
    auto *outer = new QWidget(this);
    auto *outerLayout = new QHBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(26);
    const QColor accent = AppAccent::of(this);
    const std::pair<NoteDetailTab, const char *> tabs[] = {{NoteDetailTab::Summary, QT_TRID_NOOP("Summary")},
                                                           {NoteDetailTab::Transcript, QT_TRID_NOOP("Transcript")},
                                                           {NoteDetailTab::Chat, QT_TRID_NOOP("AI Chat")},
                                                           {NoteDetailTab::Tools, QT_TRID_NOOP("Tools")}};
    QWidget *selected = nullptr;
    for (const auto &[tab, title] : tabs) {
        auto *button = new NoteTabButton(localized(title), row);
        button->setSelectedTab(m_model->detailTab() == tab, accent);
        connect(button, &QAbstractButton::clicked, this, [this, tab = tab] { m_model->selectTab(tab); });
        layout->addWidget(button, 0, Qt::AlignVCenter);
        if (m_model->detailTab() == tab)
            selected = button;
    }
    layout->addStretch();
    auto *strip = new TabStripScroll(row, outer);
    strip->setObjectName(QStringLiteral("noteTabStrip"));
    outerLayout->addWidget(strip);
    if (selected)
        strip->reveal(selected, 26);
    return outer;
}

void NoteDetailView::addSummaryTab(QVBoxLayout *column)
{
    QWidget *parent = column->parentWidget();
    const QColor accent = AppAccent::of(this);
    const QColor secondary = SystemColors::secondaryLabel();
    const bool summarizing = m_model->isSummarizing();
    const LegacyNote &note = m_model->note();

    if (m_model->transcriptPresent()) {
        auto *styles = new QHBoxLayout;
        styles->setSpacing(6);
        const std::tuple<SummaryStyle, const char *, const char *> chips[] = {
            {SummaryStyle::Paragraph, "align-left", QT_TRID_NOOP("Paragraph")}, {SummaryStyle::Bullets, "list.bullet", QT_TRID_NOOP("Bullets")}};
        for (const auto &[style, symbol, title] : chips) {
            const bool selected = m_model->summaryStyle() == style;
            auto *chip = new FaceButton(localized(title),
                                        capsuleStyle(QString::fromLatin1(symbol), AppFonts::jakarta(13, FontWeight::Semibold),
                                                     selected ? accent : secondary,
                                                     selected ? faded(accent, 0.14) : SystemColors::secondaryBackground(),
                                                     12, 7, false),
                                        parent);
            chip->setEnabled(!summarizing);
            connect(chip, &QAbstractButton::clicked, this, [this, style = style] { m_model->changeSummaryStyle(style); });
            styles->addWidget(chip);
        }
        styles->addStretch();
        column->addLayout(styles);

        auto *lengthRow = new QHBoxLayout;
        lengthRow->setSpacing(12);
        lengthRow->addWidget(textLabel(localized("Length"), AppFonts::system(12), secondary, parent, false));
        // The slim slider leaves the wheel to the page, so no step is ever shown that was not committed.
        auto *slider = new SlimSlider(0, 4, parent);
        slider->setObjectName(QStringLiteral("summaryLengthSlider"));
        slider->setTint(accent);
        slider->setValue(SummaryText::lengthStep(m_model->summaryLengthValue()));
        slider->setEnabled(!summarizing);
        static const char *const words[] = {QT_TRID_NOOP("Shortest"), QT_TRID_NOOP("Short"), QT_TRID_NOOP("Medium"), QT_TRID_NOOP("Long"), QT_TRID_NOOP("Longest")};
        auto *stepLabel = textLabel(localized(words[SummaryText::lengthStep(m_model->summaryLengthValue())]),
                                    AppFonts::system(12, FontWeight::Bold), accent, parent, false);
        stepLabel->setObjectName(QStringLiteral("summaryLengthStep"));
        stepLabel->setFixedWidth(70);
        stepLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The drag's step stays on the slider and its label; the model takes it when the drag ends
        // (a change of the model's value rebuilds the tab, which must not happen under the pointer).
        connect(slider, &SlimSlider::valueEdited, stepLabel, [slider, stepLabel](double step) {
            slider->setValue(step);
            stepLabel->setText(localized(words[SummaryText::lengthStep(step)]));
        });
        connect(slider, &SlimSlider::committed, this, [this, slider] {
            m_model->setSummaryLengthValue(slider->value());
            m_model->commitSummaryLength();
        });
        lengthRow->addWidget(slider, 1, Qt::AlignVCenter);
        lengthRow->addWidget(stepLabel);
        column->addLayout(lengthRow);
    }

    if (summarizing)
        column->addWidget(new SummaryProgressView(m_model->summaryStartedAt(), note.summary.has_value(), accent, parent));

    const NoteDetailModel::SummaryBlock block = m_model->summaryBlock();
    if (block == NoteDetailModel::SummaryBlock::Summary) {
        const QStringList lines = SummaryText::lines(*note.summary);
        const QFont body = AppFonts::jakarta(17);
        if (lines.size() < 2) {
            auto *text = new MarkdownLabel(parent);
            text->setFont(body);
            text->setLineSpacing(5);
            Screen::setTextColor(text, SystemColors::label());
            text->setMarkdown(*note.summary);
            text->setObjectName(QStringLiteral("summaryText"));
            column->addWidget(text);
        } else {
            auto *bullets = new QWidget(parent);
            bullets->setObjectName(QStringLiteral("summaryBullets"));
            auto *list = new QVBoxLayout(bullets);
            list->setContentsMargins(0, 0, 0, 0);
            list->setSpacing(12);
            for (const QString &line : lines) {
                auto *row = new QHBoxLayout;
                row->setSpacing(10);
                row->addWidget(new BulletDot(accent, bullets), 0, Qt::AlignTop);
                auto *text = new MarkdownLabel(bullets);
                text->setFont(body);
                text->setLineSpacing(3);
                Screen::setTextColor(text, SystemColors::label());
                text->setMarkdown(SummaryText::withoutListMarker(line));
                row->addWidget(text, 1);
                list->addLayout(row);
            }
            column->addWidget(bullets);
        }
        if (!summarizing) {
            FaceButton::Style style = capsuleStyle(QStringLiteral("refresh-cw"), AppFonts::system(13, FontWeight::Medium),
                                                   secondary, Qt::transparent, 0, 4, false);
            style.gap = 5;
            style.centred = false;
            auto *regenerate = new FaceButton(localized("Regenerate"), style, parent);
            regenerate->setObjectName(QStringLiteral("regenerate"));
            regenerate->setEnabled(m_model->transcriptPresent());
            connect(regenerate, &QAbstractButton::clicked, this, [this] { m_model->generateSummary(true); });
            column->addWidget(regenerate, 0, Qt::AlignLeft);
        }
    } else if (block == NoteDetailModel::SummaryBlock::Preparing) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 24, 0, 24);
        row->setSpacing(10);
        row->addStretch();
        auto *spinner = new QLabel(parent);
        spinner->setPixmap(SymbolImage::pixmap(QStringLiteral("loader"), 18, FontWeight::Regular, secondary));
        row->addWidget(spinner);
        auto *preparing = textLabel(localized("Preparing your summary…"), AppFonts::jakarta(15), secondary, parent, false);
        preparing->setObjectName(QStringLiteral("summaryPreparing"));
        row->addWidget(preparing);
        row->addStretch();
        column->addLayout(row);
    } else if (block == NoteDetailModel::SummaryBlock::Empty) {
        auto *empty = new QVBoxLayout;
        empty->setContentsMargins(0, 24, 0, 24);
        empty->setSpacing(12);
        auto *icon = symbolLabel(QStringLiteral("scroll-text"), 34, secondary, parent);
        empty->addWidget(icon, 0, Qt::AlignHCenter);
        auto *title = textLabel(localized("No summary yet"), AppFonts::system(TextStyle::Headline), SystemColors::label(), parent);
        title->setAlignment(Qt::AlignHCenter);
        empty->addWidget(title);
        auto *text = textLabel(localized("Generate an AI summary of this note."), AppFonts::system(TextStyle::Subheadline),
                               secondary, parent);
        text->setAlignment(Qt::AlignHCenter);
        empty->addWidget(text);
        auto *generate = new FaceButton(localized("Generate Summary"),
                                        capsuleStyle(QString(), AppFonts::system(TextStyle::Headline), Qt::white, accent,
                                                     16, 13, true, 12),
                                        parent);
        generate->setObjectName(QStringLiteral("generateSummary"));
        generate->setEnabled(m_model->transcriptPresent());
        connect(generate, &QAbstractButton::clicked, this, [this] { m_model->generateSummary(true); });
        empty->addWidget(generate);
        column->addLayout(empty);
    }

    if (const std::optional<QString> error = m_model->summaryError()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 13, SystemColors::red(), parent),
                       0, Qt::AlignTop);
        auto *label = textLabel(shownMessage(*error), AppFonts::system(TextStyle::Footnote), SystemColors::red(), parent);
        label->setObjectName(QStringLiteral("summaryError"));
        row->addWidget(label, 1);
        column->addLayout(row);
    }

    auto *actions = new QHBoxLayout;
    actions->setSpacing(10);
    const QFont actionFont = AppFonts::system(TextStyle::Subheadline, FontWeight::Semibold);
    auto *share = new FaceButton(localized("Share"), capsuleStyle(QStringLiteral("square.and.arrow.up"), actionFont, accent,
                                                                 faded(accent, 0.12), 12, 11, true),
                                 parent);
    auto *translate = new FaceButton(localized("Translate"), capsuleStyle(QStringLiteral("languages"), actionFont, accent,
                                                                         faded(accent, 0.12), 12, 11, true),
                                     parent);
    connect(share, &QAbstractButton::clicked, this, [this] { Q_EMIT shareRequested(m_model->note().id); });
    connect(translate, &QAbstractButton::clicked, this, [this] { m_model->openTranslateTool(); });
    actions->addWidget(share, 1);
    actions->addWidget(translate, 1);
    column->addLayout(actions);
}

QWidget *NoteDetailView::buildTranscriptHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto *title = textLabel(localized("Transcript").toUpper(), AppFonts::system(12, FontWeight::Bold),
                            SystemColors::secondaryLabel(), header, false);
    row->addWidget(title);
    row->addStretch();
    FaceButton::Style editStyle = capsuleStyle(QString(), AppFonts::system(16), AppAccent::of(this), Qt::transparent, 0, 4, false);
    auto *edit = new FaceButton(m_model->isEditing() ? localized("Done") : localized("Edit"), editStyle, header);
    edit->setObjectName(QStringLiteral("editDone"));
    connect(edit, &QAbstractButton::clicked, this, [this] {
        m_model->toggleTranscriptEditing();
        // Edit puts the cursor in the editor, ready for typing.
        if (m_editor)
            m_editor->setFocus(Qt::OtherFocusReason);
    });
    row->addWidget(edit);
    return header;
}

QWidget *NoteDetailView::buildTranscriptBody()
{
    m_editor = nullptr;
    m_alignedView = nullptr;
    if (m_model->isEditing()) {
        auto *editor = new QPlainTextEdit(this);
        // The reading size stays while editing.
        editor->setFont(AppFonts::jakarta(17));
        editor->setPlainText(m_model->editedTranscript());
        editor->setMinimumHeight(200);
        editor->setFrameShape(QFrame::NoFrame);
        makeSlim(editor->verticalScrollBar());
        editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border-radius: 8px; padding: 8px; }")
                                  .arg(faded(SystemColors::secondaryLabel(), 0.05).name(QColor::HexArgb)));
        connect(editor, &QPlainTextEdit::textChanged, this,
                [this, editor] { m_model->setEditedTranscript(editor->toPlainText()); });
        m_editor = editor;
        return editor;
    }
    if (m_model->showsAlignedTranscript()) {
        auto *view = new AlignedTranscriptView(*m_transcript, *m_player, [this](double t) { seek(t); }, this);
        view->setAccent(AppAccent::of(this));
        m_alignedView = view;
        return view;
    }
    // Rich text only for the line spacing: the transcript itself goes in escaped, its spaces kept.
    const QFont reading = AppFonts::jakarta(17);
    auto *text = textLabel(QString(), reading, SystemColors::label(), this);
    text->setTextFormat(Qt::RichText);
    text->setText(QStringLiteral("<div style=\"line-height: %1; white-space: pre-wrap;\">%2</div>")
                      .arg(MarkdownLabel::lineHeight(reading, 4), m_model->note().transcript.toHtmlEscaped()));
    text->setObjectName(QStringLiteral("plainTranscript"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

QWidget *NoteDetailView::buildPlaceholder(const QString &title)
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(margin, 40, margin, 40);
    layout->addStretch();
    auto *label = textLabel(title, AppFonts::fraunces(22), SystemColors::secondaryLabel(), box);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
    layout->addStretch();
    return box;
}

// ---- Bottom bars ----------------------------------------------------------------------------------

QWidget *NoteDetailView::buildBottomBars()
{
    m_playbackBar = nullptr;
    m_askBar = nullptr;
    if (!m_model->showsBottomBars())
        return nullptr;
    const QColor accent = AppAccent::of(this);
    auto *bars = new Panel(SystemColors::isDark() ? QColor(30, 30, 30, 235) : QColor(249, 249, 249, 240), 0, this);
    auto *column = new QVBoxLayout(bars);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_model->hasAudioFile()) {
        auto *bar = new PlaybackBar(*m_playback, *m_model->note().audioFilePath,
                                    m_model->note().duration, accent, bars);
        bar->setContentsMargins(margin, 8, margin, 4);
        m_playbackBar = bar;
        column->addWidget(bar);
    } else if (m_model->showsLostAudio()) {
        // Where the player would be: why there is nothing to play.
        auto *lost = new QWidget(bars);
        lost->setObjectName(QStringLiteral("lostAudio"));
        auto *row = new QHBoxLayout(lost);
        row->setContentsMargins(margin, 10, margin, 2);
        row->setSpacing(8);
        const QColor secondary = SystemColors::secondaryLabel();
        row->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 12, SystemColors::orange(), lost), 0, Qt::AlignTop);
        QLabel *text = textLabel(shownMessage(*m_model->note().lastTranscriptionError), AppFonts::system(12), secondary, lost);
        text->setObjectName(QStringLiteral("lostAudioText"));
        row->addWidget(text, 1);
        column->addWidget(lost);
    }
    auto *ask = new QWidget(bars);
    auto *row = new QHBoxLayout(ask);
    row->setContentsMargins(margin, 10, margin, 10);
    row->setSpacing(10);
    auto *badge = new FaceButton(localized("AI"), capsuleStyle(QStringLiteral("sparkles"),
                                                                    AppFonts::system(TextStyle::Subheadline, FontWeight::Bold),
                                                                    Qt::white, accent, 13, 11, false),
                                 ask);
    badge->setFixedHeight(40);
    FaceButton::Style promptStyle = capsuleStyle(QString(), AppFonts::system(TextStyle::Subheadline),
                                                 SystemColors::secondaryLabel(), SystemColors::fieldOnBar(), 16, 11, true);
    promptStyle.centred = false;
    auto *prompt = new FaceButton(localized("Ask AI about this transcript…"), promptStyle, ask);
    prompt->setFixedHeight(40);
    prompt->setAccessibleName(localized("Ask AI about this transcript"));
    badge->setAccessibleName(localized("Ask AI about this transcript"));
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(badge), static_cast<QAbstractButton *>(prompt)})
        connect(button, &QAbstractButton::clicked, this, [this] { Q_EMIT aiHubRequested(m_model->note().id); });
    row->addWidget(badge);
    row->addWidget(prompt, 1);
    m_askBar = ask;
    column->addWidget(ask);
    return bars;
}

} // namespace ombrin
