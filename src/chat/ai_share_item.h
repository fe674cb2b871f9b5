#pragma once

#include <QString>
#include <QUuid>

namespace ombrin {

// One AI answer handed to the share sheet: a fresh id per share, the note's title and the text.
struct AIShareItem
{
    QUuid id = QUuid::createUuid();
    QString title;
    QString body;
};

} // namespace ombrin
