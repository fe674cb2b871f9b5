/*
 * Checks the code entry and password fields by driving their inner line edits and reading back the
 * state they expose. The code tests cover filtering, the completion callback and the highlighted
 * box; the password test covers switching between hidden and readable text. The focus test needs a
 * platform on which a window can really become active.
 */
#include "account/auth_fields.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace ombrin;

namespace {

TEST(CodeEntryFieldTest, KeepsOnlyNumbersAndCompletesOncePerSixDigitValue)
{
    struct Case
    {
        const char *name;
        QStringList inputs; // successive values written into the field
        QString code;
        // How often the callback runs over all the inputs together, not per input.
        int completions;
    };
    // Completion depends on the cleaned value: "123456 " after "123456" cleans to the same code
    // and adds no call, while clearing in between allows a second one. The bold digit in the last
    // case takes two UTF-16 units, so the expected code has six characters but seven units; a
    // limit on units would cut off the 6.
    const QList<Case> cases{
        {"typed with a letter", {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12a"), QStringLiteral("123")},
         QStringLiteral("123"), 0},
        {"seven digits pasted", {QStringLiteral("1234567")}, QStringLiteral("123456"), 1},
        {"six digits pasted", {QStringLiteral("123456")}, QStringLiteral("123456"), 1},
        {"digits with spaces", {QStringLiteral(" 1 2 3 4 5 6 ")}, QStringLiteral("123456"), 1},
        {"the same code again", {QStringLiteral("123456"), QStringLiteral("123456 ")}, QStringLiteral("123456"), 1},
        {"cleared and typed again", {QStringLiteral("123456"), QString(), QStringLiteral("123456")}, QStringLiteral("123456"), 2},
        {"another code", {QStringLiteral("123456"), QStringLiteral("654321")}, QStringLiteral("654321"), 2},
        {"Arabic-Indic digits", {QString::fromUtf8("١٢٣٤٥٦")}, QString::fromUtf8("١٢٣٤٥٦"), 1},
        {"a digit outside the basic plane counts once", {QString::fromUtf8("𝟏23456")}, QString::fromUtf8("𝟏23456"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        // A new field for each case, so no earlier code can suppress a completion.
        CodeEntryField field([&] { ++completions; });
        for (const QString &input : c.inputs)
            field.edit()->setText(input);
        EXPECT_EQ(field.code(), c.code);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST(CodeEntryFieldTest, TheActiveBoxFollowsTheCodeOnlyWhileFocused)
{
    QWidget window;
    auto *field = new CodeEntryField([] {}, &window);
    field->resize(360, CodeEntryField::boxHeight);
    // Without focus there is no active box, not even the first.
    EXPECT_FALSE(field->activeBox().has_value());
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus is granted only in an active window, and both arrive through the event loop, hence the
    // two waits.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->edit()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->edit()->hasFocus(); }));
    // Boxes count from 0. Five digits make the sixth box, 5, active; with six digits there is no
    // next box, so it stays at 5.
    const QList<QPair<QString, int>> cases{{QString(), 0}, {QStringLiteral("12345"), 5}, {QStringLiteral("123456"), 5}};
    for (const auto &[code, box] : cases) {
        field->setCode(code);
        EXPECT_EQ(field->activeBox(), box) << code.toStdString();
    }
}

TEST(PasswordFieldTest, TheEyeShowsAndHidesTheSameText)
{
    PasswordField field(QStringLiteral("8+ characters"));
    EXPECT_EQ(field.edit()->placeholderText(), QStringLiteral("8+ characters"));
    field.setText(QStringLiteral("secret-pass"));
    // The symbol goes with the current state: "eye" while the text is hidden, "eye.slash" while it
    // is readable.
    EXPECT_EQ(field.edit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field.toggleSymbol(), QStringLiteral("eye"));
    field.toggle()->click();
    EXPECT_TRUE(field.revealed());
    EXPECT_EQ(field.edit()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(field.toggleSymbol(), QStringLiteral("eye.slash"));
    EXPECT_EQ(field.text(), QStringLiteral("secret-pass"));
    // The second click has to restore the hidden mode without touching the text.
    field.toggle()->click();
    EXPECT_EQ(field.edit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field.text(), QStringLiteral("secret-pass"));
}

} // namespace
