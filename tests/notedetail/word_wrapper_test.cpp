#include "notedetail/word_wrapper.h"

#include "ui/app_fonts.h"

#include "support/temp_home.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

class WordWrapperTest : public test::TempHomeTest
{
};

QString nonSpace(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

bool singleGrapheme(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    return graphemes.toNextBoundary() == text.size();
}

// The text from `start` up to its next line-break opportunity, without trailing spaces.
QString firstPiece(const QString &text, qsizetype start)
{
    const QString rest = text.mid(start);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, rest);
    qsizetype end = breaks.toNextBoundary();
    if (end <= 0)
        end = rest.size();
    while (end > 0 && rest.at(end - 1).isSpace())
        --end;
    return rest.left(end);
}

TEST_F(WordWrapperTest, LinesFitTheWidthKeepEveryCharacterInOrderAndAreFilledGreedily)
{
    const QFont font = AppFonts::system(TextStyle::Body);
    const QFontMetricsF metrics(font);
    const QString texts[] = {
        QStringLiteral("we should ship the launch plan after design review and confirm budget with marketing today."),
        QStringLiteral("A state-of-the-art pipeline, built end-to-end; really? yes!"),
        QStringLiteral("我们应该在设计评审之后发布启动计划并与市场部确认预算，然后再讨论。"),
        QStringLiteral("Supercalifragilisticexpialidociousness is long"),
        QStringLiteral("  leading and   several   inner spaces  "),
        QStringLiteral("emoji 👩‍👩‍👧‍👦 families 👍🏽 stay whole"),
        QStringLiteral("first line\nsecond line\n\nfourth"),
        QStringLiteral("مرحبا بكم في الاجتماع الأسبوعي للفريق"),
    };
    for (const QString &text : texts) {
        for (const qreal width : {30.0, 90.0, 180.0, 400.0}) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 @ %2").arg(text).arg(width)));
            WordWrapper wrapper(font);
            const QList<WordWrapper::Line> lines = wrapper.lines(text, width);
            ASSERT_FALSE(lines.isEmpty());
            QString shown;
            qsizetype end = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const WordWrapper::Line &line = lines.at(i);
                ASSERT_GE(line.start, end);
                ASSERT_LE(line.start + line.length, text.size());
                // Only spaces and line breaks are left out between lines.
                EXPECT_TRUE(nonSpace(text.mid(end, line.start - end)).isEmpty());
                const QString part = text.mid(line.start, line.length);
                shown += part;
                end = line.start + line.length;
                if (part.isEmpty())
                    continue;
                EXPECT_FALSE(part.back().isSpace()) << qPrintable(part);
                // A part wider than the line is a single character that cannot be cut.
                if (!singleGrapheme(part)) {
                    EXPECT_LE(metrics.horizontalAdvance(part), width + 1) << qPrintable(part);
                }
                // The next line's first word did not fit here, unless a line break in the text ended the line.
                if (i + 1 < lines.size()) {
                    const qsizetype next = lines.at(i + 1).start;
                    const bool hardBreak = text.mid(end, next - end).contains(QLatin1Char('\n'));
                    const QString joined = text.mid(line.start, next - line.start) + firstPiece(text, next);
                    if (!hardBreak && next > end) {
                        EXPECT_GT(metrics.horizontalAdvance(joined), width - 1) << qPrintable(joined);
                    }
                }
            }
            EXPECT_EQ(nonSpace(shown), nonSpace(text));
            EXPECT_TRUE(nonSpace(text.mid(end)).isEmpty());
        }
    }
}

TEST_F(WordWrapperTest, LineBreaksInTheTextStartNewLines)
{
    WordWrapper wrapper(AppFonts::system(TextStyle::Body));
    const QString text = QStringLiteral("first line\nsecond\n\nfourth");
    QStringList parts;
    for (const WordWrapper::Line &line : wrapper.lines(text, 1000))
        parts << text.mid(line.start, line.length);
    EXPECT_EQ(parts, QStringList({"first line", "second", "", "fourth"}));
    EXPECT_EQ(wrapper.lines(QString(), 100).size(), 1);
    EXPECT_EQ(wrapper.height(text, 1000), wrapper.height(QStringLiteral("a\nb\nc\nd"), 1000));
    EXPECT_GT(wrapper.height(text, 1000), wrapper.height(QStringLiteral("a b c d"), 1000));
}

} // namespace
