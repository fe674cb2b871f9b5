#include "widget/tessarine_widget.h"
#include "widget/widget_style.h"

#include "platform/interface_language.h"
#include "platform/preferences.h"

#include "support/temp_home.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

using namespace ombrin;
using widgetkit::WidgetFamily;

namespace {

const QUrl record(QStringLiteral("tovra://record"));
const QUrl notes(QStringLiteral("tovra://notes"));

struct Rendered
{
    std::unique_ptr<QWidget> view;
    QImage image;
};

// Builds the entry view for the family at the family's size and renders it offscreen.
Rendered render(const TessarineEntry &entry, WidgetFamily family)
{
    Rendered r;
    r.view.reset(TessarineWidgetEntryView::make(entry, family));
    r.view->setAttribute(Qt::WA_DontShowOnScreen);
    r.view->setFixedSize(widgetkit::displaySize(family));
    r.view->show();
    QApplication::processEvents();
    r.image = r.view->grab().toImage();
    return r;
}

QStringList texts(QWidget *view)
{
    QStringList list;
    for (QLabel *label : view->findChildren<QLabel *>())
        if (label->isVisibleTo(view))
            list.append(label->text());
    return list;
}

QLabel *labelNamed(QWidget *view, const char *name)
{
    return view->findChild<QLabel *>(QString::fromLatin1(name));
}

// The set palette must not matter: the widget paints its own background and colours.
class WidgetViewTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_original = QApplication::palette();
        QPalette palette = QApplication::style()->standardPalette();
        if (GetParam()) {
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
        }
        QApplication::setPalette(palette);
    }
    void TearDown() override { QApplication::setPalette(m_original); }

private:
    QPalette m_original;
};

struct SmallCase
{
    qint64 count;
    std::optional<QString> title;
    std::optional<QString> countLine;
};

TEST_P(WidgetViewTest, SmallShowsTheCaptionPromptAndCountAndOpensRecordEverywhere)
{
    const SmallCase cases[] = {
        {0, std::nullopt, std::nullopt},
        {0, QStringLiteral("Has title"), std::nullopt},
        {-3, std::nullopt, std::nullopt},
        {1, std::nullopt, QStringLiteral("1 note")},
        {25, QStringLiteral("Ignored here"), QStringLiteral("25 notes")},
    };
    for (const SmallCase &c : cases) {
        SCOPED_TRACE(c.count);
        const Rendered r = render({QDateTime::currentDateTime(), c.count, c.title}, WidgetFamily::systemSmall);
        EXPECT_EQ(r.image.size(), QSize(170, 170));
        QStringList expected{QStringLiteral("Ombrin"), QStringLiteral("Click to"), QStringLiteral("Record")};
        if (c.countLine)
            expected.append(*c.countLine);
        EXPECT_EQ(texts(r.view.get()), expected);

        // One widget-wide link and no other; a click anywhere (header, bottom row, corners) opens it.
        const QList<widgetkit::LinkArea> areas = widgetkit::linkAreas(r.view.get());
        ASSERT_EQ(areas.size(), 1);
        EXPECT_EQ(areas.first(), (widgetkit::LinkArea{QRect(0, 0, 170, 170), record}));
        QWidget *caption = labelNamed(r.view.get(), "caption");
        for (QPoint p : {QPoint(2, 2), caption->geometry().center(), QPoint(85, 160)})
            EXPECT_EQ(widgetkit::linkAt(r.view.get(), caption->parentWidget()->mapTo(r.view.get(), p)), record);

        // The bottom row sits on the bottom edge of the 14-pixel padding.
        QLabel *bottom = c.countLine ? labelNamed(r.view.get(), "countLine") : r.view->findChildren<QLabel *>().last();
        EXPECT_EQ(bottom->mapTo(r.view.get(), QPoint(0, bottom->height())).y(), 170 - 14);
    }
}

struct MediumCase
{
    const char *name;
    qint64 count;
    std::optional<QString> title;
    QString capsule;
};

