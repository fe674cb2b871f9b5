/*
 * Checks the overlays shown inside a window, Cover and Sheet, and the message boxes made by
 * presentAlert(). Overlays are presented from any widget, cover its whole window, stack in order
 * and end with dismiss(), which emits closed at once and leaves the deletion to the event loop.
 * The tests therefore deliver deferred deletions by hand where they need the objects gone. Much of
 * the rest is about the keyboard: what Escape and Enter press, and where the focus goes after
 * closing.
 */
#include "ui/presentation.h"

#include "ui/system_colors.h"

#include "support/temp_home.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ombrin {
namespace {

// Each test gets a shown window of 1000 by 700 with one line edit that has the focus, which gives
// an overlay something to cover and a place to take the keyboard from.
class PresentationTest : public test::VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        auto *layout = new QVBoxLayout(window.get());
        below = new QLineEdit(window.get());
        layout->addWidget(below);
        window->show();
        below->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        // Objects handed to deleteLater() wait for this event, and no event loop runs here to
        // deliver it. They have to go before the base fixture is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VirtualTimeTest::TearDown();
    }

    std::unique_ptr<QWidget> window;
    // Owned by the window, so it is valid only until TearDown() resets the window.
    QLineEdit *below = nullptr;
};

TEST_F(PresentationTest, CoverFillsTheWindowFollowsItsSizeAndBlocksKeysBelow)
{
    auto *content = new QWidget;
    // Presented from the line edit, yet the cover takes the rectangle of the whole window.
    Cover *cover = presentCover(below, content);
    EXPECT_EQ(cover->geometry(), window->rect());
    EXPECT_EQ(content->geometry(), window->rect());
    window->resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->size(), QSize(1200, 800));

    // The keys are sent straight to the covered field, not to whatever has the focus. The cover
    // thus has to stop the events themselves; taking the focus away would not be enough.
    QTest::keyClicks(below, QStringLiteral("abc"));
    EXPECT_EQ(below->text(), QString());

    QPointer<QWidget> alive(content);
    QSignalSpy closed(cover, &PresentedOverlay::closed);
    cover->dismiss();
    // A second dismiss() does nothing, so a listener on closed runs once.
    cover->dismiss();
    EXPECT_EQ(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The content belongs to the cover and is deleted along with it, but only when the deferred
    // deletion is delivered.
    EXPECT_TRUE(alive.isNull());
    QTest::keyClicks(below, QStringLiteral("abc"));
    EXPECT_EQ(below->text(), QStringLiteral("abc"));
}

TEST_F(PresentationTest, SheetHeightIsPointsOrAFractionAndNeverTallerThanTheWindow)
{
    struct Row
    {
        SheetHeight height;
        int windowHeight;
        int expected;
    };
    // Points are taken as they are and fractions are multiplied: 0.5 of 700 is 350. Both are then
    // limited to the window less a margin of 24 at the top and bottom, so 900 points in 700 give
    // 652, and the full height of 640 gives 592.
    const Row rows[] = {
        {SheetHeight::points(520), 700, 520},
        {SheetHeight::ofWindow(0.5), 700, 350},
        {SheetHeight::points(900), 700, 700 - 2 * 24},
        {SheetHeight::ofWindow(1.0), 640, 640 - 2 * 24},
    };
    for (const Row &row : rows) {
        window->resize(1000, row.windowHeight);
        SheetOptions options;
        options.height = row.height;
        // Without a fade the sheet is in its final state as soon as presentSheet() returns.
        options.fadeInMs = 0;
        Sheet *sheet = presentSheet(window.get(), new QWidget, options);
        EXPECT_EQ(sheet->panelRect().height(), row.expected) << row.height.value;
        EXPECT_EQ(sheet->panelRect().center().y(), sheet->rect().center().y());
        // The content fills the panel exactly; both rectangles are in the sheet's own coordinates.
        EXPECT_EQ(sheet->content()->geometry(), sheet->panelRect());
        sheet->dismiss();
    }
}

