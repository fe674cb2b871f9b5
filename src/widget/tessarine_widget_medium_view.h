#pragma once

#include "widget/tessarine_entry.h"

#include <QWidget>

namespace ombrin {

// The medium widget: a record button on the leading side; on the trailing side the caption, the newest
// note's title (or an invitation when there is none) and a capsule with the note count.
class TessarineWidgetMediumView : public QWidget
{
public:
    explicit TessarineWidgetMediumView(const TessarineEntry &entry, QWidget *parent = nullptr);

    static constexpr const char *recordLink = "tovra://record";
    static constexpr const char *notesLink = "tovra://notes";
    static constexpr const char *emptyStateText = QT_TRID_NOOP("No notes yet.\nTap record to start!");

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ombrin
