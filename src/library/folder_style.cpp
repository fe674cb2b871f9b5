/*
 * Fixed tables that turn stored folder colour and icon names into something drawable and supply
 * the editor's choices, with a fallback for names they do not know.
 */
#include "library/folder_style.h"

#include "platform/symbols.h"

namespace ombrin {

// Compares names exactly, case included. "indigo" has no entry of its own and is reached through
// the fallback, as an unknown "teal" is.
QColor folderColor(const QString &name)
{
    // The platform's system colours (light appearance).
    static const QList<std::pair<QString, QColor>> table{
        {QStringLiteral("blue"), QColor(0, 122, 255)},    {QStringLiteral("green"), QColor(52, 199, 89)},
        {QStringLiteral("orange"), QColor(255, 149, 0)},  {QStringLiteral("red"), QColor(255, 59, 48)},
        {QStringLiteral("purple"), QColor(175, 82, 222)}, {QStringLiteral("pink"), QColor(255, 45, 85)},
        {QStringLiteral("brown"), QColor(162, 132, 94)},
    };
    for (const auto &[stored, colour] : table)
        if (stored == name)
            return colour;
    return QColor(88, 86, 214); // indigo
}

// Built at the first call and kept, so the returned reference stays valid. The editor lays the
// list out in this order, six to a row.
const QStringList &FolderStyle::symbols()
{
    static const QStringList list{
        "folder.fill", "briefcase.fill", "book.fill",     "graduationcap.fill", "mic.fill",      "music.note",
        "heart.fill",  "star.fill",      "lightbulb.fill", "person.2.fill",     "airplane",      "house.fill",
    };
    return list;
}

// The order of the swatches, with the default colour first.
const QStringList &FolderStyle::colorNames()
{
    static const QStringList list{"indigo", "blue", "green", "orange", "red", "purple", "pink", "brown"};
    return list;
}

QString FolderStyle::drawnSymbol(const QString &storedIcon)
{
    return Symbols::isKnown(storedIcon) ? storedIcon : QStringLiteral("folder");
}

} // namespace ombrin