TEST_F(PresentationTest, InTheDarkAppearanceTheSheetsEdgeStandsOutFromTheDimmedWindow)
{
    // A black window under a sheet whose content fills the panel in black.
    window->setStyleSheet(QStringLiteral("background: black;"));
    // The line edit would otherwise paint its own colours under the sheet, where the pixels are
    // sampled.
    below->hide();
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark);
        SystemColors::setDark(dark);
        SheetOptions options;
        options.fadeInMs = 0;
        auto *content = new QWidget;
        content->setAttribute(Qt::WA_StyledBackground);
        content->setStyleSheet(QStringLiteral("background: black;"));
        Sheet *sheet = presentSheet(window.get(), content, options);
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage();
        const QRect panel = sheet->panelRect();
        // The edge line lies just outside the panel, so the ring is sampled one pixel to its left,
        // and the backdrop another 8 pixels out at the same height.
        const QPoint edge(panel.left() - 1, panel.center().y());
        const QColor backdrop = shot.pixelColor(edge - QPoint(8, 0));
        const QColor ring = shot.pixelColor(edge);
        if (dark)
            EXPECT_GE(ring.lightness() - backdrop.lightness(), 20) << "the edge is visible";
        else
            EXPECT_EQ(ring, backdrop) << "the light sheet needs no edge line";
        sheet->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The appearance is set by a static call and not on this window, so it is put back for the
    // tests that follow.
    SystemColors::setDark(false);
}

TEST_F(PresentationTest, EscapeAndBackdropClickCloseOnlyWhenTheSheetAllowsIt)
{
    for (const bool allowed : {true, false}) {
        SheetOptions options;
        options.dismissOnEscape = allowed;
        options.dismissOnBackdropClick = allowed;
        options.fadeInMs = 0;
        auto *field = new QLineEdit;
        Sheet *sheet = presentSheet(window.get(), field, options);
        QSignalSpy closed(sheet, &PresentedOverlay::closed);

        // A click inside the panel never closes it.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->panelRect().bottomLeft() + QPoint(2, -2));
        EXPECT_EQ(closed.count(), 0);

        // The panel keeps at least 24 pixels from the top, so the point (3, 3) is on the backdrop
        // for any sheet height.
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(closed.count(), allowed ? 1 : 0) << allowed;
        if (!allowed) {
            field->setFocus();
            // Sent to the field inside the content, where a user's key press would arrive, so the
            // sheet has to notice Escape from there.
            QTest::keyClick(field, Qt::Key_Escape);
            EXPECT_EQ(closed.count(), 0);
            // The options limit what the user can do; dismiss() from code closes the sheet
            // regardless.
            sheet->dismiss();
        }
        if (allowed) {
            // The backdrop click has already closed the first sheet, so Escape needs a new one to
            // act on.
            Sheet *again = presentSheet(window.get(), new QLineEdit, options);
            QSignalSpy closedAgain(again, &PresentedOverlay::closed);
            QTest::keyClick(again->content(), Qt::Key_Escape);
            EXPECT_EQ(closedAgain.count(), 1);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PresentationTest, OverlaysStackInOrderAndEscapeClosesOnlyTheTopmost)
{
    SheetOptions options;
    options.fadeInMs = 0;
    Cover *cover = presentCover(window.get(), new QWidget);
    Sheet *sheet = presentSheet(window.get(), new QWidget, options);
    // The list runs from the bottom overlay to the topmost one.
    EXPECT_EQ(PresentedOverlay::presentedIn(window.get()), (QList<PresentedOverlay *>{cover, sheet}));

    // A widget added to the window later stays below the overlays.
    auto *late = new QWidget(window.get());
    late->show();
    QCoreApplication::processEvents();
    const QObjectList children = window->children();
    // Qt puts a new child last, which is on top of its siblings. The overlays must move above it
    // again, and a later place in children() shows that they did.
    EXPECT_GT(children.indexOf(sheet), children.indexOf(late));
    EXPECT_GT(children.indexOf(cover), children.indexOf(late));

    QTest::keyClick(sheet, Qt::Key_Escape);
    // No deferred deletion has been delivered yet: a dismissed overlay stops counting at once,
    // even while its object still exists.
    EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), cover);
    cover->dismiss();
    EXPECT_EQ(PresentedOverlay::topmostIn(window.get()), nullptr);
}

