// Rendering AI texts (summaries, answers) of about 100 kB shaped to defeat a backtracking parser:
// unclosed emphasis, runs of brackets, deep nesting, growing backtick runs. Each shape is measured
// three ways on the same input: the app's renderer (MarkdownText::toHtmlFragment), md4c's parse
// alone with empty callbacks (the floor the renderer builds on), and QTextDocument::setMarkdown.
#include "ui/markdown_text.h"

#include <QTextDocument>

#include <md4c.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.h"

using namespace ombrin;

namespace {

// Times three parsers over one shared list of texts, built once and unchanged afterwards. A
// benchmark's argument is an index into that list, and registration takes the indices from the
// list itself, so a text added there is measured by all three. Registration runs before main(),
// and that is when the list is built.
constexpr int kSize = 100 * 1024;

// Only whole copies fit, so the text may end just short of kSize: "*a " gives 102400 / 3 = 34133
// copies, 102399 characters. The piece must not be empty, as its length is the divisor.
QString fill(const char *piece)
{
    const QString unit = QString::fromUtf8(piece);
    return unit.repeated(kSize / unit.size());
}

struct Shape
{
    const char *name;
    QString text;
};

const std::vector<Shape> &shapes()
{
    static const std::vector<Shape> all = [] {
        const int half = kSize / 2;
        // Six characters a level, "*a " to open and " c*" to close. The closer in "b*" serves the
        // innermost level, hence levels - 1 of the others.
        const int levels = kSize / 6;
        QString backticks;
        // Run n adds n backticks and a space. All lengths differ, so no run can close another as a
        // code span. Ends after run 452, at 452 * 455 / 2 = 102830 characters.
        for (int n = 1; backticks.size() < kSize; ++n)
            backticks += QString(n, u'`') + u' ';
        QString summary;
        while (summary.size() < kSize)
            summary += QStringLiteral("- **Decision:** ship the *beta* on `Friday`, see [notes](https://example.com/n)\n");
        return std::vector<Shape>{
            {"unclosed_emphasis", fill("*a ")},
            {"unclosed_mixed_delimiters", fill("*a **b _c __d ~~e ")},
            {"bracket_run", QString(kSize, u'[')},
            {"nested_brackets", QString(half, u'[') + u'a' + QString(half, u']')},
            {"unclosed_links", fill("[a](")},
            {"brackets_then_link", QString(kSize - 20, u'[') + QStringLiteral("[a](https://e.com)")},
            {"deep_emphasis", QStringLiteral("*a ").repeated(levels) + QStringLiteral("b*") +
                                  QStringLiteral(" c*").repeated(levels - 1)},
            {"growing_backtick_runs", backticks},
            {"unclosed_autolinks", fill("<a:")},
            {"quote_and_list_markers", fill("> - 1. ")},
            {"ordinary_summary", summary},
        };
    }();
    return all;
}

void label(benchmark::State &state, const Shape &shape)
{
    state.SetLabel(QStringLiteral("%1, %2 kB").arg(QString::fromUtf8(shape.name)).arg(shape.text.toUtf8().size() / 1024).toStdString());
}

void BM_Renderer(benchmark::State &state)
{
    const Shape &shape = shapes()[size_t(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkdownText::toHtmlFragment(shape.text));
    label(state, shape);
}

void BM_Md4cParseOnly(benchmark::State &state)
{
    const Shape &shape = shapes()[size_t(state.range(0))];
    // Encoded before the loop, so the figure holds parsing alone.
    const QByteArray utf8 = shape.text.toUtf8();
    MD_PARSER parser{};
    parser.flags = MD_FLAG_NOHTML | MD_FLAG_STRIKETHROUGH | MD_FLAG_NOINDENTEDCODEBLOCKS;
    // A callback returning anything but 0 makes md_parse stop early.
    parser.enter_block = [](MD_BLOCKTYPE, void *, void *) { return 0; };
    parser.leave_block = [](MD_BLOCKTYPE, void *, void *) { return 0; };
    parser.enter_span = [](MD_SPANTYPE, void *, void *) { return 0; };
    parser.leave_span = [](MD_SPANTYPE, void *, void *) { return 0; };
    parser.text = [](MD_TEXTTYPE, const MD_CHAR *, MD_SIZE, void *) { return 0; };
    for (auto _ : state)
        benchmark::DoNotOptimize(md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, nullptr));
    label(state, shape);
}

void BM_QTextDocumentSetMarkdown(benchmark::State &state)
{
    const Shape &shape = shapes()[size_t(state.range(0))];
    for (auto _ : state) {
        // A fresh document for each pass, so its construction and destruction are timed too.
        QTextDocument document;
        document.setMarkdown(shape.text, QTextDocument::MarkdownNoHTML);
        benchmark::DoNotOptimize(document.characterCount());
    }
    label(state, shape);
}

void allShapes(benchmark::internal::Benchmark *b)
{
    for (size_t i = 0; i < shapes().size(); ++i)
        b->Arg(int(i));
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Renderer)->Apply(allShapes);
BENCHMARK(BM_Md4cParseOnly)->Apply(allShapes);
BENCHMARK(BM_QTextDocumentSetMarkdown)->Apply(allShapes);

} // namespace

int main(int argc, char **argv)
{
    return ombrin::bench::runWidgetBenchmarks(argc, argv);
}
