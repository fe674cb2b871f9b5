/*
 * Checks the theme table, the stored theme choice, the spread of an accent colour through a widget
 * tree, and the painting and font lookups built beside them. A theme id selects an AppTheme, and
 * its accent() is given to AppAccent::set on some widget; widgets below get a change event and
 * read the colour back with AppAccent::of. ThemeManager answers from the selectedTheme key in
 * Preferences. That key and the dark flag in SystemColors are shared state, so tests must not
 * leave either changed for the next one.
 */
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/app_theme.h"
#include "ui/kit_widgets.h"
#include "ui/screen.h"
#include "ui/system_colors.h"
#include "ui/theme_manager.h"
#include "platform/preferences.h"

#include "support/temp_home.h"

#include <QImage>
#include <QScrollArea>
#include <QSignalSpy>
#include <QWidget>

using namespace ombrin;

namespace {

// The stored-theme tests share one preference key, and one of them expects it to be absent, so
// they run on this fixture and not as plain tests.
class ThemeTest : public test::TempHomeTest
{
};

TEST(AppThemeTable, TenThemesInPickerOrderWithTheirAccents)
{
    struct Row
    {
        const char *id;
        const char *name;
        QColor accent;
    };
    // Order counts, since rows are compared by index. An id need not resemble its display name:
    // tessarine is shown as Onyx. System colours are called here, not written as numbers, so both
    // sides follow the same appearance.
    const Row rows[] = {
        {"tovra", "Ombrin", QColor(37, 99, 235)},
        {"azure", "Azure", QColor(31, 127, 253)},
        {"tessarine", "Onyx", QColor(15, 118, 110)},
        {"rose", "Rose", SystemColors::pink()},
        {"moonstone", "Moonstone", SystemColors::gray()},
        {"tangerine", "Tangerine", SystemColors::orange()},
        {"lavender", "Lavender", SystemColors::purple()},
        {"sky", "Sky", QColor(77, 168, 240)},
        {"coral", "Coral", QColor(255, 107, 107)},
        {"sand", "Sand", QColor(224, 164, 88)},
    };
    // Must stop the test on a mismatch, because the loop below indexes rows up to the size of the
    // theme table.
    ASSERT_EQ(AppTheme::all().size(), int(std::size(rows)));
    for (int i = 0; i < AppTheme::all().size(); ++i) {
        const AppTheme &theme = AppTheme::all().at(i);
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(theme.id, QLatin1String(rows[i].id));
        EXPECT_EQ(theme.name, QLatin1String(rows[i].name));
        EXPECT_EQ(theme.accent(), rows[i].accent);
        EXPECT_EQ(AppTheme::theme(theme.id).name, theme.name);
    }
}

TEST(AppThemeTable, UnknownIdsAndDisplayNamesFallBackToTheFirstTheme)
{
    // Matching on display names would turn "Onyx" into tessarine with accent 15, 118, 110 instead
    // of the first theme's blue.
    for (const char *id : {"Onyx", "", "TOVRA", "unknown"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(AppTheme::theme(QString::fromLatin1(id)).id, QStringLiteral("tovra"));
        EXPECT_EQ(AppTheme::theme(QString::fromLatin1(id)).accent(), QColor(37, 99, 235));
    }
}

TEST(AppThemeTable, ThemesCompareByIdOnly)
{
    AppTheme renamed = AppTheme::theme(QStringLiteral("sky"));
    renamed.name = QStringLiteral("Other");
    renamed.fixedAccent = Qt::black;
    EXPECT_EQ(renamed, AppTheme::theme(QStringLiteral("sky")));
    EXPECT_FALSE(renamed == AppTheme::theme(QStringLiteral("sand")));
}

TEST(AppThemeTable, SystemColouredThemesFollowTheAppearance)
{
    const QColor light = AppTheme::theme(QStringLiteral("rose")).accent();
    // The flag affects later tests too. Colours are copied into locals while it is on, and it is
    // switched off before the first expectation.
    SystemColors::setDark(true);
    const QColor dark = AppTheme::theme(QStringLiteral("rose")).accent();
    const QColor brandInDark = AppTheme::theme(QStringLiteral("tovra")).accent();
    SystemColors::setDark(false);
    EXPECT_NE(light, dark);
    EXPECT_EQ(brandInDark, QColor(37, 99, 235));
}

TEST(AppThemeTable, PreviewColours)
{
    const auto rgbF = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    EXPECT_EQ(AppTheme::previewColors(QStringLiteral("tovra")), std::make_pair(rgbF(1, 1, 1), rgbF(0.9, 0.9, 0.98)));
    EXPECT_EQ(AppTheme::previewColors(QStringLiteral("sand")).second, rgbF(0.96, 0.87, 0.72));
    const auto teal = AppTheme::previewColors(QStringLiteral("tessarine")).second;
    // rgb() reports full opacity whatever the colour's alpha, so the channels are compared here
    // and the alpha on its own below.
    EXPECT_EQ(teal.rgb(), QColor(15, 118, 110).rgb());
    EXPECT_NEAR(teal.alphaF(), 0.1, 0.01);
    // Unlike theme(), an unknown id does not get the first theme's preview: that pair is opaque,
    // this one has alphas of about 0.1 and 0.2.
    const auto other = AppTheme::previewColors(QStringLiteral("nope"));
    EXPECT_NEAR(other.first.alphaF(), 0.1, 0.01);
    EXPECT_NEAR(other.second.alphaF(), 0.2, 0.01);
}

TEST_F(ThemeTest, NoStoredThemeMeansTheBrandBlue)
{
    ThemeManager manager;
    EXPECT_EQ(manager.selectedThemeID(), QStringLiteral("tovra"));
    EXPECT_EQ(manager.accent(), QColor(37, 99, 235));
    // Nothing is written when nothing was wrong.
    EXPECT_FALSE(Preferences::standard().contains(QStringLiteral("selectedTheme")));
}

TEST_F(ThemeTest, AStoredTextThatIsNoThemeIdIsRewrittenAndAnnounced)
{
    Preferences::standard().setString(QStringLiteral("selectedTheme"), QStringLiteral("Onyx"));
    ThemeManager manager;
    QSignalSpy changed(&manager, &ThemeManager::changed);
    EXPECT_EQ(Preferences::standard().string(QStringLiteral("selectedTheme")), QStringLiteral("tovra"));
    EXPECT_EQ(manager.accent(), QColor(37, 99, 235));
    // The spy is attached after the constructor has already rewritten the key, so the notice has
    // to arrive later, from the event loop that wait() runs. Emitting it inside the constructor
    // would leave listeners no chance to connect.
    EXPECT_TRUE(changed.wait(1000));
}

TEST_F(ThemeTest, AStoredIdIsKeptAndReadAgainOnEachAccess)
{
    Preferences::standard().setString(QStringLiteral("selectedTheme"), QStringLiteral("tessarine"));
    ThemeManager manager;
    EXPECT_EQ(manager.selectedTheme().name, QStringLiteral("Onyx"));
    EXPECT_EQ(manager.accent(), QColor(15, 118, 110));

    // Another writer (the settings screen) writes the key, then sends the change notice.
    QSignalSpy changed(&manager, &ThemeManager::changed);
    Preferences::standard().setString(QStringLiteral("selectedTheme"), QStringLiteral("coral"));
    // The manager was not told of this write, so a theme cached at construction would still give
    // 15, 118, 110.
    EXPECT_EQ(manager.accent(), QColor(255, 107, 107));
    manager.setSelectedThemeID(QStringLiteral("sky"));
    // Two writes were made since the spy began, and the event loop has not run: exactly one notice
    // is expected, sent directly.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Preferences::standard().string(QStringLiteral("selectedTheme")), QStringLiteral("sky"));
}

// A widget that repaints its accent when told of a change, as every screen does.
class AccentProbe : public QWidget
{
public:
    using QWidget::QWidget;
    // Stays an invalid colour until the first notice arrives.
    QColor seen;
    int notices = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == AppAccent::changeEventType()) {
            ++notices;
            // The colour is looked up from the tree, not carried by the event, so it must already
            // be set when the event is sent.
            seen = AppAccent::of(this);
        }
        return QWidget::event(event);
    }
};