TEST_F(PresentationTest, AlertOpensWithoutBlockingAndRunsTheChosenButton)
{
    QStringList ran;
    QMessageBox *box = presentAlert(window.get(), QStringLiteral("Delete?"), QStringLiteral("<b>plain</b>"),
                                    {{QStringLiteral("Cancel"), AlertButton::Role::Cancel, [&] { ran << "cancel"; }},
                                     {QStringLiteral("Delete"), AlertButton::Role::Destructive, [&] { ran << "delete"; }}});
    // open() returned at once: we are still here with the box showing.
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    // The message given above contains tags, and plain text format shows them as characters
    // instead of turning the word bold.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    QPointer<QMessageBox> alive(box);
    // Escape runs the action of the button with the Cancel role, as a click on it would.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(ran, QStringList{QStringLiteral("cancel")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The caller only borrows the pointer: the box deletes itself after closing, so code that
    // keeps it needs a QPointer.
    EXPECT_TRUE(alive.isNull());

    QMessageBox *second = presentAlert(window.get(), QStringLiteral("Delete?"), QString(),
                                       {{QStringLiteral("Cancel"), AlertButton::Role::Cancel, [&] { ran << "cancel"; }},
                                        {QStringLiteral("Delete"), AlertButton::Role::Destructive, [&] { ran << "delete"; }}});
    // The button is found by its text, because a message box arranges its buttons by the
    // platform's rules and not by the order given.
    for (QAbstractButton *button : second->buttons()) {
        if (button->text() == QStringLiteral("Delete"))
            button->click();
    }
    EXPECT_EQ(ran, (QStringList{QStringLiteral("cancel"), QStringLiteral("delete")}));

    QMessageBox *plain = presentAlert(window.get(), QStringLiteral("Storage Problem"), QStringLiteral("text"));
    // With no buttons passed, the alert adds an OK button so that it can be closed.
    ASSERT_EQ(plain->buttons().size(), 1);
    EXPECT_EQ(plain->buttons().first()->text(), QStringLiteral("OK"));
    plain->buttons().first()->click();
}

TEST_F(PresentationTest, AlertShowsItsTitleInTheBodyAndEnterNeverTakesTheDestructiveButton)
{
    using Role = AlertButton::Role;
    struct Row
    {
        const char *name;
        QList<Role> roles; // in the order given
        // The names match those the loop below gives to each role, so the comparison shows which
        // action ran.
        QString expected;  // what Enter presses, empty for nothing
    };
    // The destructive button first and last, with and without a cancel button.
    const Row rows[] = {
        {"destructive first", {Role::Destructive, Role::Cancel}, QStringLiteral("cancel")},
        {"destructive last", {Role::Cancel, Role::Destructive}, QStringLiteral("cancel")},
        {"plain and destructive", {Role::Destructive, Role::Default}, QStringLiteral("default")},
        {"only destructive", {Role::Destructive}, QString()},
    };
    for (const Row &row : rows) {
        QStringList ran;
        QList<AlertButton> buttons;
        for (const Role role : row.roles) {
            const QString name = role == Role::Cancel ? QStringLiteral("cancel")
                                 : role == Role::Default ? QStringLiteral("default")
                                                         : QStringLiteral("destructive");
            // The name is captured by value because it ends with each pass of this loop, while the
            // list outlives the box's use of it.
            buttons.append({name, role, [&ran, name] { ran << name; }});
        }
        QMessageBox *box = presentAlert(window.get(), QStringLiteral("Clear conversation?"),
                                        QStringLiteral("This cannot be undone."), buttons);
        EXPECT_EQ(box->text(), QStringLiteral("Clear conversation?")) << row.name;
        EXPECT_EQ(box->informativeText(), QStringLiteral("This cannot be undone.")) << row.name;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Clear conversation?")) << row.name;
        // Qt's own object name for the title label inside QMessageBox. The lookup depends on it,
        // so a missing label ends the test here before it is used.
        auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->isVisible()) << row.name;
        EXPECT_TRUE(heading->font().bold()) << row.name;
        QPointer<QMessageBox> alive(box);
        // A message box would normally choose a default button itself. Here Cancel, or else the
        // plain button, must be taken wherever it stands, and a lone destructive button must not
        // react.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(ran.join(QLatin1Char(',')), row.expected) << row.name;
        // With only a destructive button Enter presses nothing and the alert is still open, so it
        // is closed here before the next row.
        if (alive)
            alive->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PresentationTest, AlertHeadingIsLargerThanItsMessageWhateverUnitTheFontIsSizedIn)
{
    const QFont original = QApplication::font();
    QFont inPixels = original;
    inPixels.setPixelSize(13);
    QFont inPoints = original;
    inPoints.setPointSizeF(10);
    // A QFont holds its size in pixels or in points and reports -1 for the other unit. Enlarging
    // the heading by the wrong one would fail for one of these rows.
    const struct
    {
        const char *name;
        QFont font;
    } rows[] = {{"pixels", inPixels}, {"points", inPoints}};
    for (const auto &row : rows) {
        QApplication::setFont(row.font);
        QMessageBox *box = presentAlert(window.get(), QStringLiteral("Error"), QStringLiteral("Microphone access is required."));
        auto *heading = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        auto *body = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(body, nullptr);
        // QFontInfo resolves both fonts to pixels, which makes them comparable whichever unit they
        // were set in.
        EXPECT_GT(QFontInfo(heading->font()).pixelSize(), QFontInfo(body->font()).pixelSize()) << row.name;
        box->buttons().first()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The font belongs to the whole application and would otherwise change the metrics in later
    // tests.
    QApplication::setFont(original);
}

TEST_F(PresentationTest, EscapePressesTheTopmostOverlaysCloseButtonUnderItsRules)
{
    // A cover with a close button: Esc presses it while it is enabled and shown, never otherwise.
    auto *content = new QWidget;
    auto *close = new QPushButton(QStringLiteral("Close"), content);
    // The button is marked while its content has no overlay yet; the cover presented afterwards
    // finds it.
    PresentedOverlay::setCloseButton(close);
    int pressed = 0;
    QObject::connect(close, &QPushButton::clicked, [&] { ++pressed; });
    auto *field = new QLineEdit(content);
    Cover *cover = presentCover(window.get(), content);
    field->setFocus();
    close->setEnabled(false);
    // Disabled here and hidden in the next step: in both states Escape must neither press the
    // button nor close the cover in another way.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(pressed, 0);
    close->setEnabled(true);
    close->hide();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(pressed, 0);
    close->show();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(cover->isDismissed()) << "the button decides what closing means";

    // A sheet above it takes the key first; its own close button runs instead of the cover's.
    SheetOptions options;
    options.fadeInMs = 0;
    auto *sheetContent = new QWidget;
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), sheetContent);
    PresentedOverlay::setCloseButton(cancel);
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelled; });
    Sheet *sheet = presentSheet(window.get(), sheetContent, options);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(pressed, 1);
    // Escape closes a sheet with default options, as the stacking test shows. A close button
    // replaces that: it is pressed and the sheet stays until something calls dismiss().
    EXPECT_FALSE(sheet->isDismissed());
    sheet->dismiss();

    // A cover without a close button ignores Esc.
    Cover *bare = presentCover(window.get(), new QWidget);
    QTest::keyClick(bare, Qt::Key_Escape);
    EXPECT_FALSE(bare->isDismissed());
    bare->dismiss();
    cover->dismiss();
}

