/*
 * Checks how Markdown from a text becomes the small HTML subset that a label shows, and which
 * links may be opened. Inline markup turns into tags, block markup stays visible as typed, and raw
 * HTML is escaped. One table holds ordinary inputs, a second one large or deeply nested inputs
 * that must still finish. Further tests look at painted link colours in MarkdownLabel and catch
 * opened links through URL handlers.
 */
#include "ui/markdown_text.h"

#include "ui/app_accent.h"

#include <QDesktopServices>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

using namespace ombrin;

namespace {

struct MarkdownCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    const char *markdown;
    const char *html;
};

class MarkdownFragment : public testing::TestWithParam<MarkdownCase>
{
};

TEST_P(MarkdownFragment, RendersEscapedInlineHtml)
{
    // Both sides are compared as UTF-8 strings, which gtest prints as readable text when they
    // differ.
    EXPECT_EQ(MarkdownText::toHtmlFragment(QString::fromUtf8(GetParam().markdown)).toStdString(),
              std::string(GetParam().html));
}

// A link becomes an anchor for http and https; with another scheme its text alone remains.
// Headings, lists, quotes, fences and indentation keep their characters. The line ends \r\n, \n
// and U+2028 each become one <br/>, so three newlines in a row give three breaks.
const MarkdownCase markdownCases[] = {
    {"plain", "plain text", "plain text"},
    {"strong_and_emphasis", "**bold** and *italic*", "<b>bold</b> and <i>italic</i>"},
    {"underscore_forms", "__bold__ _it_", "<b>bold</b> <i>it</i>"},
    {"underscores_inside_words", "snake_case_name", "snake_case_name"},
    {"strikethrough", "~~gone~~", "<s>gone</s>"},
    {"strong_emphasis", "***both***", "<i><b>both</b></i>"},
    {"nested", "*a **b** c*", "<i>a <b>b</b> c</i>"},
    {"lone_stars", "2 * 3 * 4", "2 * 3 * 4"},
    {"unclosed", "**unclosed", "**unclosed"},
    {"backslash_escapes", "\\*not\\*", "*not*"},
    {"code_escapes", "`a <b> & c`", "<code>a &lt;b&gt; &amp; c</code>"},
    {"code_keeps_markers", "`**not bold**`", "<code>**not bold**</code>"},
    {"https_link", "[site](https://example.com/a?b=1&c=2)", "<a href=\"https://example.com/a?b=1&amp;c=2\">site</a>"},
    {"http_link", "[site](http://example.com)", "<a href=\"http://example.com\">site</a>"},
    {"link_with_title", "[a](https://e.com \"title\")", "<a href=\"https://e.com\">a</a>"},
    {"styled_link_text", "[**b**](https://e.com)", "<a href=\"https://e.com\"><b>b</b></a>"},
    {"javascript_link", "[x](javascript:alert(1))", "x"},
    {"file_link", "[x](file:///etc/passwd)", "x"},
    {"mailto_link", "[x](mailto:a@b.c)", "x"},
    {"ftp_link", "[x](ftp://host/file)", "x"},
    {"autolink_https", "<https://e.com/x>", "<a href=\"https://e.com/x\">https://e.com/x</a>"},
    {"autolink_other_scheme", "<mailto:a@b.c>", "mailto:a@b.c"},
    {"image_shows_alt_only", "![a chart](https://e.com/p.png)", "a chart"},
    {"raw_html_script", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
    {"raw_html_image", "<img src=x onerror=\"y\">", "&lt;img src=x onerror=&quot;y&quot;&gt;"},
    {"heading_kept", "# Heading", "# Heading"},
    {"list_markers_kept", "- item\n* item\n1. item", "- item<br/>* item<br/>1. item"},
    {"line_breaks_and_spaces", "a\r\nb  c\u2028d", "a<br/>b  c<br/>d"},
    {"entity_text", "AT&T &amp;", "AT&amp;T &amp;amp;"},
    {"blank_lines_kept", "a\n\n\nb", "a<br/><br/><br/>b"},
    {"indentation_kept", "    code\n\tx", "    code<br/>\tx"},
    {"spaces_at_line_ends_kept", "a  \nb \\\nc", "a  <br/>b \\<br/>c"},
    {"emphasis_across_lines", "*a\nb*", "<i>a<br/>b</i>"},
    {"emphasis_at_line_start", "x\n_it_ and *(p)*", "x<br/><i>it</i><span style=\"word-spacing: 3px;\"> </span>and <i>(p)</i>"},
    {"code_span_across_lines", "`a\nb`", "<code>a<br/>b</code>"},
    {"quote_and_fence_kept", "> quote\n```\nx\n```", "&gt; quote<br/><code><br/>x<br/></code>"},
    {"setext_and_rule_kept", "Title\n---\n***", "Title<br/>---<br/>***"},
    {"reference_definition_kept", "[a]: https://e.com\n[a]", "[a]: https://e.com<br/>[a]"},
    {"non_ascii", "**Gr\xC3\xBC\xC3\x9F e** \xE6\x97\xA5\xE6\x9C\xAC", "<b>Gr\xC3\xBC\xC3\x9F e</b> \xE6\x97\xA5\xE6\x9C\xAC"},
};

INSTANTIATE_TEST_SUITE_P(Table, MarkdownFragment, testing::ValuesIn(markdownCases),
                         [](const testing::TestParamInfo<MarkdownCase> &info) { return std::string(info.param.name); });

// Shapes that make a backtracking parser take exponential or quadratic time or recurse without
// bound. Each is rendered to what it says: the test hangs or crashes where a parser does not cope.
struct HostileCase
{
    const char *name;
    // A QString because the texts are put together at run time, and one holds NUL characters,
    // which would end a C string early.
    QString markdown;
    QString html;
};

QString repeated(const char *piece, int times) { return QString::fromUtf8(piece).repeated(times); }

// The table is built on the first call and shared by both tests that use it, so the large strings
// are made once.
const std::vector<HostileCase> &hostileCases()
{
    // In the deep emphasis row 20000 spans open and close. The outer 16 become tags; the inner
    // 19984 lose their stars and leave bare text. That gives 19984 plain "a ", then "b" with 19983
    // plain " c", and last the 16 closing tags, each after its own "c".
    static const std::vector<HostileCase> cases = {
        {"unclosed_emphasis_openers", repeated("*a ", 40), repeated("*a ", 40)},
        {"many_unclosed_emphasis_openers", repeated("*a **b _c ", 5000), repeated("*a **b _c ", 5000)},
        {"long_bracket_run", repeated("[", 50000) + QStringLiteral("x"), repeated("[", 50000) + QStringLiteral("x")},
        {"brackets_before_a_link", repeated("[", 20000) + QStringLiteral("[a](https://e.com)"),
         repeated("[", 20000) + QStringLiteral("<a href=\"https://e.com\">a</a>")},
        {"unclosed_link_destinations", repeated("[a](", 20000), repeated("[a](", 20000)},
        {"deep_bracket_nesting", repeated("[", 20000) + QStringLiteral("a") + repeated("]", 20000),
         repeated("[", 20000) + QStringLiteral("a") + repeated("]", 20000)},
        {"deep_emphasis_nesting", repeated("*a ", 20000) + QStringLiteral("b*") + repeated(" c*", 19999),
         // Spans nested deeper than 16 are shown as their text; the space after a shown one is widened.
         repeated("<i>a ", 16) + repeated("a ", 19984) + QStringLiteral("b") + repeated(" c", 19983) +
             QStringLiteral(" c</i>") + repeated("<span style=\"word-spacing: 3px;\"> </span>c</i>", 15)},
        {"deep_quote_and_list_markers", repeated("> - ", 20000), repeated("&gt; - ", 20000)},
        {"growing_backtick_runs", [] {
             // Runs of 1 to 299 backticks, each length once. A code span closes only on a run as
             // long as the one that opened it, so none closes here and the text stays as it is. A
             // parser that searches the rest of the text for each run does quadratic work.
             QString text;
             for (int n = 1; n < 300; ++n)
                 text += QString(n, u'`') + u' ';
             return text;
         }(),
         [] {
             QString text;
             for (int n = 1; n < 300; ++n)
                 text += QString(n, u'`') + u' ';
             return text;
         }()},
        {"unclosed_angle_brackets", repeated("<a:", 20000), repeated("&lt;a:", 20000)},
        {"nul_characters", QStringLiteral("a") + QString(3, QChar(0)) + QStringLiteral("*b*"),
         QStringLiteral("a") + QString(3, QChar(0xFFFD)) + QStringLiteral("<i>b</i>")},
    };
    return cases;
}

TEST(MarkdownText, HostileShapesRenderAsWritten)
{
    for (const HostileCase &row : hostileCases())
        EXPECT_EQ(MarkdownText::toHtmlFragment(row.markdown), row.html) << row.name;
}

TEST(MarkdownText, DeeplyNestedTextLaysOutInALabel)
{
    MarkdownLabel label;
    // Row 6 is the deep emphasis nesting, picked by its position: a row inserted before it would
    // silently change what this test lays out.
    label.setMarkdown(hostileCases()[6].markdown);
    label.resize(400, 100);
    // The fragment may be correct and still nest too deeply for the rich text layout, so the label
    // has to compute a height from it.
    EXPECT_GT(label.heightForWidth(400), 0);
}

// How many pixels of the picture are within a small distance of the colour.
int pixelsNear(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are added up: (205, 40, 80) is 25 away from (200, 30,
            // 90) and counts, while most blended pixels at a glyph's edge do not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue()) < 30)
                ++count;
        }
    }
    return count;
}