TEST(AppAccentTree, WithoutAnAncestorTheAccentIsTheBrandBlue)
{
    QWidget lone;
    EXPECT_EQ(AppAccent::of(&lone), QColor(37, 99, 235));
    EXPECT_EQ(AppAccent::of(nullptr), QColor(37, 99, 235));
}

TEST(AppAccentTree, TheNearestAncestorsAccentReachesEveryWidgetBelowIt)
{
    QWidget window;
    auto *screen = new QWidget(&window);
    auto *probe = new AccentProbe(screen);
    AppAccent::set(&window, AppTheme::theme(QStringLiteral("coral")).accent());
    // One call to set gives one notice, even two levels down.
    EXPECT_EQ(probe->notices, 1);
    EXPECT_EQ(probe->seen, QColor(255, 107, 107));
    EXPECT_EQ(screen->palette().color(QPalette::Highlight), QColor(255, 107, 107));

    // A cover's content may set its own accent; widgets below it follow the nearer one.
    AppAccent::set(screen, AppTheme::theme(QStringLiteral("sand")).accent());
    EXPECT_EQ(probe->seen, QColor(224, 164, 88));
    EXPECT_EQ(AppAccent::of(&window), QColor(255, 107, 107));
}

// A widget that rebuilds its content when the accent changes, handing its scroll area a new
// widget (the scroll area deletes the old one at once), as the AI hub does.
class RebuildingOnAccent : public QWidget
{
public:
    // The scroll area has to exist before rebuild() uses it. This first build already counts, so
    // rebuilds is 1 before any accent is set.
    explicit RebuildingOnAccent(QWidget *parent) : QWidget(parent), m_scroll(new QScrollArea(this)) { rebuild(); }
    int rebuilds = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == AppAccent::changeEventType())
            rebuild();
        return QWidget::event(event);
    }

