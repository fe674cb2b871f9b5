/*
 * Lays out two switches above one row per theme and keeps the drawn selection in step with the
 * theme manager. A tap on a row gives the manager the theme's id, and refresh() then reads the
 * selection back from the manager instead of trusting the tap; the manager's changed signal ends
 * in the same refresh(). The switches bypass the manager and write straight to the preferences.
 * m_rows and m_swatches are parallel lists filled in one loop, so an index means the same theme in
 * both.
 */
#include "settings/theme_picker_view.h"

#include "platform/preferences.h"
#include "settings/settings_kit.h"
#include "settings/settings_values.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"
#include "ui/theme_manager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// The theme's two colours side by side, rounded, outlined thick in the accent when selected.
class ThemeSwatch : public QWidget
{
public:
    ThemeSwatch(const AppTheme &theme, QWidget *parent) : QWidget(parent), m_theme(theme)
    {
        setFixedHeight(32);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half the thick pen: a 2.5 outline is centred on its path, so at a height of 32
        // the path runs from 1.25 to 30.75 and the stroke just reaches 0 and 32 without being cut.
        const QRectF box = QRectF(rect()).adjusted(1.25, 1.25, -1.25, -1.25);
        QPainterPath shape;
        shape.addRoundedRect(box, 8, 8);
        const auto [left, right] = AppTheme::previewColors(m_theme.id);
        // The clip rounds the outer corners of the two plain rectangles. It is undone before the
        // outline is drawn, or the half of the stroke outside the shape would be lost.
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), left);
        painter.fillRect(QRectF(box.center().x(), box.top(), box.width() / 2, box.height()), right);
        painter.restore();
        // The accent is that of the swatch's own theme, not of the theme in use.
        painter.setPen(m_selected ? QPen(m_theme.accent(), 2.5) : QPen(SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.15), 1));
        painter.drawPath(shape);
        if (m_selected) {
            // A 12 by 12 square that ends 12 short of the box's right edge and is centred on its
            // height.
            const QRectF mark(box.right() - 12 - 12, box.center().y() - 6, 12, 12);
            SymbolImage::paint(painter, mark, QStringLiteral("checkmark"), 12, FontWeight::Bold, m_theme.accent());
        }
    }

private:
    // A copy, so painting does not depend on the list the page's loop walked.
    AppTheme m_theme;
    bool m_selected = false;
};

} // namespace

ThemePickerView::ThemePickerView(ThemeManager &themes, QWidget *parent) : Screen(parent), m_themes(themes)
{
    setObjectName(QStringLiteral("themePicker"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new GroupedList(this);
    layout->addWidget(list);

    ListSection *switches = list->addSection();
    m_syncTheme = new SwitchRow(QString(), localized("Sync Theme"), localized("Sync your theme across devices"));
    m_darkMode = new SwitchRow(QString(), localized("Dark Mode"), localized("Use a dark appearance for Ombrin"));
    switches->addRow(m_syncTheme);
    switches->addRow(m_darkMode);
    // Set before the connections below, so showing the stored values does not write them back.
    m_syncTheme->toggle()->setChecked(settings::syncTheme());
    m_darkMode->toggle()->setChecked(settings::darkMode());
    connect(m_syncTheme->toggle(), &QAbstractButton::toggled, this, [](bool on) {
        Preferences::standard().setBool(QString::fromLatin1(settings::syncThemeKey), on);
    });
    connect(m_darkMode->toggle(), &QAbstractButton::toggled, this, [](bool on) {
        // The window rebuilds its content for the new appearance, this switch included: store
        // the choice once the click has finished with it.
        QMetaObject::invokeMethod(
            qApp, [on] { Preferences::standard().setBool(QString::fromLatin1(settings::darkModeKey), on); },
            Qt::QueuedConnection);
    });

    ListSection *themesSection = list->addSection();
    for (const AppTheme &theme : AppTheme::all()) {
        auto *row = new ListRow;
        row->setObjectName(theme.id);
        row->setProperty("themeID", theme.id);
        auto *column = new QWidget(row);
        // Covers the children too: clicks on the name or the swatch fall through to the row, which
        // is the button.
        column->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 4, 0, 4);
        columnLayout->setSpacing(8);
        QLabel *name = plainLabel(theme.name, AppFonts::system(16, FontWeight::Bold), theme.accent(), column);
        name->setObjectName(QStringLiteral("themeName"));
        columnLayout->addWidget(name);
        auto *swatch = new ThemeSwatch(theme, column);
        columnLayout->addWidget(swatch);
        m_swatches << swatch;
        row->rowLayout()->addWidget(column, 1);
        // A copy for the handler, which runs long after the loop's reference has moved on.
        const QString id = theme.id;
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            m_themes.setSelectedThemeID(id);
            // Called directly as well, so the marks are right whether or not the manager signals
            // the change.
            refresh();
        });
        themesSection->addRow(row);
        m_rows << row;
    }
    connect(&m_themes, &ThemeManager::changed, this, &ThemePickerView::refresh);
    refresh();
}

// Goes through the theme lookup instead of returning the stored id, so the marked row is the theme
// that the id resolves to.
QString ThemePickerView::selectedRowID() const { return AppTheme::theme(m_themes.selectedThemeID()).id; }

void ThemePickerView::refresh()
{
    const QString selected = selectedRowID();
    // Needs one swatch per row in the same order. The cast holds because the constructor puts
    // nothing but ThemeSwatch objects in m_swatches, whose declared type is QWidget since
    // ThemeSwatch is local to this source.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        static_cast<ThemeSwatch *>(m_swatches[i])->setSelected(m_rows[i]->property("themeID").toString() == selected);
    applyAccent();
}

void ThemePickerView::applyAccent()
{
    // Nothing to tint until the switches exist. m_darkMode is assigned after m_syncTheme, so
    // testing it vouches for both.
    if (!m_darkMode)
        return;
    const QColor accent = m_themes.accent();
    m_syncTheme->toggle()->setTint(accent);
    m_darkMode->toggle()->setTint(accent);
}

} // namespace ombrin