TEST_P(WidgetViewTest, MediumShowsTitleOrInvitationAndHasThreeLinkAreas)
{
    const MediumCase cases[] = {
        {"noTitleNoNotes", 0, std::nullopt, QStringLiteral("0 notes")},
        {"titleWithZeroCount", 0, QStringLiteral("Kept title"), QStringLiteral("0 notes")},
        {"noTitleSomeNotes", 3, std::nullopt, QStringLiteral("3 notes")},
        {"emptyTitle", 4, QString(""), QStringLiteral("4 notes")},
        {"keyLikeTitle", 7, QStringLiteral("Record %d %lld notes"), QStringLiteral("7 notes")},
        {"negativeCount", -2, QStringLiteral("Neg"), QStringLiteral("-2 notes")},
        {"beyondInt", 5000000001LL, QStringLiteral("Many"), QStringLiteral("5000000001 notes")},
    };
    for (const MediumCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Rendered r = render({QDateTime::currentDateTime(), c.count, c.title}, WidgetFamily::systemMedium);
        QWidget *view = r.view.get();
        EXPECT_EQ(r.image.size(), QSize(364, 170));

        QStringList expected{QStringLiteral("Record"), QStringLiteral("Ombrin")};
        if (c.title)
            expected << QStringLiteral("Latest note") << *c.title;
        else
            expected << QStringLiteral("No notes yet.\nTap record to start!");
        expected << c.capsule;
        EXPECT_EQ(texts(view), expected);

        QList<widgetkit::LinkArea> areas = widgetkit::linkAreas(view);
        QList<QUrl> urls;
        for (const auto &a : areas)
            urls.append(a.url);
        EXPECT_EQ(urls, c.title ? (QList<QUrl>{record, notes, notes}) : (QList<QUrl>{record, notes}));

        // The record button is the 56-pixel circle and its label, on the leading side.
        const QRect button = areas.first().rect;
        EXPECT_GE(button.width(), 56);
        EXPECT_GE(button.height(), 56 + 8);
        EXPECT_EQ(button.left(), 14);
        // The capsule sits on the bottom of the padded area, right of the record button.
        const QRect capsule = areas.last().rect;
        EXPECT_EQ(capsule.bottom() + 1, 170 - 14);
        EXPECT_GT(capsule.left(), button.right() + 16);

        // Outside the link areas (header, empty-state text, divider, padding) a click opens nothing.
        QLabel *caption = labelNamed(view, "caption");
        EXPECT_FALSE(widgetkit::linkAt(view, caption->mapTo(view, caption->rect().center())).isValid());
        EXPECT_FALSE(widgetkit::linkAt(view, QPoint(3, 3)).isValid());
        EXPECT_FALSE(widgetkit::linkAt(view, QPoint(button.right() + 8, 85)).isValid());
        if (QLabel *empty = labelNamed(view, "emptyState")) {
            EXPECT_FALSE(widgetkit::linkAt(view, empty->mapTo(view, empty->rect().center())).isValid());
        }
        if (QLabel *title = labelNamed(view, "noteTitle")) {
            EXPECT_EQ(widgetkit::linkAt(view, title->mapTo(view, QPoint(0, title->height() / 2))), notes);
        }
        EXPECT_EQ(widgetkit::linkAt(view, capsule.center()), notes);
        EXPECT_EQ(widgetkit::linkAt(view, button.center()), record);
    }
}

