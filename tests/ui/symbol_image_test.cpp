/*
 * Draws symbols through a shared drawing call and checks that size, weight, colour, pixel ratio
 * and symbol each reach the pixels. The first test draws one base request, then requests that
 * differ from it, then the base again, because a wrongly reused drawing can only show up once an
 * earlier one exists. The second goes through SymbolImage::paint and a painter instead, and reads
 * the result from the target image.
 */
#include "ui/symbol_image.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace ombrin;

namespace {

struct Request
{
    QString symbol;
    qreal points;
    FontWeight weight;
    QColor color;
    qreal dpr;
};

QPixmap draw(const Request &r) { return SymbolImage::pixmap(r.symbol, r.points, r.weight, r.color, r.dpr); }

// Counts pixels with any alpha above zero, so a faint edge pixel weighs as much as a solid one.
// Counts compare fairly only between images of the same size.
int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// "stop.fill" is a filled square: its centre shows the colour as drawn.
QColor centre(const QImage &image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

} // namespace

// Drawings are kept between calls: a request that differs from one already drawn in any one of its
// parts must not get the earlier drawing.
TEST(SymbolImage, EveryPartOfARequestChangesTheDrawing)
{
    const Request first{QStringLiteral("stop.fill"), 20, FontWeight::Regular, QColor(255, 0, 0), 1};
    const QImage firstImage = draw(first).toImage();
    ASSERT_EQ(firstImage.size(), QSize(20, 20));
    ASSERT_EQ(centre(firstImage), QColor(255, 0, 0));

    struct Case
    {
        const char *name;
        Request request;
        std::function<void(const QPixmap &)> check;
    };
    // The first check holds firstImage by reference, so that image must outlive this table.
    const Case cases[] = {
        {"the same again", first, [&](const QPixmap &p) { EXPECT_EQ(p.toImage(), firstImage); }},
        {"another colour", {first.symbol, 20, FontWeight::Regular, QColor(0, 0, 255), 1},
         [](const QPixmap &p) { EXPECT_EQ(centre(p.toImage()), QColor(0, 0, 255)); }},
        {"the colour at half opacity", {first.symbol, 20, FontWeight::Regular, QColor(255, 0, 0, 128), 1},
         [](const QPixmap &p) { EXPECT_NEAR(centre(p.toImage()).alpha(), 128, 2); }},
        {"a larger size", {first.symbol, 32, FontWeight::Regular, QColor(255, 0, 0), 1},
         [](const QPixmap &p) { EXPECT_EQ(p.size(), QSize(32, 32)); }},
        {"a denser screen", {first.symbol, 20, FontWeight::Regular, QColor(255, 0, 0), 2},
         [](const QPixmap &p) {
             // QPixmap::size() counts device pixels: 20 points at ratio 2 give 40.
             EXPECT_EQ(p.size(), QSize(40, 40));
             EXPECT_EQ(p.devicePixelRatio(), 2);
         }},
        {"another symbol", {QStringLiteral("xmark"), 20, FontWeight::Regular, QColor(255, 0, 0), 1},
         [](const QPixmap &p) { EXPECT_EQ(qAlpha(p.toImage().pixel(10, 10)), 255) << "the cross's middle"; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.check(draw(c.request));
        // Asked twice: the kept drawing is the one for this request.
        c.check(draw(c.request));
    }
    EXPECT_EQ(draw(first).toImage(), firstImage) << "the first drawing is kept as it was";

    // Heavier weights draw thicker strokes, also after a lighter one was drawn.
    const Request thin{QStringLiteral("xmark"), 40, FontWeight::Thin, Qt::black, 1};
    const Request bold{QStringLiteral("xmark"), 40, FontWeight::Bold, Qt::black, 1};
    const int thinInk = inkedPixels(draw(thin).toImage());
    EXPECT_GT(inkedPixels(draw(bold).toImage()), thinInk);
    // Thin is drawn again after bold; a lookup that ignored weight could not give two different
    // counts here.
    EXPECT_EQ(inkedPixels(draw(thin).toImage()), thinInk);
}

TEST(SymbolImage, PaintDrawsEachColourItIsGiven)
{
    // Red comes back after green, so the last round would catch a colour left over from the one
    // before.
    for (const QColor &color : {QColor(255, 0, 0), QColor(0, 160, 0), QColor(255, 0, 0)}) {
        QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            SymbolImage::paint(painter, QRectF(0, 0, 30, 30), QStringLiteral("stop.fill"), 20, FontWeight::Regular, color);
        }
        EXPECT_EQ(image.pixelColor(15, 15), color) << color.name().toStdString();
        // A 20 point square centred in 30 leaves a margin of (30 - 20) / 2 = 5, so pixel 1,1 keeps
        // the white fill.
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white)) << "drawn centred at its size";
    }
}
