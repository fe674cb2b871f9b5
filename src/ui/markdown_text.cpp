#include "ui/markdown_text.h"

#include "ui/app_accent.h"

#include <QDesktopServices>
#include <QFontMetricsF>

#include <md4c.h>

#include <utility>
#include <vector>

namespace ombrin {

namespace {

// md4c reads whole documents; these texts are inline Markdown only. Every line is put between two
// EN QUAD characters before parsing: a line that starts with one cannot start a heading, list, quote,
// fence or any other block, an empty line is no longer blank (so the text stays one paragraph), and
// spaces at either end of a line stay text instead of being trimmed or read as a hard break. For the
// emphasis rules an EN QUAD counts as white space, as the line break beside it would.
constexpr char kGuard[] = "\xE2\x80\x80";
constexpr qsizetype kGuardSize = 3;

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029 || c == 0x0085; }

void appendEscaped(QByteArray &out, const char *text, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        switch (text[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += text[i];
        }
    }
}

struct Renderer
{
    QByteArray source;
    // Marks the bytes of the guards added around each line: they never reach the output.
    std::vector<bool> guard;
    QByteArray out;
    // The closing tag of each open span, empty where none was written: links other than http and
    // https, anything inside an image (only its alt text is shown), and spans nested deeper than
    // rich text lays out quickly (Qt's layout slows down steeply with nesting depth).
    std::vector<QByteArrayView> closers;
    int images = 0;
    int tags = 0;
    static constexpr int kMaxTags = 16;
    // An emphasis just closed: the texts' fonts have no italic face, so italics are slanted upright
    // letters whose tops lean into the space after them ("Alex tests" read as "Alextests"). That
    // space is widened by about the lean.
    bool afterEmphasis = false;
    static constexpr char kEmphasisGap[] = "<span style=\"word-spacing: 3px;\"> </span>";

    explicit Renderer(const QString &markdown)
    {
        source.reserve(markdown.size() + 16);
        const auto addGuard = [this] {
            source += kGuard;
            guard.resize(source.size(), true);
        };
        const QStringView text(markdown);
        qsizetype at = 0;
        while (true) {
            qsizetype end = at;
            while (end < text.size() && !isLineBreak(text.at(end).unicode()))
                ++end;
            addGuard();
            source += text.mid(at, end - at).toUtf8();
            guard.resize(source.size(), false);
            addGuard();
            if (end >= text.size())
                break;
            source += '\n';
            guard.push_back(false);
            at = end + (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n' ? 2 : 1);
        }
    }

    void text(MD_TEXTTYPE type, const char *data, qsizetype size)
    {
        const bool justClosed = std::exchange(afterEmphasis, false);
        switch (type) {
        case MD_TEXT_SOFTBR:
        case MD_TEXT_BR: out += "<br/>"; return;
        case MD_TEXT_NULLCHAR: out += "\xEF\xBF\xBD"; return;
        default: break;
        }
        const qsizetype offset = data - source.constData();
        if (offset < 0 || offset + size > source.size()) {
            // md4c reports a line break inside a code span as a space of its own.
            if (type == MD_TEXT_CODE && size == 1 && *data == ' ')
                out += "<br/>";
            else
                appendEscaped(out, data, size);
            return;
        }
        // Entities are text like any other: they were written as such and stay so.
        QByteArray shown;
        shown.reserve(size);
        for (qsizetype i = offset; i < offset + size; ++i)
            if (!guard[size_t(i)])
                shown += source.at(i);
        if (justClosed && type == MD_TEXT_NORMAL && shown.startsWith(' ')) {
            out += kEmphasisGap;
            shown.remove(0, 1);
        }
        appendEscaped(out, shown.constData(), shown.size());
    }

    void enterSpan(MD_SPANTYPE type, void *detail)
    {
        const bool tagged = images == 0 && tags < kMaxTags;
        if (type == MD_SPAN_IMG)
            ++images;
        afterEmphasis = false;
        QByteArrayView closer;
        if (type == MD_SPAN_A) {
            const MD_ATTRIBUTE &href = static_cast<MD_SPAN_A_DETAIL *>(detail)->href;
            if (tagged && MarkdownText::isOpenableLink(QUrl(QString::fromUtf8(href.text, href.size), QUrl::StrictMode))) {
                out += "<a href=\"";
                appendEscaped(out, href.text, href.size);
                out += "\">";
                closer = "</a>";
            }
        } else if (tagged) {
            out += openTag(type);
            closer = closeTag(type);
        }
        tags += closer.isEmpty() ? 0 : 1;
        closers.push_back(closer);
    }

    void leaveSpan(MD_SPANTYPE type)
    {
        if (type == MD_SPAN_IMG)
            --images;
        if (closers.empty())
            return;
        out += closers.back();
        tags -= closers.back().isEmpty() ? 0 : 1;
        if (type == MD_SPAN_EM && !closers.back().isEmpty())
            afterEmphasis = true;
        closers.pop_back();
    }

    static QByteArrayView openTag(MD_SPANTYPE type)
    {
        switch (type) {
        case MD_SPAN_EM: return "<i>";
        case MD_SPAN_STRONG: return "<b>";
        case MD_SPAN_DEL: return "<s>";
        case MD_SPAN_CODE: return "<code>";
        default: return {};
        }
    }

    static QByteArrayView closeTag(MD_SPANTYPE type)
    {
        switch (type) {
        case MD_SPAN_EM: return "</i>";
        case MD_SPAN_STRONG: return "</b>";
        case MD_SPAN_DEL: return "</s>";
        case MD_SPAN_CODE: return "</code>";
        default: return {};
        }
    }

    bool parse()
    {
        MD_PARSER parser{};
        parser.flags = MD_FLAG_NOHTML | MD_FLAG_STRIKETHROUGH | MD_FLAG_NOINDENTEDCODEBLOCKS;
        parser.enter_block = [](MD_BLOCKTYPE, void *, void *) { return 0; };
        parser.leave_block = [](MD_BLOCKTYPE, void *, void *) { return 0; };
        parser.enter_span = [](MD_SPANTYPE type, void *detail, void *self) {
            static_cast<Renderer *>(self)->enterSpan(type, detail);
            return 0;
        };
        parser.leave_span = [](MD_SPANTYPE type, void *, void *self) {
            static_cast<Renderer *>(self)->leaveSpan(type);
            return 0;
        };
        parser.text = [](MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *self) {
            static_cast<Renderer *>(self)->text(type, text, size);
            return 0;
        };
        return md_parse(source.constData(), MD_SIZE(source.size()), &parser, this) == 0;
    }
};

QString plainHtml(const QString &text)
{
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029), QChar(0x0085)})
        out.replace(c, QLatin1String("<br/>"));
    return out;
}

} // namespace

