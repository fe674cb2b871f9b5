#include "library/notes_list_view.h"

#include "library/add_to_ombrin_sheet.h"
#include "library/folder_cards_section.h"
#include "library/folder_editor_view.h"
#include "library/folder_style.h"
#include "library/link_import_sheet.h"
#include "library/move_to_folder_view.h"
#include "library/note_action_sheet.h"
#include "library/note_row_delegate.h"
#include "library/notes_list_content.h"
#include "library/sheet_host.h"
#include "pipeline/file_import_service.h"
#include "platform/clock.h"
#include "platform/recording_file.h"
#include "platform/text_trim.h"
#include "share/day_change.h"
#include "share/share_sheet_view.h"
#include "store/notes_view_model.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/child_visibility.h"
#include "ui/frame_ticker.h"
#include "ui/language_manager.h"
#include "ui/opaque_paint.h"
#include "ui/presentation.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/tab_strip_scroll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QResizeEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace std::chrono_literals;

namespace ombrin {

namespace {

// The round buttons of the header: a symbol on a 34 pt circle, filled with the accent or plain.
class HeaderButton : public QAbstractButton
{
public:
    HeaderButton(QString symbol, bool filled, QWidget *parent) : QAbstractButton(parent), m_symbol(std::move(symbol)), m_filled(filled)
    {
        setFixedSize(34, 34);
        setCursor(Qt::PointingHandCursor);
    }
    void setSymbol(const QString &symbol, bool active)
    {
        m_symbol = symbol;
        m_active = active;
        update();
    }
    QString symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = AppAccent::of(this);
        p.setPen(Qt::NoPen);
        p.setBrush(m_filled ? accent : SystemColors::secondaryBackground());
        p.drawEllipse(rect());
        const QColor tint = m_filled ? Qt::white : (m_active ? accent : SystemColors::label());
        SymbolImage::paint(p, rect(), m_symbol, 14, FontWeight::Semibold, tint);
    }

private:
    QString m_symbol;
    bool m_filled;
    bool m_active = false;
};

class SymbolButton : public QAbstractButton
{
public:
    SymbolButton(QString symbol, QWidget *parent) : QAbstractButton(parent), m_symbol(std::move(symbol))
    {
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(p, rect(), m_symbol, 15, FontWeight::Regular, SystemColors::secondaryLabel());
    }

private:
    QString m_symbol;
};

QString fileDialogFilter(const QString &title, const QStringList &mimeTypes)
{
    QMimeDatabase db;
    QStringList patterns;
    for (const QString &name : mimeTypes) {
        if (name.endsWith(QLatin1String("/*"))) {
            const QString prefix = name.chopped(1);
            for (const QMimeType &type : db.allMimeTypes())
                if (type.name().startsWith(prefix))
                    patterns << type.globPatterns();
        } else {
            patterns << db.mimeTypeForName(name).globPatterns();
        }
    }
    patterns.removeDuplicates();
    return title + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QLabel *secondaryLabel(QWidget *parent, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

NotesListView::NotesListView(NotesViewModel &notes, Inputs inputs, QWidget *parent)
    : QWidget(parent), m_notes(notes), m_inputs(std::move(inputs)), m_content(new NotesListContent(this))
{
    setObjectName(QStringLiteral("notesList"));
    // It paints every pixel: the window does not fill the background below it first.
    setPaintsOpaque(this, SystemColors::background());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: title, space, search and add buttons.
    auto *header = new QWidget(this);
    header->setAccessibleName(QStringLiteral("Ombrin"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 22, 20, 12);
    headerRow->setSpacing(10);
    auto *title = new QLabel(localized("Notes"), header);
    QFont display = AppFonts::fraunces(22, FontWeight::Semibold);
    display.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    title->setFont(display);
    auto *search = new HeaderButton(QStringLiteral("magnifyingglass"), false, header);
    search->setObjectName(QStringLiteral("searchButton"));
    search->setAccessibleName(localized("Search"));
    auto *add = new HeaderButton(QStringLiteral("plus"), true, header);
    add->setObjectName(QStringLiteral("addButton"));
    add->setAccessibleName(localized("Add to Ombrin"));
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    headerRow->addWidget(search);
    headerRow->addWidget(add);
    column->addWidget(header);
    m_searchButton = search;
    connect(search, &QAbstractButton::clicked, this, &NotesListView::toggleSearch);
    connect(add, &QAbstractButton::clicked, this, [this] { setShowAddSheet(true); });

    // The search row is built when search opens (or a search is already set): the first screen
    // has no use for a text field.

    // Folder strip.
    m_folderCards = new FolderCardsSection(m_notes, this);
    auto *stripRow = new QWidget(this);
    auto *stripLayout = new QVBoxLayout(stripRow);
    stripLayout->setContentsMargins(0, 4, 0, 8);
    // A long name pushes the "plus" past the edge: the strip scrolls as the tab rows do, with their
    // chevrons, which step from card to card.
    auto *stripScroll = new TabStripScroll(m_folderCards, stripRow);
    stripScroll->setObjectName(QStringLiteral("folderStrip"));
    stripScroll->setStops(
        [cards = m_folderCards] {
            QList<QRect> stops;
            for (const FolderCardsSection::Card &card : cards->cards())
                stops << card.rect.toAlignedRect();
            stops << cards->newFolderRect().toAlignedRect();
            return stops;
        },
        0);
    stripLayout->addWidget(stripScroll);
    m_folderStrip = stripRow;
    column->addWidget(stripRow);
    connect(m_folderCards, &FolderCardsSection::newFolderRequested, this, [this] { presentFolderEditor(std::nullopt); });
    connect(m_folderCards, &FolderCardsSection::editFolderRequested, this,
            [this](const LegacyFolder &folder) { presentFolderEditor(folder); });
    connect(m_folderCards, &FolderCardsSection::deleteFolderRequested, this, &NotesListView::requestDeleteFolder);

    // The notes.
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("notes"));
    m_list->setModel(m_content);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    useSlimScrollBar(m_list);
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    m_list->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    m_list->viewport()->setAutoFillBackground(false);
    m_delegate = new NoteRowDelegate(*m_content,
                                     {[this] { return m_selection; },
                                      [this] {
                                          const int row = m_swipedNote ? m_content->rowOf(*m_swipedNote) : -1;
                                          return NoteRowDelegate::Swiped{row, row >= 0 ? m_swipedEdge : SwipeEdge::None};
                                      },
                                      [this] { return m_notes.searchText(); }, [this](int row) { return snippetForRow(row); },
                                      [] { return Clock::shared().now(); },
                                      [this](const QString &file) -> std::optional<QDateTime> {
                                          const auto written = m_audioWrittenAt.constFind(file);
                                          return written == m_audioWrittenAt.cend() ? std::nullopt : std::optional(*written);
                                      }},
                                     this);
    m_list->setItemDelegate(m_delegate);
    column->addWidget(m_list, 1);

    // Empty state, over the list.
    m_empty = new QWidget(this);
    m_empty->setObjectName(QStringLiteral("emptyState"));
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setContentsMargins(20, 24, 20, 24);
    emptyColumn->setSpacing(8);
    m_emptySymbol = new QLabel(m_empty);
    m_emptySymbol->setAlignment(Qt::AlignCenter);
    m_emptyHeading = secondaryLabel(m_empty, AppFonts::system(TextStyle::Subheadline, FontWeight::Bold), SystemColors::secondaryLabel());
    m_emptyLine = secondaryLabel(m_empty, AppFonts::system(TextStyle::Caption2), SystemColors::gray());
    emptyColumn->addWidget(m_emptySymbol);
    emptyColumn->addWidget(m_emptyHeading);
    emptyColumn->addWidget(m_emptyLine);
    emptyColumn->addStretch(1);

    connect(RecordingFile::events(), &RecordingFileEvents::fileFinished, this, &NotesListView::audioWritten);
    // The elapsed time of transcribing rows moves once a second.
    m_ticker = Clock::shared().createTimer(this);
    connect(m_ticker, &ClockTimer::timeout, this, &NotesListView::tickTranscribing);
    m_ticker->start(1s);
    // "Today" and "Yesterday" move at midnight, with nothing else changing.
    DayChange::watch(this, [this](const QDate &) { rebuild(); });

    // The light rows are the list's source: each of their changes rebuilds the lines.
    NotesListModel *rows = m_notes.listModel();
    // A search or folder choice only picks among the lines already made.
    auto changed = [this] {
        m_lines.invalidate();
        rebuild();
    };
    connect(rows, &QAbstractItemModel::rowsInserted, this, changed);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(rows, &QAbstractItemModel::rowsMoved, this, changed);
    connect(rows, &QAbstractItemModel::dataChanged, this, changed);
    connect(rows, &QAbstractItemModel::modelReset, this, changed);
    connect(&m_notes, &NotesViewModel::searchTextChanged, this, &NotesListView::rebuild);
    connect(&m_notes, &NotesViewModel::selectedFolderIDChanged, this, &NotesListView::rebuild);
    // Folder names are taken when lines are completed: the outline stays.
    connect(&m_notes, &NotesViewModel::foldersChanged, this, &NotesListView::rebuild);
    connect(&m_notes, &NotesViewModel::showErrorChanged, this, &NotesListView::showErrorAlert);
    rebuild();
}

NotesListView::~NotesListView()
{
    // Sheets sit on the window, above this screen: they go with it (the window builds the list again
    // on a language change and shows the add sheet again when its flag is still up).
    for (PresentedOverlay *overlay : {m_addSheet.data(), m_sheet.data(), m_meetingJoin.data()}) {
        if (overlay) {
            overlay->disconnect(this);
            overlay->dismiss();
        }
    }
}

void NotesListView::rebuild()
{
    m_press.reset();
    m_source = m_notes.filteredRows();
    m_snippets.clear();
    // No notes, no lines: an empty list does not need the calendar that dates them.
    if (m_notes.listModel()->rows().isEmpty()) {
        m_content->setEntries({});
    } else {
        // An outline, completed row by row as rows are painted: a first screen of ten thousand notes
        // completes only the lines it shows.
        m_content->setEntries(m_lines.lines(m_source, m_notes.listModel()->rows(), Clock::shared().now()),
                              NotesListContent::completer(m_source, m_notes.folders(),
                                                          [this](const QUuid &id) { return m_notes.note(id); }));
    }
    if (m_swipedNote && m_content->rowOf(*m_swipedNote) < 0)
        setSwipedOpen(std::nullopt, SwipeEdge::None);
    refreshTopSection();
}

QLineEdit *NotesListView::searchField()
{
    buildSearchRow();
    return m_searchField;
}

void NotesListView::buildSearchRow()
{
    if (m_searchRow)
        return;
    m_searchRow = new QWidget(this);
    m_searchRow->setObjectName(QStringLiteral("searchRow"));
    auto *searchOuter = new QHBoxLayout(m_searchRow);
    searchOuter->setContentsMargins(16, 4, 16, 8);
    auto *searchBox = new QWidget(m_searchRow);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setAttribute(Qt::WA_StyledBackground);
    searchBox->setStyleSheet(QStringLiteral("#searchBox { background: rgba(128,128,128,31); border-radius: 10px; }"));
    auto *searchLine = new QHBoxLayout(searchBox);
    searchLine->setContentsMargins(12, 8, 12, 8);
    searchLine->setSpacing(8);
    auto *glass = new SymbolButton(QStringLiteral("magnifyingglass"), searchBox);
    glass->setEnabled(false);
    m_searchField = new QLineEdit(searchBox);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setFrame(false);
    m_searchField->setPlaceholderText(localized("Search notes & transcripts"));
    m_searchField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_clearButton = new SymbolButton(QStringLiteral("xmark.circle.fill"), searchBox);
    m_clearButton->setObjectName(QStringLiteral("clearSearch"));
    m_clearButton->setAccessibleName(localized("Clear search"));
    searchLine->addWidget(glass);
    searchLine->addWidget(m_searchField, 1);
    searchLine->addWidget(m_clearButton);
    searchOuter->addWidget(searchBox);
    // Below the header, above the folder strip.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_searchRow);
    m_searchRow->hide();
    m_clearButton->hide();
    // Tab goes from the header's buttons into the search row, as the layout reads.
    QWidget::setTabOrder(findChild<QWidget *>(QStringLiteral("addButton")), glass);
    QWidget::setTabOrder(glass, m_searchField);
    QWidget::setTabOrder(m_searchField, m_clearButton);
    connect(m_searchField, &QLineEdit::textEdited, this, [this](const QString &text) { m_notes.setSearchText(text); });
    connect(m_clearButton, &QAbstractButton::clicked, this, [this] { m_notes.setSearchText(QString()); });
}

void NotesListView::refreshTopSection()
{
    if (m_searchRow || !m_notes.searchText().isEmpty()) {
        buildSearchRow();
        if (m_searchField->text() != m_notes.searchText())
            m_searchField->setText(m_notes.searchText());
        setChildShown(m_clearButton, !m_notes.searchText().isEmpty());
        // A search in force shows its row (a list built again while one was set, after a language
        // change or a trip to Settings): the list is never filtered by a text nobody can see.
        if (!m_showSearch && !m_notes.searchText().isEmpty())
            setSearchShown(true);
    }
    setChildShown(m_folderStrip, !m_notes.folders().isEmpty());
    m_folderCards->update();
    const bool showEmpty = m_content->noteCount() == 0;
    // Drawn only while shown: a list with notes (the first screen, a search keystroke) renders no symbol.
    if (showEmpty) {
        const EmptyState empty = emptyState(m_notes.selectedFolderID().has_value());
        const QColor symbolColor = SystemColors::withOpacity(AppAccent::of(this), 0.5);
        const QString symbolKey = empty.symbol + QLatin1Char(' ') + symbolColor.name(QColor::HexArgb);
        if (symbolKey != m_emptySymbolKey) {
            m_emptySymbolKey = symbolKey;
            m_emptySymbol->setPixmap(SymbolImage::pixmap(empty.symbol, 28, FontWeight::Regular, symbolColor));
        }
        m_emptyHeading->setText(empty.heading);
        m_emptyLine->setText(empty.line);
    }
    setChildShown(m_empty, showEmpty);
    placeEmptyState();
    m_list->viewport()->update();
}

void NotesListView::placeEmptyState()
{
    m_empty->setGeometry(m_list->geometry().adjusted(0, 0, 0, 0));
    m_empty->raise();
}

void NotesListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeEmptyState();
}

void NotesListView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

NotesListView::EmptyState NotesListView::emptyState(bool folderSelected)
{
    if (folderSelected)
        return {QStringLiteral("folder"), localized("No recordings in this folder"), localized("Move recordings here, or record a new one.")};
    return {QStringLiteral("mic.badge.plus"), localized("No recordings yet"),
            localized("Click the record button, or import audio or video above.")};
}

bool NotesListView::emptyStateShown() const { return !m_empty->isHidden(); }

std::optional<LegacyNote> NotesListView::noteById(const QUuid &id) const { return m_notes.note(id); }

std::optional<QString> NotesListView::snippetForRow(int row)
{
    const NotesListEntry &entry = m_content->entry(row);
    const auto cached = m_snippets.constFind(entry.facts.id);
    if (cached != m_snippets.constEnd())
        return *cached;
    std::optional<QString> snippet;
    if (entry.sourceIndex >= 0 && entry.sourceIndex < m_source.size())
        snippet = m_notes.searchSnippet(m_source.at(entry.sourceIndex).id);
    m_snippets.insert(entry.facts.id, snippet);
    return snippet;
}

void NotesListView::tickTranscribing()
{
    // The running times move once a second; the spinners and waveforms move with the frame clock
    // while a transcribing row is in view.
    if (repaintTranscribingRows() && isVisible())
        FrameTicker::shared().subscribe(this, [this] {
            if (!repaintTranscribingRows() || !isVisible())
                FrameTicker::shared().unsubscribe(this);
        });
    else
        FrameTicker::shared().unsubscribe(this);
}

bool NotesListView::repaintTranscribingRows()
{
    // Only the visible transcribing rows are redrawn.
    const QRect visible = m_list->viewport()->rect();
    const QModelIndex first = m_list->indexAt(visible.topLeft());
    if (!first.isValid())
        return false;
    bool any = false;
    for (int row = first.row(); row < m_content->rowCount(); ++row) {
        const QModelIndex index = m_content->index(row);
        const QRect area = m_list->visualRect(index);
        if (area.top() > visible.bottom())
            break;
        if (m_content->isProcessing(row)) {
            m_list->viewport()->update(area);
            any = true;
        }
    }
    return any;
}

void NotesListView::audioWritten(const QString &path)
{
    bool waited = false;
    for (int row = 0; row < m_content->rowCount() && !waited; ++row)
        waited = m_content->isProcessing(row) && m_content->entry(row).facts.audioFile == path;
    if (!waited)
        return;
    m_audioWrittenAt.insert(path, Clock::shared().now());
    // The notice gives way to the transcription's label, which may take another number of lines.
    m_list->doItemsLayout();
    m_list->viewport()->update();
}

void NotesListView::setSelectedNoteID(const std::optional<QUuid> &id)
{
    if (m_selection == id)
        return;
    const std::optional<QUuid> old = m_selection;
    m_selection = id;
    for (const std::optional<QUuid> &changed : {old, id}) {
        if (!changed)
            continue;
        const int row = m_content->rowOf(*changed);
        if (row >= 0)
            m_list->viewport()->update(m_list->visualRect(m_content->index(row)));
    }
    Q_EMIT selectionChanged(id);
}

void NotesListView::updateRow(const std::optional<QUuid> &id)
{
    const int row = id ? m_content->rowOf(*id) : -1;
    if (row >= 0)
        m_list->viewport()->update(m_list->visualRect(m_content->index(row)));
}

void NotesListView::setSwipedOpen(const std::optional<QUuid> &id, SwipeEdge edge)
{
    const std::optional<QUuid> old = m_swipedNote;
    m_swipedNote = edge == SwipeEdge::None ? std::nullopt : id;
    m_swipedEdge = m_swipedNote ? edge : SwipeEdge::None;
    updateRow(old);
    updateRow(m_swipedNote);
}

void NotesListView::swipe(const QUuid &id, bool towardsTrailing)
{
    const SwipeEdge opposite = towardsTrailing ? SwipeEdge::Leading : SwipeEdge::Trailing;
    if (m_swipedNote == id && m_swipedEdge == opposite)
        setSwipedOpen(std::nullopt, SwipeEdge::None);
    else
        setSwipedOpen(id, towardsTrailing ? SwipeEdge::Trailing : SwipeEdge::Leading);
}

void NotesListView::setSearchShown(bool shown)
{
    m_showSearch = shown;
    buildSearchRow();
    m_searchRow->setVisible(shown);
    static_cast<HeaderButton *>(m_searchButton)->setSymbol(shown ? QStringLiteral("xmark") : QStringLiteral("magnifyingglass"), shown);
    m_searchButton->setAccessibleName(shown ? localized("Close search") : localized("Search"));
}

void NotesListView::toggleSearch()
{
    const bool wasShown = m_showSearch;
    setSearchShown(!wasShown);
    if (wasShown) {
        m_notes.setSearchText(QString());
        m_searchField->clearFocus();
    } else {
        m_searchField->setFocus();
    }
    QTimer::singleShot(0, this, &NotesListView::placeEmptyState);
}

// ---- Presentations ------------------------------------------------------------------------------

QWidget *NotesListView::presented() const
{
    if (m_addSheet)
        return m_addSheet;
    if (m_sheet)
        return m_sheet;
    return nullptr;
}

void NotesListView::presentContent(QWidget *content, const QSize &size, QPointer<PresentedOverlay> *slot)
{
    PresentedOverlay *dialog = SheetHost::present(this, content, size);
    if (slot)
        *slot = dialog;
    else
        m_sheet = dialog;
}

void NotesListView::setShowAddSheet(bool show)
{
    if (show == showAddSheet())
        return;
    if (!show) {
        PresentedOverlay *sheet = m_addSheet;
        m_addSheet = nullptr;
        sheet->dismiss();
        Q_EMIT showAddSheetChanged(false);
        return;
    }
    AddToOmbrinSheet::Actions actions;
    actions.onRecord = [this] { handOffFromAddSheet(m_inputs.onRecord); };
    if (m_inputs.onLiveMeeting)
        actions.onLive = [this] { handOffFromAddSheet(m_inputs.onLiveMeeting); };
    if (m_inputs.makeMeetingJoinSheet && m_inputs.makeMeetingBot)
        actions.onMeeting = [this] { handOffFromAddSheet([this] { presentMeetingJoin(); }); };
    actions.onUploadAudio = [this] { handOffFromAddSheet([this] { presentImport(false); }); };
    actions.onUploadVideo = [this] { handOffFromAddSheet([this] { presentImport(true); }); };
    actions.onPodcast = [this] {
        handOffFromAddSheet([this] {
            auto *sheet = new LinkImportSheet(LinkImportSheet::Kind::Podcast, [this](QString link, std::optional<QString>) {
                return m_inputs.importPodcast(link);
            });
            presentContent(sheet, sheet->sizeHint());
        });
    };
    actions.onVideoURL = [this] {
        handOffFromAddSheet([this] {
            auto *sheet = new LinkImportSheet(LinkImportSheet::Kind::Video, m_inputs.importVideo);
            presentContent(sheet, sheet->sizeHint());
        });
    };
    auto *sheet = new AddToOmbrinSheet(actions);
    presentContent(sheet, QSize(460, 450), &m_addSheet);
    connect(m_addSheet, &PresentedOverlay::closed, this, [this] {
        if (m_addSheet) {
            m_addSheet = nullptr;
            Q_EMIT showAddSheetChanged(false);
        }
    });
    Q_EMIT showAddSheetChanged(true);
}

void NotesListView::handOffFromAddSheet(std::function<void()> action)
{
    if (m_inputs.onImportEngaged)
        m_inputs.onImportEngaged();
    setShowAddSheet(false);
    // The next presentation waits until the sheet has gone; nothing cancels it but this screen's end.
    Clock::shared().singleShot(addSheetHandOff, this, [action] {
        if (action)
            action();
    });
}

void NotesListView::presentMeetingJoin()
{
    if (showMeetingJoin() || !m_inputs.makeMeetingJoinSheet)
        return;
    SheetOptions options;
    options.height = SheetHeight::ofWindow(1.0); // the large detent: as tall as the window allows
    m_meetingJoin = presentSheet(this, m_inputs.makeMeetingJoinSheet([this](QString link) { joinMeeting(link); }), options);
}

void NotesListView::joinMeeting(const QString &link)
{
    if (m_meetingJoin)
        m_meetingJoin->dismiss();
    // The cover waits until the sheet has gone.
    Clock::shared().singleShot(addSheetHandOff, this, [this, link] {
        if (m_inputs.makeMeetingBot)
            m_activeMeeting = presentCover(this, m_inputs.makeMeetingBot(link));
    });
}

void NotesListView::presentImport(bool video)
{
    const QString filter = video ? fileDialogFilter(localized("Movies"), FileImportService::videoTypes())
                                 : fileDialogFilter(localized("Audio"), FileImportService::audioTypes());
    auto *dialog = new QFileDialog(this, video ? localized("Upload video") : localized("Upload audio"), QDir::homePath(), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { handleFilePickerResult(path, std::nullopt); });
    dialog->open();
}

void NotesListView::handleFilePickerResult(const std::optional<QString> &path, const std::optional<QString> &error)
{
    if (error) {
        m_notes.setErrorMessage(*error);
        m_notes.setShowError(true);
        return;
    }
    if (!path || path->isEmpty())
        return;
    if (m_inputs.onImportFile)
        m_inputs.onImportFile(*path);
}

void NotesListView::showErrorAlert()
{
    if (!m_notes.showError() || m_errorAlert)
        return;
    const std::optional<QString> error = m_notes.errorMessage();
    auto *box = new QMessageBox(QMessageBox::Warning, localized("Error"),
                                error ? shownMessage(*error) : localized("An unknown error occurred"), QMessageBox::NoButton, this);
    box->setTextFormat(Qt::PlainText);
    box->addButton(localized("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this] { m_notes.setShowError(false); });
    m_errorAlert = box;
    arrangeAlert(box);
    box->open();
}

void NotesListView::beginRename(const QUuid &id)
{
    const std::optional<LegacyNote> note = noteById(id);
    if (!note)
        return;
    m_noteToRename = note;
    m_renameText = note->title;
    auto *box = new QDialog(this);
    box->setObjectName(QStringLiteral("renameAlert"));
    box->setWindowTitle(localized("Rename Note"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    auto *column = new QVBoxLayout(box);
    auto *heading = new QLabel(localized("Rename Note"), box);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *message = new QLabel(localized("Enter a new name for this note"), box);
    auto *field = new QLineEdit(m_renameText, box);
    field->setObjectName(QStringLiteral("renameField"));
    field->setPlaceholderText(localized("Note title"));
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(localized("Cancel"), box);
    auto *save = new QPushButton(localized("Save"), box);
    save->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addWidget(heading);
    column->addWidget(message);
    column->addWidget(field);
    column->addLayout(buttons);
    connect(field, &QLineEdit::textEdited, this, [this](const QString &text) { m_renameText = text; });
    connect(cancel, &QPushButton::clicked, box, &QDialog::reject);
    connect(save, &QPushButton::clicked, box, [this, box] {
        commitRename(m_renameText);
        box->accept();
    });
    m_renameAlert = box;
    box->open();
    field->selectAll();
    field->setFocus();
}

void NotesListView::commitRename(const QString &text)
{
    m_renameText = text;
    if (m_renameAlert) {
        QWidget *alert = m_renameAlert;
        m_renameAlert = nullptr;
        alert->close();
    }
    if (!m_noteToRename)
        return;
    // Spaces and tabs around the name go; a blank name changes nothing.
    const QString trimmed = trimSpacesAndTabs(text);
    if (trimmed.isEmpty())
        return;
    m_notes.updateTitle(m_noteToRename->id, trimmed);
}

PresentedOverlay *NotesListView::presentShareSheet(QWidget *host, NotesViewModel &notes, const QUuid &id)
{
    const std::optional<LegacyNote> note = notes.note(id);
    return note ? SheetHost::present(host, new ShareSheetView(*note), QSize(440, 560)) : nullptr;
}

PresentedOverlay *NotesListView::presentMoveSheet(QWidget *host, NotesViewModel &notes, const QUuid &id)
{
    const std::optional<LegacyNote> note = notes.note(id);
    return note ? SheetHost::present(host, new MoveToFolderView(notes, note->id, note->folderID), QSize(440, 480))
                : nullptr;
}

void NotesListView::presentShare(const QUuid &id)
{
    if (PresentedOverlay *sheet = presentShareSheet(this, m_notes, id))
        m_sheet = sheet;
}

void NotesListView::presentMove(const QUuid &id)
{
    if (PresentedOverlay *sheet = presentMoveSheet(this, m_notes, id))
        m_sheet = sheet;
}

void NotesListView::presentNewFolderFor(const QUuid &id)
{
    if (!m_notes.note(id))
        return;
    PresentedOverlay *sheet = FolderEditorView::present(this, m_notes, std::nullopt);
    m_sheet = sheet;
    // The folder was asked for to hold this note: it goes there once made; Cancel moves nothing.
    if (auto *editor = sheet ? qobject_cast<FolderEditorView *>(sheet->content()) : nullptr)
        connect(editor, &FolderEditorView::folderCreated, this, [this, id](const QUuid &folder) { moveNote(id, folder); });
}

void NotesListView::presentActions(const QUuid &id)
{
    const std::optional<LegacyNote> note = noteById(id);
    if (!note)
        return;
    const QUuid noteID = note->id;
    // Each handler closes the sheet first; rename and share open 0.3 s later, once it has gone.
    auto close = [this] {
        if (m_sheet)
            m_sheet->dismiss();
    };
    NoteActionSheet::Actions actions;
    actions.onRename = [this, close, noteID] {
        close();
        const std::optional<LegacyNote> current = noteById(noteID);
        if (!current)
            return;
        m_noteToRename = current;
        m_renameText = current->title;
        Clock::shared().singleShot(actionSheetHandOff, this, [this, noteID] { beginRename(noteID); });
    };
    actions.onShareAs = [this, close, noteID] {
        close();
        Clock::shared().singleShot(actionSheetHandOff, this, [this, noteID] { presentShare(noteID); });
    };
    actions.onCopy = [this, close, noteID] {
        copyTranscript(noteID);
        close();
    };
    actions.onMoveToFolder = [this, close, noteID](std::optional<QUuid> folder) {
        moveNote(noteID, folder);
        close();
    };
    actions.onDelete = [this, close, noteID] {
        close();
        deleteNote(noteID);
    };
    // The editor opens over this sheet, whose folder page then lists the new folder.
    actions.onNewFolder = [this] { FolderEditorView::present(this, m_notes, std::nullopt); };
    auto *sheet = new NoteActionSheet({note->displayTitle(), note->createdAt, note->formattedDuration(), note->folderID},
                                      m_notes.folders(), actions);
    connect(&m_notes, &NotesViewModel::foldersChanged, sheet, [this, sheet] { sheet->setFolders(m_notes.folders()); });
    presentContent(sheet, QSize(440, int(std::max(300.0, height() * 0.55))));
}

void NotesListView::copyTranscript(const QUuid &id)
{
    if (const std::optional<LegacyNote> note = m_notes.note(id))
        QGuiApplication::clipboard()->setText(note->transcript);
}

void NotesListView::moveNote(const QUuid &id, const std::optional<QUuid> &folderID) { m_notes.moveNote(id, folderID); }

void NotesListView::deleteNote(const QUuid id)
{
    m_notes.deleteNote(id);
}

void NotesListView::confirmDeleteNote(const QUuid &id)
{
    const std::optional<LegacyNote> note = noteById(id);
    if (!note || (m_deleteNoteAlert && m_deleteNoteAlert->isVisible()))
        return;
    QPointer<NotesListView> self(this);
    m_deleteNoteAlert = presentAlert(
        this, localized("Delete “%1”?").arg(note->displayTitle()),
        localized("The recording, its transcript and its summary will be deleted. This can't be undone."),
        {{localized("Cancel"), AlertButton::Role::Cancel, {}},
         {localized("Delete"), AlertButton::Role::Destructive, [self, id] {
              if (self)
                  self->deleteNote(id);
          }}});
    m_deleteNoteAlert->setObjectName(QStringLiteral("deleteNoteAlert"));
}

void NotesListView::presentFolderEditor(const std::optional<LegacyFolder> &folder)
{
    m_sheet = FolderEditorView::present(this, m_notes, folder);
}

void NotesListView::requestDeleteFolder(const LegacyFolder &folder)
{
    m_folderToDelete = folder;
    auto *box = new QMessageBox(QMessageBox::Warning, localized("Delete Folder?"),
                                localized("Notes in this folder will be moved to All Notes."), QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("deleteFolderAlert"));
    box->addButton(localized("Cancel"), QMessageBox::RejectRole);
    QPushButton *remove = box->addButton(localized("Delete"), QMessageBox::DestructiveRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(remove, &QPushButton::clicked, this, &NotesListView::confirmDeleteFolder);
    m_deleteFolderAlert = box;
    arrangeAlert(box);
    box->open();
}

void NotesListView::confirmDeleteFolder()
{
    if (m_deleteFolderAlert) {
        QWidget *alert = m_deleteFolderAlert;
        m_deleteFolderAlert = nullptr;
        alert->close();
    }
    if (!m_folderToDelete)
        return;
    const QUuid id = m_folderToDelete->id;
    if (m_notes.selectedFolderID() == id)
        m_notes.setSelectedFolderID(std::nullopt);
    m_notes.deleteFolder(id);
}

// ---- Menus, keys, pointer ------------------------------------------------------------------------

std::optional<QUuid> NotesListView::noteAt(const QPoint &pos) const
{
    const QModelIndex index = m_list->indexAt(pos);
    if (!index.isValid() || m_content->entry(index.row()).kind != NotesListEntry::Kind::Note)
        return std::nullopt;
    return m_content->entry(index.row()).facts.id;
}

// The pointer on the rows. A click (press and release on one row without a sideways drag) selects
// the note, unless it lands on a shown swipe button, which it runs; a press released on another
// row is no click, and hovering shows nothing. A sideways drag or a touchpad's sideways scroll
// opens the row's buttons on one edge.
bool NotesListView::handlePointer(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_press.reset();
        m_lastClickActed = false;
        const std::optional<QUuid> note = noteAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || !note) {
            setSwipedOpen(std::nullopt, SwipeEdge::None);
            return false;
        }
        m_press = Press{mouse->position().toPoint(), *note, false};
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_press || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint travel = mouse->position().toPoint() - m_press->pos;
        if (!m_press->dragged && std::abs(travel.x()) >= QApplication::startDragDistance() &&
            std::abs(travel.x()) > std::abs(travel.y())) {
            m_press->dragged = true;
            swipe(m_press->note, travel.x() < 0);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !m_press)
            return false;
        const Press press = *std::exchange(m_press, std::nullopt);
        const QPoint pos = mouse->position().toPoint();
        // A drag has done its work; a press released on another row is no click on either.
        if (press.dragged || noteAt(pos) != press.note)
            return true;
        const int row = m_content->rowOf(press.note);
        const SwipeEdge edge = m_swipedNote == press.note ? m_swipedEdge : SwipeEdge::None;
        const NoteRowDelegate::SwipeAction action =
            NoteRowDelegate::swipeActionAt(m_list->visualRect(m_content->index(row)), pos, edge);
        setSwipedOpen(std::nullopt, SwipeEdge::None);
        m_lastClickActed = action != NoteRowDelegate::SwipeAction::None;
        switch (action) {
        case NoteRowDelegate::SwipeAction::Move:
            presentMove(press.note);
            return true;
        case NoteRowDelegate::SwipeAction::Delete:
            deleteNote(press.note);
            return true;
        case NoteRowDelegate::SwipeAction::More:
            presentActions(press.note);
            return true;
        case NoteRowDelegate::SwipeAction::None:
            break;
        }
        setSelectedNoteID(press.note);
        m_list->setFocus();
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const std::optional<QUuid> note = noteAt(mouse->position().toPoint());
        if (!note || mouse->button() != Qt::LeftButton)
            return false;
        if (!std::exchange(m_lastClickActed, false))
            Q_EMIT openNoteRequested(*note);
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() / 4 : wheel->pixelDelta();
        const std::optional<QUuid> note = noteAt(wheel->position().toPoint());
        if (std::abs(delta.x()) <= std::abs(delta.y()) || !note) {
            // Scrolling the list closes an open row.
            m_wheelTravel = 0;
            setSwipedOpen(std::nullopt, SwipeEdge::None);
            return false;
        }
        if (*note != m_wheelNote) {
            m_wheelNote = *note;
            m_wheelTravel = 0;
        }
        m_wheelTravel += delta.x();
        constexpr int swipeTravel = 30;
        if (std::abs(m_wheelTravel) >= swipeTravel) {
            // The row follows the fingers: a scroll towards the left end opens the trailing edge.
            swipe(*note, m_wheelTravel < 0);
            m_wheelTravel = 0;
        }
        return true;
    }
    default:
        return false;
    }
}

QMenu *NotesListView::rowContextMenu(const QUuid &id)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QColor ink = SystemColors::label();
    menu->addAction(SymbolImage::pixmap(QStringLiteral("pencil"), 14, FontWeight::Regular, ink), localized("Rename"), this,
                    [this, id] { beginRename(id); });
    menu->addAction(SymbolImage::pixmap(QStringLiteral("square.and.arrow.up"), 14, FontWeight::Regular, ink), localized("Share as"),
                    this, [this, id] { presentShare(id); });
    QMenu *move = menu->addMenu(SymbolImage::pixmap(QStringLiteral("folder"), 14, FontWeight::Regular, ink), localized("Move to Folder"));
    move->addAction(SymbolImage::pixmap(QStringLiteral("tray"), 14, FontWeight::Regular, ink), localized("All Notes"), this,
                    [this, id] { moveNote(id, std::nullopt); });
    for (const LegacyFolder &folder : m_notes.folders()) {
        QAction *entry = move->addAction(SymbolImage::pixmap(FolderStyle::drawnSymbol(folder.icon), 14, FontWeight::Regular, ink),
                                         QString(), this, [this, id, folderID = folder.id] { moveNote(id, folderID); });
        entry->setText(QString(folder.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    // Also before any folder exists, when the list shows no folder strip.
    move->addSeparator();
    QAction *create = move->addAction(SymbolImage::pixmap(QStringLiteral("plus"), 14, FontWeight::Regular, AppAccent::of(this)),
                                      localized("New Folder…"), this, [this, id] { presentNewFolderFor(id); });
    create->setObjectName(QStringLiteral("newFolder"));
    menu->addAction(SymbolImage::pixmap(QStringLiteral("doc.on.doc"), 14, FontWeight::Regular, ink), localized("Copy Transcript"),
                    this, [this, id] { copyTranscript(id); });
    menu->addSeparator();
    QAction *remove = menu->addAction(SymbolImage::pixmap(QStringLiteral("trash"), 14, FontWeight::Regular, SystemColors::red()),
                                      localized("Delete"), this, [this, id] { deleteNote(id); });
    remove->setObjectName(QStringLiteral("delete"));
    return menu;
}

bool NotesListView::eventFilter(QObject *watched, QEvent *event)
{
    // A transcribing row's status wraps at the list's width: the rows are measured again when it changes.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (resize->size().width() != resize->oldSize().width()) {
            for (int row = 0; row < m_content->rowCount(); ++row) {
                if (m_content->isProcessing(row)) {
                    m_list->doItemsLayout();
                    break;
                }
            }
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && m_swipedNote) {
            setSwipedOpen(std::nullopt, SwipeEdge::None);
            return true;
        }
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // The rows that are notes (not day headings), in list order.
        auto noteRow = [this](int from, int step) {
            for (int row = from; row >= 0 && row < m_content->rowCount(); row += step) {
                if (m_content->entry(row).kind == NotesListEntry::Kind::Note)
                    return row;
            }
            return -1;
        };
        const int current = m_selection ? m_content->rowOf(*m_selection) : -1;
        int target = -1;
        switch (key->key()) {
        case Qt::Key_Delete:
            if (current >= 0)
                confirmDeleteNote(*m_selection);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current >= 0)
                Q_EMIT openNoteRequested(*m_selection);
            return true;
        case Qt::Key_F2:
            if (current >= 0)
                beginRename(*m_selection);
            return true;
        case Qt::Key_Up:
            // With nothing chosen yet, the arrows start at the list's end they point away from.
            target = current < 0 ? noteRow(m_content->rowCount() - 1, -1) : noteRow(current - 1, -1);
            break;
        case Qt::Key_Down:
            target = current < 0 ? noteRow(0, 1) : noteRow(current + 1, 1);
            break;
        case Qt::Key_Home:
            target = noteRow(0, 1);
            break;
        case Qt::Key_End:
            target = noteRow(m_content->rowCount() - 1, -1);
            break;
        default:
            return false;
        }
        if (target >= 0) {
            setSelectedNoteID(m_content->entry(target).facts.id);
            m_list->scrollTo(m_content->index(target));
        }
        return true;
    }
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    if (handlePointer(event))
        return true;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        const QModelIndex index = m_list->indexAt(menuEvent->pos());
        if (index.isValid() && m_content->entry(index.row()).kind == NotesListEntry::Kind::Note) {
            rowContextMenu(m_content->entry(index.row()).facts.id)->popup(menuEvent->globalPos());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ombrin
