#pragma once

#include "widget/tessarine_entry.h"

#include <QWidget>

namespace ombrin {

// The small widget: caption at the top, an invitation to record at the bottom and the note count when
// there are notes. The whole widget opens the record link.
class TessarineWidgetSmallView : public QWidget
{
public:
    explicit TessarineWidgetSmallView(const TessarineEntry &entry, QWidget *parent = nullptr);

    static constexpr const char *recordLink = "tovra://record";

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ombrin
