/*
 * Asks for the built-in fonts and symbols and judges what Qt makes of them: resolved font
 * families, SVG text and drawn pixels. The font test calls Fonts::load() before it asks for a
 * typeface. Symbols are checked by name, first as tinted SVG, then as rendered images.
 */
#include "platform/fonts.h"
#include "platform/symbols.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

TEST(AssetsTest, BothTypefacesAreCompiledInAndResolve)
{
    EXPECT_EQ(Fonts::load(), 6); // four Plus Jakarta Sans weights, two Fraunces weights
    // QFontInfo reports the family Qt really matched, so a substituted typeface shows here;
    // QFont::family() would only repeat the request.
    EXPECT_EQ(QFontInfo(Fonts::jakarta(15, Fonts::Weight::SemiBold)).family(), QStringLiteral("Plus Jakarta Sans"));
    EXPECT_EQ(QFontInfo(Fonts::fraunces(28)).family(), QStringLiteral("Fraunces"));
    EXPECT_EQ(Fonts::jakarta(15.4).pixelSize(), 15);
}

TEST(AssetsTest, SymbolsAreTintedAndUnknownNamesDrawNothing)
{
    const QByteArray svg = Symbols::svg(QStringLiteral("mic.fill"), QColor(QStringLiteral("#ff0000")));
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_FALSE(svg.contains("currentColor"));
    EXPECT_TRUE(svg.contains("#ff0000"));

    const QImage image = Symbols::pixmap(QStringLiteral("mic.fill"), QSize(32, 32), Qt::red).toImage();
    bool anyRed = false;
    // An antialiased edge can be pure red yet almost transparent, so red and alpha must both pass
    // 200.
    for (int y = 0; y < image.height() && !anyRed; ++y)
        for (int x = 0; x < image.width() && !anyRed; ++x)
            anyRed = qRed(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) > 200;
    EXPECT_TRUE(anyRed);

    EXPECT_FALSE(Symbols::exists(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(Symbols::svg(QStringLiteral("no.such.symbol"), Qt::red).isEmpty());
}

TEST(AssetsTest, FilledSymbolsAreSolidWhereTheirOutlinesAreHollow)
{
    // The middle of the first pause bar and of the play triangle.
    const struct
    {
        const char *name;
        // Two pixels to a unit: {15, 24} is the icon's point (7.5, 12).
        QPoint inside; // in a 48-point drawing of the 24-unit icon
        bool solid;
    } rows[] = {
        {"pause.fill", {15, 24}, true}, {"play.fill", {20, 24}, true}, {"stop.fill", {24, 24}, true},
        {"pause.circle", {24, 24}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = Symbols::pixmap(QString::fromLatin1(row.name), QSize(48, 48), Qt::red).toImage();
        EXPECT_EQ(qAlpha(image.pixel(row.inside)) > 200, row.solid);
    }
}

} // namespace
