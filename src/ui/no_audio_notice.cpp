/*
 * Builds a column with a tinted symbol above a wrapped message, all in the constructor; the layout
 * then does the rest.
 */
#include "ui/no_audio_notice.h"

#include "ui/app_fonts.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ombrin {

NoAudioNotice::NoAudioNotice(qreal symbolPoints, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Without margins of its own, the notice leaves the space around it to whatever holds it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(symbolLabel(QStringLiteral("mic.slash"), symbolPoints, FontWeight::Regular,
                                  SystemColors::withOpacity(SystemColors::orange(), 0.6), this),
                      0, Qt::AlignHCenter);
    auto *text = plainLabel(localized("No audio is coming from the microphone. What was recorded so far is kept — "
                                      "save it now, or wait for the microphone to respond."),
                            AppFonts::system(TextStyle::Footnote), SystemColors::secondaryLabel(), this);
    text->setObjectName(QStringLiteral("stalledText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    // Added without an alignment, unlike the symbol, so the label gets the full column width to
    // wrap in and centres its lines itself.
    layout->addWidget(text);
}

} // namespace ombrin
