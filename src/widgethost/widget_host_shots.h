#pragma once

#include <QString>
#include <QStringList>

namespace ombrin {

class WidgetHost;

// Renders the loaded widgets as they sit on a light and on a dark desktop, in every family, and their
// placeholders, to PNG files (tessarine-widget-host --shots <dir>, run by ./dev shots). The sample
// data is written to the shared suite of the current home, so call it in a throw-away home only.
class WidgetHostShots
{
public:
    // Returns the files written; failed holds the ones that could not be.
    static QStringList render(WidgetHost &host, const QString &directory, QStringList *failed);
};

} // namespace ombrin
