#pragma once

#include <QPlainTextEdit>

namespace ombrin {

// A frameless plain-text field on a transparent background: as high as the lines its text wraps to
// (empty, those of its hint, so a long hint shows whole), up to `maxLines`, then scrolling. Tab
// moves the focus on.
class GrowingTextField : public QPlainTextEdit
{
public:
    explicit GrowingTextField(int maxLines, QWidget *parent = nullptr);

    // Hides QPlainTextEdit's: the field fits the new hint.
    void setPlaceholderText(const QString &text);

    // The lines the field shows now, 1 to maxLines.
    int visibleLines() const { return m_visibleLines; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitHeight();

    int m_maxLines;
    int m_visibleLines = 1;
};

} // namespace ombrin
