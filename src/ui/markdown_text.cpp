#include "ui/markdown_text.h"

#include <QDesktopServices>

namespace ombrin {

namespace {

bool isAsciiPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) || (u >= 0x7B && u <= 0x7E);
}

bool isSpace(QChar c) { return c.isSpace(); }

// One character of text as HTML; every line break becomes <br/>.
void appendEscaped(QString &out, QStringView text, qsizetype &i)
{
    const QChar c = text.at(i);
    switch (c.unicode()) {
    case u'&': out += QLatin1String("&amp;"); break;
    case u'<': out += QLatin1String("&lt;"); break;
    case u'>': out += QLatin1String("&gt;"); break;
    case u'"': out += QLatin1String("&quot;"); break;
    case u'\r':
        if (i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        out += QLatin1String("<br/>");
        break;
    case u'\n':
    case 0x2028:
    case 0x2029:
    case 0x0085:
        out += QLatin1String("<br/>");
        break;
    default: out += c;
    }
    ++i;
}

QString escaped(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();)
        appendEscaped(out, text, i);
    return out;
}

qsizetype runLength(QStringView text, qsizetype at)
{
    qsizetype n = 0;
    while (at + n < text.size() && text.at(at + n) == text.at(at))
        ++n;
    return n;
}

// The end of the code span that opens at `at` (one past its closing backticks), or -1.
qsizetype codeSpanEnd(QStringView text, qsizetype at, qsizetype *contentStart, qsizetype *contentEnd)
{
    const qsizetype n = runLength(text, at);
    for (qsizetype j = at + n; j < text.size();) {
        if (text.at(j) != u'`') {
            ++j;
            continue;
        }
        const qsizetype m = runLength(text, j);
        if (m == n) {
            *contentStart = at + n;
            *contentEnd = j;
            return j + m;
        }
        j += m;
    }
    return -1;
}

class InlineParser
{
public:
    explicit InlineParser(QStringView text) : m_text(text) {}

    QString render(qsizetype from, qsizetype to) const
    {
        QString out;
        qsizetype i = from;
        while (i < to) {
            const QChar c = m_text.at(i);
            if (c == u'\\' && i + 1 < to && isAsciiPunctuation(m_text.at(i + 1))) {
                ++i;
                appendEscaped(out, m_text, i);
                continue;
            }
            if (c == u'`') {
                qsizetype start = 0, end = 0;
                const qsizetype past = codeSpanEnd(m_text.first(to), i, &start, &end);
                if (past < 0) {
                    const qsizetype n = runLength(m_text.first(to), i);
                    out += m_text.mid(i, n);
                    i += n;
                    continue;
                }
                QStringView code = m_text.mid(start, end - start);
                if (code.size() >= 2 && code.front() == u' ' && code.back() == u' ' && !code.trimmed().isEmpty())
                    code = code.mid(1, code.size() - 2);
                out += QLatin1String("<code>") + escaped(code) + QLatin1String("</code>");
                i = past;
                continue;
            }
            if ((c == u'[' || (c == u'!' && i + 1 < to && m_text.at(i + 1) == u'['))) {
                const bool image = c == u'!';
                Link link;
                if (parseLink(image ? i + 1 : i, to, &link)) {
                    // Images are never loaded: their alt text stands in their place.
                    const QString label = render(link.textStart, link.textEnd);
                    const QUrl url(link.destination, QUrl::StrictMode);
                    if (!image && MarkdownText::isOpenableLink(url))
                        out += QLatin1String("<a href=\"") + escaped(link.destination) + QLatin1String("\">") + label +
                               QLatin1String("</a>");
                    else
                        out += label;
                    i = link.end;
                    continue;
                }
            }
            if (c == u'<') {
                const qsizetype past = autolinkEnd(i, to);
                if (past > 0) {
                    const QStringView address = m_text.mid(i + 1, past - i - 2);
                    if (MarkdownText::isOpenableLink(QUrl(address.toString(), QUrl::StrictMode)))
                        out += QLatin1String("<a href=\"") + escaped(address) + QLatin1String("\">") + escaped(address) +
                               QLatin1String("</a>");
                    else
                        out += escaped(address);
                    i = past;
                    continue;
                }
            }
            if (c == u'*' || c == u'_' || c == u'~') {
                qsizetype past = 0;
                const QString styled = emphasis(i, to, &past);
                if (past > 0) {
                    out += styled;
                    i = past;
                    continue;
                }
                const qsizetype n = runLength(m_text.first(to), i);
                out += m_text.mid(i, n);
                i += n;
                continue;
            }
            appendEscaped(out, m_text, i);
        }
        return out;
    }

private:
    struct Link
    {
        qsizetype textStart = 0;
        qsizetype textEnd = 0;
        QString destination;
        qsizetype end = 0;
    };

