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
    for (int y = 0; y < image.height() && !anyRed; ++y)
        for (int x = 0; x < image.width() && !anyRed; ++x)
            anyRed = qRed(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) > 200;
    EXPECT_TRUE(anyRed);

    EXPECT_FALSE(Symbols::exists(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(Symbols::svg(QStringLiteral("no.such.symbol"), Qt::red).isEmpty());
}

} // namespace
