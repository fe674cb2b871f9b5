#include "ui/markdown_text.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

struct MarkdownCase
{
    const char *name;
    const char *markdown;
    const char *html;
};

class MarkdownFragment : public testing::TestWithParam<MarkdownCase>
{
};

TEST_P(MarkdownFragment, RendersEscapedInlineHtml)
{
    EXPECT_EQ(MarkdownText::toHtmlFragment(QString::fromUtf8(GetParam().markdown)).toStdString(),
              std::string(GetParam().html));
}

const MarkdownCase markdownCases[] = {
    {"plain", "plain text", "plain text"},
    {"strong_and_emphasis", "**bold** and *italic*", "<b>bold</b> and <i>italic</i>"},
    {"underscore_forms", "__bold__ _it_", "<b>bold</b> <i>it</i>"},
    {"underscores_inside_words", "snake_case_name", "snake_case_name"},
    {"strikethrough", "~~gone~~", "<s>gone</s>"},
    {"strong_emphasis", "***both***", "<b><i>both</i></b>"},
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
};

INSTANTIATE_TEST_SUITE_P(Table, MarkdownFragment, testing::ValuesIn(markdownCases),
                         [](const testing::TestParamInfo<MarkdownCase> &info) { return std::string(info.param.name); });

TEST(MarkdownText, WholeTextKeepsWhitespace)
{
    EXPECT_EQ(MarkdownText::toHtml(QStringLiteral("a  b")),
              QStringLiteral("<span style=\"white-space: pre-wrap;\">a  b</span>"));
}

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
        EXPECT_EQ(catcher.opened.size(), row.opens ? 1 : 0) << row.href;
    }
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "markdown_text_test.moc"
