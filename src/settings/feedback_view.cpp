/*
 * Shows the feedback or bug-report form and, once the message is sent, a thanks panel in its
 * place. Clicks and typing go only to the model; its changed signal runs refresh, which sets rows,
 * label, placeholder, error line and button from the model's state. The constructor builds both
 * the form and the panel, and refresh decides which is visible. Closing, by the disc or by "Done",
 * dismisses the overlay that encloses the form.
 */
#include "settings/feedback_view.h"

#include "settings/settings_kit.h"
#include "ui/app_accent.h"
#include "ui/disc_widgets.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"
#include "ui/slim_scroll_bar.h"
#include "ui/step_icon.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace ombrin {

using namespace settingskit;

namespace {

const QColor thanksGreen(15, 181, 166);

// A category: its title and the selection ring, the whole row clickable.
class CategoryRow : public QAbstractButton
{
public:
    // The title is also stored as the button's text, though the label draws it: refresh compares
    // that text with the model's selection.
    CategoryRow(const QString &title, QWidget *parent) : QAbstractButton(parent)
    {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        auto *layout = new QHBoxLayout(this);
        // The right margin of 48 keeps a wrapped title clear of the ring: 16 to the edge, 22 for
        // the ring and 10 between them.
        layout->setContentsMargins(16, 15, 16 + 22 + 10, 15);
        QLabel *label = plainLabel(title, AppFonts::jakarta(14, FontWeight::Medium), SystemColors::label(), this);
        label->setWordWrap(true);
        // Lets a click on the title reach the row, which is the button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label, 1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A selected ring is a thick line and not a filled disc: 22 less twice 6.5 leaves a hole 9
        // across.
        const qreal lineWidth = m_selected ? 6.5 : 1.5;
        const QRectF ring(width() - 16 - 22, (height() - 22) / 2.0, 22, 22);
        painter.setPen(QPen(m_selected ? AppAccent::of(this) : SystemColors::gray3(), lineWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen draws half its width on each side of the path. Moving the path in by that half
        // keeps the outer edge at 22 in both states, so the ring does not seem to grow when
        // selected.
        painter.drawEllipse(ring.adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2));
    }

private:
    bool m_selected = false;
};

// The full-width accent capsule of "Send" and "Done"; while busy it shows a small spinner.
class SendCapsule : public QAbstractButton
{
public:
    SendCapsule(const QString &title, QWidget *parent) : QAbstractButton(parent), m_spinner(new StepIcon(18, 0, this))
    {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(52);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_spinner->setAccent(Qt::white);
        m_spinner->setDisplay(StepDisplay::InProgress);
        m_spinner->hide();
    }
    // Swaps the title for the spinner; paintEvent leaves the text out while this is set. It does
    // not disable the button, which refresh does separately.
    void setBusy(bool busy)
    {
        m_busy = busy;
        m_spinner->setVisible(busy);
        update();
    }
    // Changes only the look, full or dimmed and without shadow. Whether the button can be clicked
    // is left to setEnabled.
    void setEmphasis(bool full)
    {
        m_full = full;
        update();
    }
    bool isBusy() const { return m_busy; }
    // The face is 52 high and the other 10 hold the shadow: its lowest layer ends at 52 + 5 + 5 =
    // 62.
    QSize sizeHint() const override { return {200, 52 + 10}; }

protected:
    // Centred on the 52-high face and not on the whole widget, whose lower part is shadow; the
    // spinner sits 17 from the top.
    void resizeEvent(QResizeEvent *) override { m_spinner->move((width() - 18) / 2, (52 - 18) / 2); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_full ? 1.0 : 0.45);
        const QColor accent = AppAccent::of(this);
        const QRectF face(0, 0, width(), 52);
        if (m_full) {
            // A soft shadow 5 points below, in the accent.
            for (int i = 0; i < 6; ++i) {
                painter.setPen(Qt::NoPen);
                // Six faint layers, each larger than the last, build the soft edge: the outermost
                // rim has one layer at about 0.06, and where all six overlap they add up to about
                // 0.30.
                painter.setBrush(SystemColors::withOpacity(accent, 0.35 / 6));
                // The radius grows with the layer, so the corners stay concentric with the face.
                painter.drawRoundedRect(face.translated(0, 5).adjusted(-i, -i + 2, i, i), 26 + i, 26 + i);
            }
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(face, 26, 26);
        if (!m_busy) {
            painter.setPen(Qt::white);
            painter.setFont(AppFonts::jakarta(17, FontWeight::Bold));
            painter.drawText(face, Qt::AlignCenter, text());
        }
    }

private:
    StepIcon *m_spinner;
    bool m_busy = false;
    bool m_full = true;
};

// A rounded panel on the secondary grouped background.
class RoundedBox : public QWidget
{
public:
    RoundedBox(qreal radius, QWidget *parent) : QWidget(parent), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(path, cellBackground());
    }

private:
    qreal m_radius;
};

} // namespace