private:
    void rebuild()
    {
        ++rebuilds;
        auto *content = new QWidget;
        for (int i = 0; i < 3; ++i)
            new AccentProbe(content);
        // When called from event(), this destroys three probes while the change is still being
        // passed round the tree, so the sender may hold pointers to widgets that are gone.
        m_scroll->setWidget(content);
    }
    QScrollArea *m_scroll;
};

TEST(AppAccentTree, AWidgetMayDeleteItsChildrenWhileTheChangeReachesThem)
{
    QWidget window;
    auto *first = new RebuildingOnAccent(&window);
    // Created second, so it follows the rebuilding widget in the window's child list and is
    // reached after the deletion.
    auto *after = new AccentProbe(&window);
    AppAccent::set(&window, AppTheme::theme(QStringLiteral("coral")).accent());
    // One build from the constructor and one from the change.
    EXPECT_EQ(first->rebuilds, 2);
    EXPECT_EQ(after->notices, 1) << "the widgets after the rebuilt one are still told";
    QList<const AccentProbe *> rebuilt;
    // AccentProbe has no Q_OBJECT macro, so findChildren cannot select it by type and the cast
    // does it.
    for (const QWidget *child : first->findChildren<QWidget *>())
        if (const auto *probe = dynamic_cast<const AccentProbe *>(child))
            rebuilt << probe;
    // Three probes, not six: the first content is gone and only its replacement remains.
    ASSERT_EQ(rebuilt.size(), 3);
    for (const AccentProbe *probe : rebuilt)
        EXPECT_EQ(AppAccent::of(probe), QColor(255, 107, 107));
}

// A screen that records the accent it last applied.
class AccentScreen : public Screen
{
public:
    using Screen::Screen;
    QColor applied;

protected:
    // Reads the accent through the parent chain, so it gives the new colour only if it runs after
    // the parent has changed.
    void applyAccent() override { applied = AppAccent::of(this); }
};

TEST(AppAccentTree, AScreenMovedUnderAnotherAccentTakesItOn)
{
    QWidget sandWindow;
    AppAccent::set(&sandWindow, AppTheme::theme(QStringLiteral("sand")).accent());
    QWidget coralWindow;
    AppAccent::set(&coralWindow, AppTheme::theme(QStringLiteral("coral")).accent());
    // Starts without a parent; setParent alone must bring the accent, as set is not called again.
    // The screen ends up owned by coralWindow, which deletes it.
    auto *screen = new AccentScreen;
    screen->setParent(&sandWindow);
    EXPECT_EQ(screen->applied, QColor(224, 164, 88));
    screen->setParent(&coralWindow);
    EXPECT_EQ(screen->applied, QColor(255, 107, 107));
}