QString MarkdownText::toHtmlFragment(const QString &markdown)
{
    Renderer renderer(markdown);
    // A text md4c gives up on is shown as it is.
    if (!renderer.parse())
        return plainHtml(markdown);
    return QString::fromUtf8(renderer.out);
}

QString MarkdownText::toHtml(const QString &markdown)
{
    return QLatin1String("<span style=\"white-space: pre-wrap;\">") + toHtmlFragment(markdown) +
           QLatin1String("</span>");
}

bool MarkdownText::isOpenableLink(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool MarkdownText::openLink(const QString &href)
{
    const QUrl url(href, QUrl::StrictMode);
    if (!isOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

MarkdownLabel::MarkdownLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(this, &QLabel::linkActivated, this, [](const QString &href) { MarkdownText::openLink(href); });
}

QString MarkdownText::linkStyleSheet(const QColor &accent)
{
    return QStringLiteral("a { color: %1; }").arg(accent.name(QColor::HexRgb));
}

void MarkdownLabel::setMarkdown(const QString &markdown)
{
    m_markdown = markdown;
    render();
}

void MarkdownLabel::setLineSpacing(qreal points)
{
    m_lineSpacing = points;
    if (!m_markdown.isEmpty())
        render();
}

QString MarkdownLabel::lineHeight(const QFont &font, qreal points)
{
    const qreal natural = QFontMetricsF(font).lineSpacing();
    return QString::number(qRound(100 * (natural + points) / natural)) + QLatin1Char('%');
}

void MarkdownLabel::render()
{
    // A label has no document of its own to style: the style travels at the head of its text.
    m_linkColor = AppAccent::of(this);
    QString html = MarkdownText::toHtml(m_markdown);
    if (m_lineSpacing > 0)
        html = QStringLiteral("<div style=\"line-height: %1;\">").arg(lineHeight(font(), m_lineSpacing)) + html
            + QStringLiteral("</div>");
    setText(QStringLiteral("<style>") + MarkdownText::linkStyleSheet(m_linkColor) + QStringLiteral("</style>") + html);
}

bool MarkdownLabel::event(QEvent *event)
{
    // The accent is known once the label sits in its window, and may change later.
    if ((event->type() == AppAccent::changeEventType() || event->type() == QEvent::ParentChange)
        && !m_markdown.isEmpty() && AppAccent::of(this) != m_linkColor)
        render();
    return QLabel::event(event);
}

} // namespace ombrin
