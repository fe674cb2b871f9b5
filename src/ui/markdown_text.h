#pragma once

#include <QLabel>
#include <QString>
#include <QUrl>

namespace ombrin {

// AI texts (summaries, answers) with inline Markdown: emphasis, strong, strikethrough, code spans
// and links. Everything is escaped before any formatting is added, so no HTML of the text reaches
// the label; block syntax (headings, list markers, quotes) stays as written, whitespace and line
// breaks are kept, images show their alt text and are never loaded, and only http and https links
// become links.
class MarkdownText
{
public:
    // The rich text of a label: the fragment wrapped so that spaces and line breaks are kept.
    static QString toHtml(const QString &markdown);
    // The inline HTML of the text alone.
    static QString toHtmlFragment(const QString &markdown);
    // Whether a link may be opened: a valid http or https address with a host.
    static bool isOpenableLink(const QUrl &url);
    // Opens an openable link in the desktop's browser; false (and nothing opened) otherwise.
    static bool openLink(const QString &href);
    // The style sheet that draws links in the accent, for the document the HTML goes into (a
    // document's default style sheet applies when HTML is set, so set it first).
    static QString linkStyleSheet(const QColor &accent);
};

// A label that shows Markdown through MarkdownText, selectable, opening its links only through
// MarkdownText::openLink. Its links are drawn in the accent in force at the label (AppAccent).
class MarkdownLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MarkdownLabel(QWidget *parent = nullptr);
    void setMarkdown(const QString &markdown);
    QString markdown() const { return m_markdown; }
    // Extra space between the lines, in points, over the font's own line spacing.
    void setLineSpacing(qreal points);

    // The CSS line height that adds that many points to the font's line spacing, as a percentage.
    static QString lineHeight(const QFont &font, qreal points);

protected:
    bool event(QEvent *event) override;

private:
    void render();
    QString m_markdown;
    QColor m_linkColor;
    qreal m_lineSpacing = 0;
};

} // namespace ombrin
