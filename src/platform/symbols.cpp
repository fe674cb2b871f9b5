/*
 * Turns the symbol names that screens use into tinted lucide drawings read from the program's Qt
 * resources. A name is translated through a fixed table, the matching SVG is read, and its colour
 * placeholder is replaced by text substitution before anything is parsed. The pixmap step renders
 * that SVG onto a transparent canvas, and the icon step repeats this at several sizes. No result
 * is cached, so each request reads the resource again, and the table and the list of solid symbols
 * are the only lasting state. An unresolved name is not reported as an error: it ends as empty
 * bytes, and as a transparent picture.
 */
#include "platform/symbols.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

namespace ombrin {

namespace {

// Symbol name -> lucide icon. Grows as screens need names.
const QHash<QString, QString> &symbolTable()
{
    // Built on the first call and only read afterwards, so the returned reference stays valid
    // while the program runs. Several names may share one icon ("mic" and "mic.fill" both give
    // "mic"). Where a key is listed twice the later entry wins, so repeated entries have to agree.
    static const QHash<QString, QString> table = {
        {QStringLiteral("mic"), QStringLiteral("mic")},
        {QStringLiteral("mic.fill"), QStringLiteral("mic")},
        {QStringLiteral("mic.slash"), QStringLiteral("mic-off")},
        {QStringLiteral("stop.fill"), QStringLiteral("square")},
        {QStringLiteral("pause.fill"), QStringLiteral("pause")},
        {QStringLiteral("play.fill"), QStringLiteral("play")},
        {QStringLiteral("xmark"), QStringLiteral("x")},
        {QStringLiteral("checkmark"), QStringLiteral("check")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("circle-check")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("triangle-alert")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("folder.fill"), QStringLiteral("folder")},
        {QStringLiteral("doc.text"), QStringLiteral("file-text")},
        {QStringLiteral("waveform"), QStringLiteral("audio-waveform")},
        {QStringLiteral("sparkles"), QStringLiteral("sparkles")},
        {QStringLiteral("gearshape"), QStringLiteral("settings")},
        {QStringLiteral("house"), QStringLiteral("house")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("plus"), QStringLiteral("plus")},
        {QStringLiteral("trash"), QStringLiteral("trash-2")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("share")},
        {QStringLiteral("person.2"), QStringLiteral("users")},
        {QStringLiteral("link"), QStringLiteral("link")},
        {QStringLiteral("video"), QStringLiteral("video")},
        {QStringLiteral("music.note"), QStringLiteral("music")},
        {QStringLiteral("arrow.up.circle"), QStringLiteral("circle-arrow-up")},
        {QStringLiteral("arrow.up.circle.fill"), QStringLiteral("circle-arrow-up")},
        {QStringLiteral("arrow.counterclockwise"), QStringLiteral("rotate-ccw")},
        {QStringLiteral("wand.and.stars"), QStringLiteral("wand-sparkles")},
        {QStringLiteral("text.bubble"), QStringLiteral("message-square-text")},
        {QStringLiteral("person.wave.2"), QStringLiteral("audio-lines")},
        {QStringLiteral("list.bullet"), QStringLiteral("list")},
        {QStringLiteral("calendar"), QStringLiteral("calendar")},
        {QStringLiteral("pencil"), QStringLiteral("pencil")},
        {QStringLiteral("circle"), QStringLiteral("circle")},
        {QStringLiteral("clock"), QStringLiteral("clock")},
        {QStringLiteral("pause.circle"), QStringLiteral("circle-pause")},
        {QStringLiteral("info.circle"), QStringLiteral("info")},
        {QStringLiteral("chevron.left"), QStringLiteral("chevron-left")},
        {QStringLiteral("eye"), QStringLiteral("eye")},
        {QStringLiteral("eye.slash"), QStringLiteral("eye-off")},
        {QStringLiteral("envelope.fill"), QStringLiteral("mail")},
        {QStringLiteral("person.crop.circle"), QStringLiteral("circle-user")},
        {QStringLiteral("arrow.right"), QStringLiteral("arrow-right")},
        {QStringLiteral("bell.badge.fill"), QStringLiteral("bell-dot")},
        {QStringLiteral("camera.fill"), QStringLiteral("camera")},
        {QStringLiteral("play.rectangle.fill"), QStringLiteral("square-play")},
        {QStringLiteral("at"), QStringLiteral("at-sign")},
        {QStringLiteral("bubble.left.and.bubble.right.fill"), QStringLiteral("messages-square")},
        {QStringLiteral("person.2.fill"), QStringLiteral("users")},
        {QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral("radio")},
        {QStringLiteral("briefcase.fill"), QStringLiteral("briefcase")},
        {QStringLiteral("graduationcap.fill"), QStringLiteral("graduation-cap")},
        {QStringLiteral("lightbulb.fill"), QStringLiteral("lightbulb")},
        {QStringLiteral("video.fill"), QStringLiteral("video")},
        {QStringLiteral("book.closed.fill"), QStringLiteral("book")},
        {QStringLiteral("chevron.right"), QStringLiteral("chevron-right")},
        {QStringLiteral("doc.plaintext"), QStringLiteral("file-text")},
        {QStringLiteral("doc.fill"), QStringLiteral("file")},
        {QStringLiteral("doc.richtext"), QStringLiteral("file-type-2")},
        {QStringLiteral("doc.on.doc"), QStringLiteral("copy")},
        {QStringLiteral("tray"), QStringLiteral("inbox")},
        {QStringLiteral("pencil"), QStringLiteral("pencil")},
        {QStringLiteral("ellipsis.circle"), QStringLiteral("circle-ellipsis")},
        {QStringLiteral("xmark.circle.fill"), QStringLiteral("circle-x")},
        {QStringLiteral("mic.badge.plus"), QStringLiteral("mic-vocal")},
        {QStringLiteral("person.2.wave.2.fill"), QStringLiteral("users-round")},
        {QStringLiteral("film"), QStringLiteral("film")},
        {QStringLiteral("book.fill"), QStringLiteral("book")},
        {QStringLiteral("heart.fill"), QStringLiteral("heart")},
        {QStringLiteral("star.fill"), QStringLiteral("star")},
        {QStringLiteral("airplane"), QStringLiteral("plane")},
        {QStringLiteral("house.fill"), QStringLiteral("house")},
        {QStringLiteral("textformat"), QStringLiteral("type")},
        {QStringLiteral("person.2.wave.2"), QStringLiteral("users-round")},
        {QStringLiteral("internaldrive"), QStringLiteral("hard-drive")},
        {QStringLiteral("bubble.left.and.bubble.right"), QStringLiteral("messages-square")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("triangle-alert")},
        {QStringLiteral("book"), QStringLiteral("book-open")},
        {QStringLiteral("trash.fill"), QStringLiteral("trash-2")},
        {QStringLiteral("arrow.triangle.2.circlepath.icloud"), QStringLiteral("cloud-sync")},
        {QStringLiteral("checkmark.icloud"), QStringLiteral("cloud-check")},
        {QStringLiteral("envelope"), QStringLiteral("mail")},
        {QStringLiteral("hand.raised"), QStringLiteral("hand")},
        {QStringLiteral("number"), QStringLiteral("hash")},
        {QStringLiteral("arrow.up.right"), QStringLiteral("arrow-up-right")},
        {QStringLiteral("star"), QStringLiteral("star")},
        {QStringLiteral("star.slash"), QStringLiteral("star-off")},
        {QStringLiteral("ellipsis"), QStringLiteral("ellipsis")},
        {QStringLiteral("wand.and.stars"), QStringLiteral("wand-sparkles")},
        {QStringLiteral("text.alignleft"), QStringLiteral("align-left")},
        {QStringLiteral("checklist"), QStringLiteral("list-checks")},
        {QStringLiteral("arrow.2.squarepath"), QStringLiteral("repeat-2")},
        {QStringLiteral("list.bullet.indent"), QStringLiteral("list-indent-increase")},
        {QStringLiteral("briefcase"), QStringLiteral("briefcase")},
        {QStringLiteral("textformat.abc"), QStringLiteral("spell-check")},
        {QStringLiteral("arrow.up.circle.fill"), QStringLiteral("circle-arrow-up")},
        {QStringLiteral("text.badge.plus"), QStringLiteral("list-plus")},
        {QStringLiteral("cup.and.saucer"), QStringLiteral("coffee")},
        {QStringLiteral("scissors"), QStringLiteral("scissors")},
        {QStringLiteral("pencil.and.outline"), QStringLiteral("pen-line")},
        {QStringLiteral("graduationcap"), QStringLiteral("graduation-cap")},
        {QStringLiteral("book.closed"), QStringLiteral("book")},
        {QStringLiteral("megaphone"), QStringLiteral("megaphone")},
        {QStringLiteral("building.columns"), QStringLiteral("landmark")},
        {QStringLiteral("stethoscope"), QStringLiteral("stethoscope")},
    };
    return table;
}

// Symbols drawn solid: their icons are outlines whose shapes are closed, so filling them gives the
// solid glyph.
bool isSolid(const QString &symbolName)
{
    // Holds symbol names, not lucide names, because the icon alone cannot tell the two looks
    // apart: "star" and "star.fill" both load "star", and only the second is filled. A ".fill"
    // name that is not listed here, such as "heart.fill", keeps its outline.
    static const QStringList solid{QStringLiteral("pause.fill"), QStringLiteral("play.fill"), QStringLiteral("stop.fill"),
                                   QStringLiteral("star.fill")};
    return solid.contains(symbolName);
}

// Expects a name that is already translated: "mic-off" becomes ":/icons/mic-off.svg". Nothing here
// checks that the resource exists.
QString resourcePath(const QString &lucide) { return QStringLiteral(":/icons/") + lucide + QStringLiteral(".svg"); }

} // namespace

// Translate a name once only, since some results are keys themselves: "book.fill" gives "book",
// but looking up "book" gives "book-open". The other methods therefore hand on the original symbol
// name and leave the translation to the point where the path is built.
QString Symbols::lucideName(const QString &symbolName)
{
    // The second argument is the fallback for a name without an entry, so a misspelt name also
    // comes back as it is and is noticed only when its file is looked for.
    return symbolTable().value(symbolName, symbolName);
}

// Tests the keys, not the icons they lead to: "xmark" is known, while "x", which is only a value,
// is not.
bool Symbols::isKnown(const QString &symbolName) { return symbolTable().contains(symbolName); }

// Independent of the table: a name without an entry still passes if an icon of that very name is
// in the resources, and a table entry whose icon is absent does not.
bool Symbols::exists(const QString &symbolName) { return QFile::exists(resourcePath(lucideName(symbolName))); }

QByteArray Symbols::svg(const QString &symbolName, const QColor &color)
{
    QFile file(resourcePath(lucideName(symbolName)));
    // Empty bytes are the signal for a missing icon; pixmap() relies on the renderer rejecting
    // them.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    // Has to come before the colour is put in: the fill is first set to the placeholder, which the
    // next replacement then tints together with the strokes. In the reverse order the fill would
    // keep the literal "currentColor". The match is on exact text, so an icon that writes its fill
    // differently stays an outline.
    if (isSolid(symbolName))
        data.replace("fill=\"none\"", "fill=\"currentColor\"");
    // HexRgb drops the alpha: a half-transparent red is written as "#ff0000". Callers that use the
    // SVG directly get an opaque tint, and pixmap() applies the alpha itself.
    data.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    return data;
}

QPixmap Symbols::pixmap(const QString &symbolName, const QSize &size, const QColor &color, qreal devicePixelRatio)
{
    // The size is in logical pixels and the canvas in device pixels: 24 by 24 at a ratio of 1.5
    // allocates 36 by 36.
    QPixmap pixmap(size * devicePixelRatio);
    // A new pixmap's contents are undefined, so it is cleared first; this is also what the caller
    // gets when the icon cannot be loaded.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svg(symbolName, color));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        // Restores the alpha that the SVG's colour text could not carry; an alpha of 128 out of
        // 255 draws at about half opacity.
        painter.setOpacity(color.alphaF());
        renderer.render(&painter);
    }
    // Set after the painter has gone out of scope, so the drawing above covers the raw device
    // pixels; from here on the 36-pixel canvas of the example reports itself as 24 logical pixels
    // wide.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon Symbols::icon(const QString &symbolName, const QColor &color)
{
    QIcon icon;
    // Each side is rendered from the SVG at ratio 1, so QIcon can choose a close size instead of
    // scaling one bitmap. The tint is fixed here, and another colour needs a new icon. For an
    // unknown symbol the five pixmaps are transparent but present, so isNull() on the result does
    // not reveal it; exists() does.
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(pixmap(symbolName, QSize(side, side), color));
    return icon;
}

} // namespace ombrin
