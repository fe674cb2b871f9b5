/*
 * Builds and paints the list of target languages, then hands the clicked row's choice string to a
 * callback. reload() turns the stored preference and the language table into list items; custom
 * item roles carry the flag to the delegate, which paints it, and the choice to choose(), which
 * reads it back. Section headers are items without flags, and that mark alone makes the delegate
 * draw them differently. The list and its delegate are set up first, then filled once by the
 * constructor and again whenever the picker is shown.
 */
#include "chat/translate_language_picker.h"

#include "platform/preferences.h"
#include "ui/app_fonts.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/screen.h"
#include "ui/slim_scroll_bar.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace ombrin {

namespace {

// Qt::UserRole itself holds the language id, so these roles start one above it. The string under
// choiceRole is what the callback receives; an item without one reports nothing.
constexpr int choiceRole = Qt::UserRole + 1;
constexpr int flagRole = Qt::UserRole + 2;

// The rows as a sheet's list draws them: inset from the edge, the flag (at the title-2 size) or the
// automatic row's symbol in a column of its own, then the name; section headers share the inset.
class PickerRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int inset = 16;
    static constexpr int leadColumn = 28;
    static constexpr int gap = 12;
    static constexpr qreal flagPoints = 22;

    // reload() gives headers Qt::NoItemFlags, while the other rows keep the default flags, which
    // include ItemIsEnabled. Disabling a language row would therefore also turn it into a header
    // here.
    static bool isHeader(const QModelIndex &index) { return !(index.flags() & Qt::ItemIsEnabled); }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return {320, isHeader(index) ? 34 : 44};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        const QString text = index.data(Qt::DisplayRole).toString();
        // This branch returns early, so it needs its own restore() to balance the save() above.
        if (isHeader(index)) {
            painter->setFont(font);
            painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
            painter->drawText(r.adjusted(inset, 0, -inset, -6), Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, text);
            painter->restore();
            return;
        }
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken))
            painter->fillRect(r, SystemColors::withOpacity(SystemColors::gray(), 0.08));
        // In a row from 0 to 320 the lead column covers 16 to 44 and the name starts at 16 + 28 +
        // 12 = 56, which leaves it 320 - 56 - 16 = 248 before it is elided.
        const QRect lead(r.left() + inset, r.top(), leadColumn, r.height());
        const QString flag = index.data(flagRole).toString();
        // The automatic row sets no flagRole, so its flag reads back empty and its icon is drawn
        // instead.
        if (!flag.isEmpty()) {
            painter->setFont(AppFonts::system(flagPoints));
            painter->setPen(SystemColors::label());
            painter->drawText(lead, Qt::AlignCenter | Qt::TextSingleLine, flag);
        } else {
            index.data(Qt::DecorationRole).value<QIcon>().paint(painter, lead, Qt::AlignCenter);
        }
        painter->setFont(font);
        painter->setPen(SystemColors::label());
        const QRect name = r.adjusted(inset + leadColumn + gap, 0, -inset, 0);
        painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetrics(font).elidedText(text, Qt::ElideRight, name.width()));
        painter->restore();
    }
};

// The fallback applies only when the preference has no value. A stored empty list stays empty, and
// reload() then leaves out the "Preferred" section.
QStringList preferredCodes()
{
    static const QString key = QStringLiteral("preferred_languages");
    return Preferences::standard().stringList(key).value_or(
        QStringList{QStringLiteral("en"), QStringLiteral("yue"), QStringLiteral("zh")});
}

} // namespace

QString TranslateLanguagePickerView::autoDetectChoice()
{
    return QStringLiteral("auto-detect the language and translate");
}

QList<SupportedLanguage> TranslateLanguagePickerView::preferredLanguages()
{
    QList<SupportedLanguage> out;
    const QList<SupportedLanguage> &table = SupportedLanguage::all();
    // Looping over the codes rather than the table keeps the stored order; a code stored twice is
    // listed twice.
    for (const QString &code : preferredCodes()) {
        const auto found = std::find_if(table.begin(), table.end(), [&](const auto &l) { return l.id == code; });
        if (found != table.end())
            out.append(*found);
    }
    return out;
}