// Closed, an overlay gives the keyboard back to the control it took it from; when that control is no
// longer shown, to the widget that presented the overlay; when that is gone too, to the window. A
// place the window asks for while the overlay covers it comes first, and takes the keyboard only once
// nothing covers it. An overlay closed above another gives the keyboard back into the one below.
TEST_F(PresentationTest, AClosedOverlayGivesTheKeyboardBackWhereItTookIt)
{
    // What happens while the overlay is up. Each change takes away a place the keyboard could
    // return to, or asks for a different one, so that the next choice in the order has to be used.
    enum class Meanwhile { Nothing, ControlHidden, ControlHiddenAndPresenterGone, AnotherPlaceAsked };
    struct Row
    {
        const char *what;
        bool sheet;
        Meanwhile meanwhile;
        QString keyboardAfter;
    };
    const Row rows[] = {
        {"a cover, nothing changed", false, Meanwhile::Nothing, "control"},
        {"a sheet, nothing changed", true, Meanwhile::Nothing, "control"},
        {"the control hidden", false, Meanwhile::ControlHidden, "presenter"},
        {"the control hidden and the presenter gone", true, Meanwhile::ControlHiddenAndPresenterGone, "window"},
        {"another place asked for", false, Meanwhile::AnotherPlaceAsked, "below"},
        {"another place asked for, under a sheet", true, Meanwhile::AnotherPlaceAsked, "below"},
    };
    SheetOptions options;
    options.fadeInMs = 0;
    // Object names let the rows state the expected focus as text, and a failure then names the
    // widget that has it.
    window->setObjectName(QStringLiteral("window"));
    below->setObjectName(QStringLiteral("below"));
    // Where the keyboard is, by name.
    const auto keyboard = [this] { return window->focusWidget() ? window->focusWidget()->objectName() : QStringLiteral("nowhere"); };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The presenter: a panel of the window holding the control the keyboard is on.
        QPointer<QWidget> presenter = new QWidget(window.get());
        presenter->setObjectName(QStringLiteral("presenter"));
        auto *control = new QLineEdit(presenter);
        control->setObjectName(QStringLiteral("control"));
        window->layout()->addWidget(presenter);
        presenter->show();
        control->setFocus();
        ASSERT_EQ(window->focusWidget(), control);

        // The cast is needed because Sheet and Cover pointers have no common type that the
        // conditional operator would find by itself.
        PresentedOverlay *overlay = row.sheet ? static_cast<PresentedOverlay *>(presentSheet(presenter, new QLineEdit, options))
                                              : presentCover(presenter, new QLineEdit);
        // Presenting must already have moved the keyboard into the overlay, otherwise giving it
        // back would prove nothing.
        ASSERT_TRUE(overlay->isAncestorOf(window->focusWidget()) || window->focusWidget() == overlay);
        switch (row.meanwhile) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::ControlHidden:
            control->hide();
            break;
        case Meanwhile::ControlHiddenAndPresenterGone:
            control->hide();
            // This deletes the control as well, since it is a child of the presenter. Neither is
            // left, so the window itself is expected to take the keyboard.
            delete presenter.data();
            break;
        case Meanwhile::AnotherPlaceAsked:
            // The request is only remembered for now. On dismissal it comes before the control,
            // although the control is still shown and could take the keyboard.
            PresentedOverlay::focusWhenUncovered(below);
            EXPECT_NE(keyboard(), QStringLiteral("below")) << "taken while the overlay still covers it";
            break;
        }
        overlay->dismiss();
        // Read before any deferred deletion is delivered, so the keyboard must move within
        // dismiss() itself.
        EXPECT_EQ(keyboard(), row.keyboardAfter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // In the row that already deleted the presenter the QPointer is null, and deleting null
        // does nothing.
        delete presenter.data();
    }

    // Stacked: a sheet opened from a field of a cover gives the keyboard back to that field, and the
    // cover then to the control below it.
    auto *coverContent = new QWidget;
    auto *coverField = new QLineEdit(coverContent);
    coverField->setObjectName(QStringLiteral("coverField"));
    below->setFocus();
    Cover *cover = presentCover(below, coverContent);
    coverField->setFocus();
    // Presented from a field inside the cover, so the sheet covers the cover too and takes the
    // keyboard from that field.
    Sheet *sheet = presentSheet(coverField, new QLineEdit, options);
    sheet->dismiss();
    EXPECT_EQ(keyboard(), QStringLiteral("coverField"));
    cover->dismiss();
    EXPECT_EQ(keyboard(), QStringLiteral("below"));
}