TEST_P(WidgetViewTest, MediumCutsALongTitleToOneLine)
{
    const QString longTitle = QStringLiteral("A very long note title that cannot fit in the medium widget's column at all");
    const Rendered r = render({QDateTime::currentDateTime(), 1, longTitle}, WidgetFamily::systemMedium);
    QLabel *title = labelNamed(r.view.get(), "noteTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), longTitle);
    const QFontMetrics fm(title->font());
    EXPECT_EQ(title->height(), fm.height());
    EXPECT_LE(title->mapTo(r.view.get(), QPoint(title->width(), 0)).x(), 364 - 14);
    EXPECT_LT(title->width(), fm.horizontalAdvance(longTitle));
}

TEST_P(WidgetViewTest, FamiliesOtherThanMediumDrawTheSmallLayout)
{
    const TessarineEntry entry{QDateTime::currentDateTime(), 2, QStringLiteral("Title")};
    for (WidgetFamily family : {WidgetFamily::systemSmall, WidgetFamily::systemLarge}) {
        const Rendered r = render(entry, family);
        EXPECT_EQ(widgetkit::widgetURL(r.view.get()), record);
        EXPECT_FALSE(labelNamed(r.view.get(), "noteTitle"));
    }
    const Rendered medium = render(entry, WidgetFamily::systemMedium);
    EXPECT_FALSE(widgetkit::widgetURL(medium.view.get()).isValid());
    EXPECT_TRUE(labelNamed(medium.view.get(), "noteTitle"));
}

// The host puts the program's translations in force for the language chosen in the program (stored in the
// shared preferences), so both sizes and the gallery texts read in that language, counts in its plural forms;
// with no choice, in the system's language: none of the program's here, so English, with its own forms of
// the texts that count.
class WidgetLanguageTest : public test::TempHomeTest
{
protected:
    void TearDown() override
    {
        Preferences::standard().remove(QString::fromLatin1(InterfaceLanguages::overrideKey));
        InterfaceLanguages::installStoredTable();
        TempHomeTest::TearDown();
    }
};

TEST_F(WidgetLanguageTest, BothSizesReadInTheLanguageChosenInTheProgram)
{
    const struct
    {
        const char *language;
        QStringList small;
        QStringList medium;
        QStringList mediumEmpty;
        const char *galleryName;
    } cases[] = {
        {"de", {"Ombrin", "Klicken zum", "Aufnehmen", "1 Notiz"}, {"Aufnehmen", "Ombrin", "Neueste Notiz", "Q3 review", "25 Notizen"},
         {"Aufnehmen", "Ombrin", "Noch keine Notizen.\nTippe auf Aufnehmen, um zu starten!", "0 Notizen"}, "Schnellaufnahme"},
        {"ru", {"Ombrin", "Нажмите, чтобы", "Запись", "1 заметка"}, {"Запись", "Ombrin", "Последняя заметка", "Q3 review", "25 заметок"},
         {"Запись", "Ombrin", "Заметок пока нет.\nНажмите «Запись», чтобы начать!", "0 заметок"}, "Быстрая запись"},
        {"ja", {"Ombrin", "クリックして", "録音", "1件のノート"}, {"録音", "Ombrin", "最新のノート", "Q3 review", "25件のノート"},
         {"録音", "Ombrin", "まだノートがありません。\n録音をタップして始めましょう！", "0件のノート"}, "クイック録音"},
        {"", {"Ombrin", "Click to", "Record", "1 note"}, {"Record", "Ombrin", "Latest note", "Q3 review", "25 notes"},
         {"Record", "Ombrin", "No notes yet.\nTap record to start!", "0 notes"}, "Quick Record"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        if (*c.language)
            Preferences::standard().setString(QString::fromLatin1(InterfaceLanguages::overrideKey), QString::fromUtf8(c.language));
        else
            Preferences::standard().remove(QString::fromLatin1(InterfaceLanguages::overrideKey));
        InterfaceLanguages::installStoredTable();
        const QDateTime now = QDateTime::currentDateTime();
        EXPECT_EQ(texts(render({now, 1, std::nullopt}, WidgetFamily::systemSmall).view.get()), c.small);
        EXPECT_EQ(texts(render({now, 25, QStringLiteral("Q3 review")}, WidgetFamily::systemMedium).view.get()), c.medium);
        EXPECT_EQ(texts(render({now, 0, std::nullopt}, WidgetFamily::systemMedium).view.get()), c.mediumEmpty);
        EXPECT_EQ(TessarineWidget::body()->displayName(), QString::fromUtf8(c.galleryName));
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, WidgetViewTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
