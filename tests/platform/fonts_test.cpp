#include "platform/fonts.h"

#include "support/standard_error.h"

#include <QStringList>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

QStringList heard;
QtMessageHandler heardBefore = nullptr;

// In front of every other handler: what Qt says, before the program's filter has a word.
void hear(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    heard << message;
    if (heardBefore)
        heardBefore(type, context, message);
}

// Text in Bengali or Devanagari laid out with the program's own faces, at sizes nothing else uses: Qt looks
// for each size anew, finds the faces without the script's OpenType tables and says so, then draws the text
// with an installed face that has it. Those lines reach Qt's message handlers here for certain; none reaches
// the console, since the text shows.
TEST(FontsTest, QtsLinesAboutTheProgramsFacesLackingACoveredScriptNeverReachTheConsole)
{
    const struct
    {
        const char *script;
        QString text;
    } rows[] = {
        {"Bengali", QStringLiteral("বাংলা")},
        {"Devanagari", QStringLiteral("हिन्दी")},
    };
    // Sizes no screen draws with, new at every run of the case.
    static qreal points = 61;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.script);
        heard.clear();
        heardBefore = qInstallMessageHandler(hear);
        const QByteArray console = test::standardError([&] {
            points += 2;
            for (const QFont &font : {Fonts::jakarta(points), Fonts::fraunces(points + 1)}) {
                QTextLayout layout(row.text, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
            }
        });
        qInstallMessageHandler(heardBefore);
        EXPECT_FALSE(heard.filter(QStringLiteral("OpenType support missing")).isEmpty())
            << "Qt said nothing about the program's faces, so nothing here was left to keep off the console";
        EXPECT_FALSE(console.contains("OpenType support missing")) << console.toStdString();
    }
}

} // namespace