TEST_F(PresentationTest, ClosingAnAlertFromTheWindowManagerRunsTheButtonEscWouldPress)
{
    struct Case
    {
        const char *name;
        QList<AlertButton::Role> roles; // buttons "0", "1", ...
        // Actions are recorded by the button's index in the roles: with Destructive and Cancel,
        // closing runs "1".
        QStringList ranOnClose;
    };
    const Case cases[] = {
        {"only button", {AlertButton::Role::Default}, {QStringLiteral("0")}},
        {"cancel among others", {AlertButton::Role::Destructive, AlertButton::Role::Cancel}, {QStringLiteral("1")}},
        // Closing never deletes anything.
        {"only destructive", {AlertButton::Role::Destructive}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ran;
        QList<AlertButton> buttons;
        for (int i = 0; i < c.roles.size(); ++i)
            buttons.append({QString::number(i), c.roles[i], [&ran, i] { ran << QString::number(i); }});
        QMessageBox *closed = presentAlert(window.get(), QStringLiteral("Data Deleted"), QString(), buttons);
        // A window manager's close request reaches the box in the same way as close(), without any
        // button having been clicked.
        closed->close();
        EXPECT_EQ(ran, c.ranOnClose);

        // A pressed button runs its own action once, and nothing more when the alert then closes.
        ran.clear();
        // A new alert, because the first one has been closed and is about to delete itself.
        QMessageBox *pressed = presentAlert(window.get(), QStringLiteral("Data Deleted"), QString(), buttons);
        pressed->buttons().first()->click();
        QCoreApplication::processEvents();
        // Pressing a button also closes the alert, and that must not count as a close that runs an
        // action again. Only the number is checked, because the first button in the box need not
        // be the first one given.
        EXPECT_EQ(ran.size(), 1);
    }
}

} // namespace
} // namespace ombrin
