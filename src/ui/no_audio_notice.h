#pragma once

#include <QWidget>

namespace ombrin {

// What a recording shows while its microphone sends nothing: a crossed-out microphone over the
// word that what was recorded is kept and can be saved. The record screen and the live meeting
// show the same.
class NoAudioNotice : public QWidget
{
public:
    explicit NoAudioNotice(qreal symbolPoints, QWidget *parent = nullptr);
};

} // namespace ombrin