TEST(UiKit, SmallPiecesPaintTheirColour)
{
    const QColor red(220, 30, 30);
    Swatch swatch(QSize(12, 12), nullptr);
    swatch.setColor(red);
    RestingBars bars(nullptr);
    bars.setAccent(red);
    TintedCapsule capsule(red, nullptr);
    capsule.resize(60, 20);
    const struct
    {
        QWidget *widget;
        QPoint at;
        int alpha; // of the colour painted there
    } rows[] = {{&swatch, {6, 6}, 255}, {&bars, {1, 15}, 51}, {&capsule, {30, 10}, 38}};
    // Expected alphas are shares of 255: 51 is 0.2 of it and 38 about 0.15.
    for (const auto &row : rows) {
        QImage image(row.widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        row.widget->render(&image);
        const QColor painted = QColor::fromRgba(image.pixel(row.at)).toRgb();
        EXPECT_NEAR(painted.alpha(), row.alpha, 3) << row.widget->metaObject()->className();
        if (painted.alpha() > 0) {
            // Pixels in this format are stored multiplied by alpha, so the division undoes that:
            // red 220 at alpha 51 is stored as 44, and 44 * 255 / 51 is 220. At alpha 38 one
            // stored step is worth almost 7, hence the tolerance. The test for alpha above zero
            // avoids dividing by zero.
            EXPECT_NEAR(qRed(image.pixel(row.at)) * 255 / painted.alpha(), red.red(), 6);
        }
    }
}

TEST(AppFontsTable, WeightsResolveToTheShippedFaces)
{
    struct Row
    {
        FontWeight weight;
        const char *jakarta;
        const char *fraunces;
    };
    // Weights without a face of their own share another. Jakarta goes down to Regular and up to
    // Bold; Fraunces uses SemiBold for everything but Medium, so even Thin gives SemiBold.
    const Row rows[] = {
        {FontWeight::UltraLight, "PlusJakartaSans-Regular", "Fraunces-SemiBold"},
        {FontWeight::Thin, "PlusJakartaSans-Regular", "Fraunces-SemiBold"},
        {FontWeight::Light, "PlusJakartaSans-Regular", "Fraunces-SemiBold"},
        {FontWeight::Regular, "PlusJakartaSans-Regular", "Fraunces-SemiBold"},
        {FontWeight::Medium, "PlusJakartaSans-Medium", "Fraunces-Medium"},
        {FontWeight::Semibold, "PlusJakartaSans-SemiBold", "Fraunces-SemiBold"},
        {FontWeight::Bold, "PlusJakartaSans-Bold", "Fraunces-SemiBold"},
        {FontWeight::Heavy, "PlusJakartaSans-Bold", "Fraunces-SemiBold"},
        {FontWeight::Black, "PlusJakartaSans-Bold", "Fraunces-SemiBold"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.jakarta);
        EXPECT_EQ(AppFonts::jakartaFace(row.weight), QLatin1String(row.jakarta));
        EXPECT_EQ(AppFonts::frauncesFace(row.weight), QLatin1String(row.fraunces));
    }
}

TEST(AppFontsTable, SizesPassThroughAndHeavyDrawsBold)
{
    const QFont heavy = AppFonts::jakarta(22, FontWeight::Heavy);
    EXPECT_EQ(heavy.pixelSize(), 22);
    EXPECT_EQ(heavy.weight(), QFont::Bold);
    EXPECT_EQ(AppFonts::jakarta(15, FontWeight::Light).weight(), QFont::Normal);
    // The font's weight follows the face that was chosen, not the weight asked for: Bold resolves
    // to Fraunces-SemiBold.
    EXPECT_EQ(AppFonts::fraunces(32, FontWeight::Bold).weight(), QFont::DemiBold);
    EXPECT_EQ(AppFonts::fraunces(32, FontWeight::Medium).weight(), QFont::Medium);
}

TEST(AppFontsTable, TextStylesMapToOneSizeEach)
{
    struct Row
    {
        TextStyle style;
        int points;
        QFont::Weight weight;
    };
    // A style fixes the weight as well as the size: Headline and Body are both 17 and differ only
    // in weight.
    const Row rows[] = {
        {TextStyle::Body, 17, QFont::Normal},     {TextStyle::Subheadline, 15, QFont::Normal},
        {TextStyle::Footnote, 13, QFont::Normal}, {TextStyle::Caption2, 11, QFont::Normal},
        {TextStyle::Title3, 20, QFont::Normal},   {TextStyle::Headline, 17, QFont::DemiBold},
    };
    for (const Row &row : rows) {
        const QFont font = AppFonts::system(row.style);
        EXPECT_EQ(font.pixelSize(), row.points);
        EXPECT_EQ(font.weight(), row.weight);
    }
    // A weight passed explicitly replaces the style's own, which for Body is Normal.
    EXPECT_EQ(AppFonts::system(TextStyle::Body, FontWeight::Semibold).weight(), QFont::DemiBold);
}

} // namespace