// The model is a child of the form and is destroyed with it; a send still waiting at that point
// finds its guarded pointer empty.
FeedbackFormView::FeedbackFormView(FeedbackFormModel::Kind kind, QWidget *parent)
    : QWidget(parent), m_model(new FeedbackFormModel(kind, this))
{
    setObjectName(kind == FeedbackFormModel::Kind::Feedback ? QStringLiteral("feedbackForm") : QStringLiteral("bugReportForm"));
    const FeedbackFormModel::Texts &texts = FeedbackFormModel::texts(kind);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, groupedBackground());
    setPalette(palette);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 14, 16, 0);
    header->addStretch(1);
    m_close = new CloseDisc(32, &settingskit::cellBackground, &SystemColors::secondaryLabel, this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    header->addWidget(m_close);
    root->addLayout(header);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area and its column take the form's palette, so no other background shows around
    // the content.
    m_scroll->setPalette(palette);
    useSlimScrollBar(m_scroll);
    auto *column = new QWidget(m_scroll);
    column->setAutoFillBackground(true);
    column->setPalette(palette);
    auto *form = new QVBoxLayout(column);
    form->setContentsMargins(20, 20, 20, 20);
    form->setSpacing(16);
    QLabel *heading = plainLabel(localized(texts.heading), AppFonts::fraunces(22, FontWeight::Semibold), SystemColors::label(), column);
    heading->setWordWrap(true);
    heading->setObjectName(QStringLiteral("heading"));
    form->addWidget(heading);
    QLabel *intro = plainLabel(localized(texts.intro), AppFonts::jakarta(13), SystemColors::secondaryLabel(), column);
    intro->setWordWrap(true);
    form->addWidget(intro);

    form->addSpacing(2);
    auto *list = new RoundedBox(16, column);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const QStringList categories = m_model->categories();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const QString title = categories[i];
        auto *row = new CategoryRow(title, list);
        // Category titles are shown exactly as they are sent.
        row->setObjectName(title);
        // The row does not mark itself. The model takes the choice and refresh then sets every
        // row, which keeps one row at most selected.
        connect(row, &QAbstractButton::clicked, this, [this, title] { m_model->select(title); });
        rows->addWidget(row);
        m_rows << row;
        // A hairline follows each row but the last, so four categories get three lines. The 16 on
        // the left lines it up with the titles.
        if (i + 1 < categories.size()) {
            auto *line = new QWidget(list);
            line->setFixedHeight(1);
            auto *lineLayout = new QHBoxLayout(line);
            lineLayout->setContentsMargins(16, 0, 0, 0);
            auto *hair = new QWidget(line);
            hair->setAutoFillBackground(true);
            QPalette hairPalette = hair->palette();
            hairPalette.setColor(QPalette::Window, SystemColors::separator());
            hair->setPalette(hairPalette);
            lineLayout->addWidget(hair);
            rows->addWidget(line);
        }
    }
    form->addWidget(list);

    form->addSpacing(6);
    m_label = plainLabel(QString(), AppFonts::jakarta(13, FontWeight::Semibold), SystemColors::secondaryLabel(), column);
    m_label->setObjectName(QStringLiteral("editorLabel"));
    form->addWidget(m_label);

    auto *box = new RoundedBox(14, column);
    auto *stack = new QStackedLayout(box);
    // Both widgets stay visible one over the other, where the default mode would show only one.
    stack->setStackingMode(QStackedLayout::StackAll);
    m_editor = new QPlainTextEdit(box);
    m_editor->setObjectName(QStringLiteral("detailsEditor"));
    m_editor->setFont(AppFonts::jakarta(14));
    m_editor->setFrameShape(QFrame::NoFrame);
    // With the document's own 4-point margin the typed text starts where the placeholder does,
    // 15 across and 14 down.
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; padding: 10px 11px 7px 11px; }"));
    m_placeholder = plainLabel(localized(texts.placeholder), AppFonts::jakarta(14), tertiaryLabel(), box);
    m_placeholder->setObjectName(QStringLiteral("placeholder"));
    m_placeholder->setWordWrap(true);
    m_placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_placeholder->setContentsMargins(15, 14, 15, 14);
    // Clicks on the hint must reach the editor under it to start typing.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(m_editor);
    stack->addWidget(m_placeholder);
    // In this mode the current widget, here the editor that was added first, lies on top, so the
    // hint has to be raised over it.
    m_placeholder->raise();
    // The box keeps its height as text comes and goes (the hidden placeholder asks for none);
    // longer text scrolls inside the editor.
    box->setFixedHeight(180);
    form->addWidget(box);
    // Text flows one way, from the editor to the model. Refresh never writes it back, so there is
    // no loop and the cursor is not disturbed.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { m_model->setDetails(m_editor->toPlainText()); });

    m_error = plainLabel(QString(), AppFonts::jakarta(13), SystemColors::red(), column);
    m_error->setObjectName(QStringLiteral("errorLine"));
    m_error->setWordWrap(true);
    form->addWidget(m_error);

    form->addSpacing(4);
    auto *send = new SendCapsule(localized(texts.sendTitle), column);
    send->setObjectName(QStringLiteral("sendButton"));
    // Kept as a plain QAbstractButton, since SendCapsule is local to these sources. Refresh casts
    // it back, so nothing but a SendCapsule may be stored here.
    m_send = send;
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    // The outcome arrives through the model's changed signal.
    connect(send, &QAbstractButton::clicked, this, [this] { m_model->send(); });
    form->addWidget(send);
    QLabel *footnote = plainLabel(localized(texts.footnote), AppFonts::jakarta(11), tertiaryLabel(), column);
    footnote->setAlignment(Qt::AlignHCenter);
    footnote->setWordWrap(true);
    form->addWidget(footnote);
    form->addStretch(1);
    m_scroll->setWidget(column);
    root->addWidget(m_scroll, 1);

    // Shares the root layout with the scroll area. Refresh shows one of the two, and a hidden
    // widget takes no room, so the visible one fills the form.
    m_thanks = new QWidget(this);
    m_thanks->setObjectName(QStringLiteral("thanksPanel"));
    auto *thanks = new QVBoxLayout(m_thanks);
    thanks->setContentsMargins(24, 0, 24, 20);
    thanks->setSpacing(0);
    thanks->addStretch(1);
    auto *badge = new SymbolDisc(84, QStringLiteral("checkmark"), 34, thanksGreen, m_thanks);
    thanks->addWidget(badge, 0, Qt::AlignHCenter);
    thanks->addSpacing(20);
    QLabel *thanksTitle = plainLabel(localized(texts.thanksTitle), AppFonts::fraunces(24, FontWeight::Semibold), SystemColors::label(), m_thanks);
    thanksTitle->setObjectName(QStringLiteral("thanksTitle"));
    thanksTitle->setAlignment(Qt::AlignHCenter);
    thanks->addWidget(thanksTitle);
    thanks->addSpacing(8);
    QLabel *thanksText = plainLabel(localized(texts.thanksText), AppFonts::jakarta(14), SystemColors::secondaryLabel(), m_thanks);
    thanksText->setAlignment(Qt::AlignHCenter);
    thanksText->setWordWrap(true);
    thanks->addWidget(thanksText);
    // Equal stretches above and below centre the badge and texts, and leave "Done" at the bottom.
    thanks->addStretch(1);
    auto *done = new SendCapsule(localized("Done"), m_thanks);
    done->setObjectName(QStringLiteral("doneButton"));
    m_done = done;
    thanks->addWidget(done);
    root->addWidget(m_thanks, 1);

    connect(m_close, &QAbstractButton::clicked, this, &FeedbackFormView::dismissSheet);
    connect(m_done, &QAbstractButton::clicked, this, &FeedbackFormView::dismissSheet);
    connect(m_model, &FeedbackFormModel::changed, this, &FeedbackFormView::refresh);
    connect(m_model, &FeedbackFormModel::sendStarted, this, [this] { m_editor->clearFocus(); });
    // Needed once by hand, as the model has not emitted anything yet: it fills the label and hides
    // the thanks panel and the error line.
    refresh();
}