TEST(MarkdownText, LinksAreDrawnInTheAccentInForceAndFollowItsChange)
{
    QWidget host;
    host.resize(400, 60);
    const QColor first(200, 30, 90);
    const QColor second(20, 150, 60);
    // The accent is set on the parent and not on the label, so the label has to find it through
    // its ancestors.
    AppAccent::set(&host, first);
    auto *label = new MarkdownLabel(&host);
    // Large letters give strokes with solid inner pixels, enough to pass the threshold of 20
    // despite smoothed edges.
    label->setFont(QFont(label->font().family(), 28));
    label->setMarkdown(QStringLiteral("[linklinklink](https://example.com/page)"));
    label->setGeometry(0, 0, 400, 60);
    QImage picture = label->grab().toImage();
    EXPECT_GT(pixelsNear(picture, first), 20);
    EXPECT_EQ(pixelsNear(picture, QColor(0, 0, 255)), 0) << "never the toolkit's own blue";

    // The text is not set again after this, so the label itself must pick up the new accent for
    // links it has already rendered.
    AppAccent::set(&host, second);
    picture = label->grab().toImage();
    EXPECT_GT(pixelsNear(picture, second), 20);
    EXPECT_EQ(pixelsNear(picture, first), 0);
}

TEST(MarkdownText, WholeTextKeepsWhitespace)
{
    // Rich text would fold the two spaces into one; the wrapping span with pre-wrap keeps them.
    EXPECT_EQ(MarkdownText::toHtml(QStringLiteral("a  b")),
              QStringLiteral("<span style=\"white-space: pre-wrap;\">a  b</span>"));
}

// QDesktopServices calls its handler by slot name through the meta-object system, hence the
// QObject with a slot. As the class is declared in a .cpp file, the generated .moc has to be
// included at the end.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

TEST(MarkdownText, OpensOnlyHttpAndHttpsLinks)
{
    UrlCatcher catcher;
    const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("javascript"),
                              QStringLiteral("file"), QStringLiteral("mailto")};
    // The refused schemes get a handler too: a link opened by mistake then lands in the catcher
    // and fails the test, instead of starting a program on the machine.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    struct Row
    {
        const char *href;
        bool opens;
    };
    const Row rows[] = {
        {"https://example.com/page", true},
        {"HTTP://example.com", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:a@b.c", false},
        {"https://", false},
        {"not a url", false},
    };
    for (const Row &row : rows) {
        catcher.opened.clear();
        EXPECT_EQ(MarkdownText::openLink(QString::fromUtf8(row.href)), row.opens) << row.href;
        // Checked apart from the return value, so that openLink() can neither report an opening
        // that did not happen nor open a link it reports as refused.
        EXPECT_EQ(catcher.opened.size(), row.opens ? 1 : 0) << row.href;
    }
    // The handlers are registered for the whole process, while the catcher lives only as long as
    // this test.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "markdown_text_test.moc"