    // [text](destination "optional title")
    bool parseLink(qsizetype open, qsizetype to, Link *link) const
    {
        int depth = 0;
        qsizetype close = -1;
        for (qsizetype j = open; j < to; ++j) {
            const QChar c = m_text.at(j);
            if (c == u'\\') {
                ++j;
                continue;
            }
            if (c == u'`') {
                qsizetype s = 0, e = 0;
                const qsizetype past = codeSpanEnd(m_text.first(to), j, &s, &e);
                if (past > 0)
                    j = past - 1;
                continue;
            }
            if (c == u'[')
                ++depth;
            else if (c == u']' && --depth == 0) {
                close = j;
                break;
            }
        }
        if (close < 0 || close + 1 >= to || m_text.at(close + 1) != u'(')
            return false;
        qsizetype j = close + 2;
        while (j < to && (m_text.at(j) == u' ' || m_text.at(j) == u'\t'))
            ++j;
        QString destination;
        if (j < to && m_text.at(j) == u'<') {
            ++j;
            while (j < to && m_text.at(j) != u'>' && m_text.at(j) != u'\n')
                destination += m_text.at(j++);
            if (j >= to || m_text.at(j) != u'>')
                return false;
            ++j;
        } else {
            int parens = 0;
            while (j < to && !isSpace(m_text.at(j))) {
                const QChar c = m_text.at(j);
                if (c == u'\\' && j + 1 < to && isAsciiPunctuation(m_text.at(j + 1))) {
                    destination += m_text.at(j + 1);
                    j += 2;
                    continue;
                }
                if (c == u'(')
                    ++parens;
                if (c == u')' && parens-- == 0)
                    break;
                destination += c;
                ++j;
            }
        }
        while (j < to && isSpace(m_text.at(j)))
            ++j;
        if (j < to && (m_text.at(j) == u'"' || m_text.at(j) == u'\'')) {
            const QChar quote = m_text.at(j++);
            while (j < to && m_text.at(j) != quote)
                ++j;
            if (j >= to)
                return false;
            ++j;
            while (j < to && isSpace(m_text.at(j)))
                ++j;
        }
        if (j >= to || m_text.at(j) != u')')
            return false;
        link->textStart = open + 1;
        link->textEnd = close;
        link->destination = destination;
        link->end = j + 1;
        return true;
    }

    // <scheme:address> without spaces; one past the ">" or -1.
    qsizetype autolinkEnd(qsizetype at, qsizetype to) const
    {
        qsizetype j = at + 1;
        qsizetype schemeLength = 0;
        while (j < to && (m_text.at(j).isLetterOrNumber() || m_text.at(j) == u'+' || m_text.at(j) == u'.' ||
                          m_text.at(j) == u'-') && m_text.at(j).unicode() < 128) {
            ++j;
            ++schemeLength;
        }
        if (schemeLength < 2 || schemeLength > 32 || !m_text.at(at + 1).isLetter() || j >= to || m_text.at(j) != u':')
            return -1;
        for (; j < to; ++j) {
            const QChar c = m_text.at(j);
            if (c == u'>')
                return j + 1;
            if (isSpace(c) || c == u'<' || c.unicode() < 0x20)
                return -1;
        }
        return -1;
    }

    bool canOpen(qsizetype at, qsizetype n, qsizetype to) const
    {
        if (at + n >= to || isSpace(m_text.at(at + n)))
            return false;
        // Underscores inside a word are plain text (snake_case stays as written).
        return m_text.at(at) != u'_' || at == 0 || !m_text.at(at - 1).isLetterOrNumber();
    }

    bool canClose(qsizetype at, qsizetype n, qsizetype to) const
    {
        if (at == 0 || isSpace(m_text.at(at - 1)))
            return false;
        return m_text.at(at) != u'_' || at + n >= to || !m_text.at(at + n).isLetterOrNumber();
    }

    // The closing run of `want` delimiters for the run opening at `at`, skipping nested spans of
    // the same delimiter and code spans; the position where the used closing delimiters start.
    qsizetype findCloser(qsizetype at, qsizetype want, qsizetype to) const
    {
        const QChar d = m_text.at(at);
        const qsizetype n = runLength(m_text.first(to), at);
        for (qsizetype j = at + n; j < to;) {
            const QChar c = m_text.at(j);
            if (c == u'\\') {
                j += 2;
                continue;
            }
            if (c == u'`') {
                qsizetype s = 0, e = 0;
                const qsizetype past = codeSpanEnd(m_text.first(to), j, &s, &e);
                j = past > 0 ? past : j + runLength(m_text.first(to), j);
                continue;
            }
            if (c != d) {
                ++j;
                continue;
            }
            const qsizetype m = runLength(m_text.first(to), j);
            const bool closes = canClose(j, m, to);
            const bool opens = canOpen(j, m, to);
            if (closes && m >= want)
                return j + m - want;
            if (opens && !closes) {
                // A nested span of the same delimiter: skip to its end.
                const qsizetype inner = findCloser(j, std::min<qsizetype>(m, 2), to);
                if (inner > 0) {
                    j = inner + runLength(m_text.first(to), inner);
                    continue;
                }
            }
            j += m;
        }
        return -1;
    }

    QString emphasis(qsizetype at, qsizetype to, qsizetype *past) const
    {
        *past = 0;
        const QChar d = m_text.at(at);
        const qsizetype n = runLength(m_text.first(to), at);
        if (!canOpen(at, n, to))
            return {};
        if (d == u'~') {
            if (n != 2)
                return {};
            const qsizetype close = findCloser(at, 2, to);
            if (close < 0 || runLength(m_text.first(to), close) != 2)
                return {};
            *past = close + 2;
            return QLatin1String("<s>") + render(at + 2, close) + QLatin1String("</s>");
        }
        // "***x***": the outer pair is strong; the remaining delimiter opens the inner span.
        const qsizetype want = n >= 2 ? 2 : 1;
        const qsizetype close = findCloser(at, want, to);
        if (close < 0)
            return {};
        *past = close + want;
        if (want == 2)
            return QLatin1String("<b>") + render(at + 2, close) + QLatin1String("</b>");
        return QLatin1String("<i>") + render(at + 1, close) + QLatin1String("</i>");
    }

    QStringView m_text;
};

} // namespace

QString MarkdownText::toHtmlFragment(const QString &markdown)
{
    return InlineParser(markdown).render(0, markdown.size());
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

void MarkdownLabel::setMarkdown(const QString &markdown)
{
    m_markdown = markdown;
    setText(MarkdownText::toHtml(markdown));
}

} // namespace ombrin