QList<SupportedLanguage> TranslateLanguagePickerView::otherLanguages()
{
    const QStringList codes = preferredCodes();
    QList<SupportedLanguage> out;
    // A preferred code that is not in the table removes nothing here, so no language disappears
    // from both sections.
    for (const SupportedLanguage &language : SupportedLanguage::all())
        if (!codes.contains(language.id))
            out.append(language);
    return out;
}

TranslateLanguagePickerView::TranslateLanguagePickerView(OnSelect onSelect, const QColor &accent, QWidget *parent)
    : QWidget(parent)
    , m_onSelect(std::move(onSelect))
    , m_accent(accent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QWidget(this);
    auto *barRow = new QGridLayout(bar);
    barRow->setContentsMargins(12, 10, 12, 10);
    m_cancel = new QPushButton(localized("Cancel"), bar);
    m_cancel->setFlat(true);
    PresentedOverlay::setCloseButton(m_cancel);
    m_cancel->setCursor(Qt::PointingHandCursor);
    Screen::setTextColor(m_cancel, accent);
    auto *title = new QLabel(localized("Translate To"), bar);
    title->setFont(AppFonts::system(TextStyle::Headline));
    title->setAlignment(Qt::AlignCenter);
    Screen::setTextColor(title, SystemColors::label());
    barRow->addWidget(title, 0, 0, 1, 3);
    barRow->addWidget(m_cancel, 0, 0, Qt::AlignLeft);
    column->addWidget(bar);

    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    // Headers are 34 high and the other rows 44, so the view has to ask for each item's size.
    m_list->setUniformItemSizes(false);
    m_list->setItemDelegate(new PickerRowDelegate(m_list));
    // Without tracking, the mouse would be followed only while a button is down, and the
    // delegate's hover tint depends on the row under the pointer.
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    useSlimScrollBar(m_list);
    column->addWidget(m_list, 1);

    connect(m_list, &QListWidget::itemClicked, this, &TranslateLanguagePickerView::choose);
    // Listeners hear the signal before the enclosing overlay, if there is one, is dismissed. The
    // choice callback is not called.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        Q_EMIT cancelled();
        if (PresentedOverlay *overlay = PresentedOverlay::enclosing(this))
            overlay->dismiss();
    });
    reload();
}

void TranslateLanguagePickerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void TranslateLanguagePickerView::reload()
{
    // clear() deletes the items, so an item pointer kept from before a reload, including the one
    // on show, is no longer valid.
    m_list->clear();
    const QFont rowFont = AppFonts::system(TextStyle::Body);
    const auto header = [&](const QString &text) {
        // Constructing the item with the list as parent appends it, so the order of the calls
        // below is the order of the rows.
        auto *item = new QListWidgetItem(text, m_list);
        item->setFlags(Qt::NoItemFlags);
        item->setFont(AppFonts::system(TextStyle::Footnote, FontWeight::Semibold));
        item->setForeground(SystemColors::secondaryLabel());
    };
    const auto languageRow = [&](const SupportedLanguage &language) {
        auto *item = new QListWidgetItem(language.name, m_list);
        item->setFont(rowFont);
        item->setData(flagRole, language.flag);
        // The callback gets the language's name, the same text the row shows, and not its id.
        item->setData(choiceRole, language.name);
        item->setData(Qt::AccessibleTextRole, language.name);
        item->setData(Qt::UserRole, language.id);
    };

    auto *automatic = new QListWidgetItem(localized("Auto-Detect Language"), m_list);
    automatic->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("wand.and.stars"), 17, FontWeight::Regular, m_accent)));
    automatic->setFont(rowFont);
    // The label is localized but the choice is a fixed string, so a receiver can compare it with
    // autoDetectChoice() whatever the interface language.
    automatic->setData(choiceRole, autoDetectChoice());

    const QList<SupportedLanguage> preferred = preferredLanguages();
    if (!preferred.isEmpty()) {
        header(localized("Preferred"));
        for (const SupportedLanguage &language : preferred)
            languageRow(language);
    }
    header(localized("All Languages"));
    for (const SupportedLanguage &language : otherLanguages())
        languageRow(language);
}

void TranslateLanguagePickerView::choose(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString choice = item->data(choiceRole).toString();
    // Headers carry no choiceRole and read back as an empty string, so they are never reported. An
    // empty callback is skipped, since calling it would throw.
    if (!choice.isEmpty() && m_onSelect)
        m_onSelect(choice);
}

} // namespace ombrin