void FeedbackFormView::dismissSheet()
{
    // Outside an overlay there is nothing to dismiss and the click has no effect.
    if (PresentedOverlay *sheet = PresentedOverlay::enclosing(this))
        sheet->dismiss();
}

// Sets everything that can change from the model alone, so it can run at any time and in any
// number.
void FeedbackFormView::refresh()
{
    const bool sent = m_model->sent();
    m_close->setVisible(!sent);
    m_scroll->setVisible(!sent);
    m_thanks->setVisible(sent);
    // The cast holds because the constructor puts only CategoryRow objects in the list. With
    // nothing selected the empty optional matches no text, so every ring is off.
    for (QAbstractButton *row : m_rows)
        static_cast<CategoryRow *>(row)->setSelected(m_model->selected() == row->text());
    // Read again each time, since on the bug-report form "Details (optional)" becomes "Details"
    // once "Something else" is picked.
    m_label->setText(localized(m_model->editorLabel()));
    // Hidden as soon as anything is typed, blanks included.
    m_placeholder->setVisible(m_model->details().isEmpty());
    m_error->setText(shownMessage(m_model->errorText().value_or(QString())));
    m_error->setVisible(m_model->errorText().has_value());
    // A send that starts or fails keeps the button, and the error line above it, in view.
    const std::pair<bool, bool> sendState{m_model->busy(), m_model->errorText().has_value()};
    // Scrolls only when the pair changes: from idle to busy, and from busy to failed. Typing after
    // a failure leaves the pair as it was, so the view stays put. The zero timer waits for the
    // event loop, so the layout can first make room for an error line just shown.
    if (sendState != m_sendState && (sendState.first || sendState.second))
        QTimer::singleShot(0, this, [this] { m_scroll->ensureWidgetVisible(m_send, 0, 8); });
    m_sendState = sendState;
    auto *send = static_cast<SendCapsule *>(m_send);
    send->setBusy(m_model->busy());
    // Emphasis ignores busy, so the capsule keeps its full colour under the spinner although the
    // next line disables it during a send.
    send->setEmphasis(m_model->canSend());
    send->setEnabled(m_model->canSend() && !m_model->busy());
}

bool FeedbackFormView::event(QEvent *event)
{
    // The capsules and rings look the accent up while painting and store no copy, so a change
    // calls for a repaint and not for a refresh. The event still goes on to QWidget.
    if (event->type() == AppAccent::changeEventType())
        update();
    return QWidget::event(event);
}

} // namespace ombrin
