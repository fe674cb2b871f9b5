#include "account/auth_fields.h"

#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "ui/symbol_image.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace ombrin {

namespace {

constexpr qreal fieldOpacity = 0.6;

void makePlain(QLineEdit *edit)
{
    edit->setFrame(false);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, SystemColors::label());
    palette.setColor(QPalette::PlaceholderText, SystemColors::withOpacity(SystemColors::secondaryLabel(), 0.8));
    edit->setPalette(palette);
    edit->setAutoFillBackground(false);
}

} // namespace

void AuthFieldStyle::styleFrame(RoundedPanel *frame)
{
    frame->setRadius(12);
    frame->setFill(SystemColors::withOpacity(SystemColors::secondaryBackground(), fieldOpacity));
    frame->setBorder(SystemColors::withOpacity(SystemColors::separator(), fieldOpacity), 1);
    frame->setFixedHeight(height);
}

RoundedPanel *AuthFieldStyle::wrap(QLineEdit *edit, QWidget *parent)
{
    auto *frame = new RoundedPanel(parent);
    styleFrame(frame);
    makePlain(edit);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(14, 0, 14, 0);
    row->addWidget(edit);
    return frame;
}

// ---- PasswordField

PasswordField::PasswordField(const QString &placeholder, QWidget *parent)
    : QWidget(parent), m_frame(new RoundedPanel(this)), m_edit(new QLineEdit), m_toggle(new QToolButton)
{
    AuthFieldStyle::styleFrame(m_frame);
    makePlain(m_edit);
    m_edit->setPlaceholderText(placeholder);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText
                                | Qt::ImhSensitiveData);
    m_toggle->setAutoRaise(true);
    m_toggle->setCursor(Qt::PointingHandCursor);
    m_toggle->setFocusPolicy(Qt::NoFocus);
    m_toggle->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    auto *row = new QHBoxLayout(m_frame);
    row->setContentsMargins(14, 0, 14, 0);
    row->addWidget(m_edit, 1);
    row->addWidget(m_toggle);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    setFixedHeight(AuthFieldStyle::height);
    connect(m_toggle, &QToolButton::clicked, this, &PasswordField::toggleRevealed);
    connect(m_edit, &QLineEdit::textEdited, this, &PasswordField::textEdited);
    updateToggle();
}

QString PasswordField::text() const { return m_edit->text(); }

void PasswordField::setText(const QString &text)
{
    if (m_edit->text() != text)
        m_edit->setText(text);
}

void PasswordField::toggleRevealed()
{
    m_revealed = !m_revealed;
    m_edit->setEchoMode(m_revealed ? QLineEdit::Normal : QLineEdit::Password);
    updateToggle();
}

QString PasswordField::toggleSymbol() const { return m_revealed ? QStringLiteral("eye.slash") : QStringLiteral("eye"); }

void PasswordField::updateToggle()
{
    const qreal dpr = devicePixelRatioF();
    m_toggle->setIcon(QIcon(SymbolImage::pixmap(toggleSymbol(), 15, FontWeight::Regular, AppAccent::of(this), dpr)));
    m_toggle->setIconSize(QSize(18, 18));
}

bool PasswordField::event(QEvent *event)
{
    if (event->type() == AppAccent::changeEventType())
        updateToggle();
    return QWidget::event(event);
}

// ---- CodeEntryField

// The six boxes, drawn over the hidden entry; they take no pointer input.
class CodeEntryField::Boxes : public QWidget
{
public:
    explicit Boxes(CodeEntryField *field) : QWidget(field), m_field(field)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal spacing = 8;
        const qreal w = (width() - spacing * (length - 1)) / length;
        const QString code = m_field->code();
        const QList<uint> chars = code.toUcs4();
        const std::optional<int> active = m_field->activeBox();
        const QColor accent = AppAccent::of(this);
        QFont font = AppFonts::system(22, FontWeight::Bold);
        p.setFont(font);
        for (int i = 0; i < length; ++i) {
            const QRectF box(i * (w + spacing), 0, w, height());
            const bool isActive = active == i;
            const qreal line = isActive ? 2 : 1;
            const QRectF inner = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);
            QPainterPath path;
            path.addRoundedRect(inner, 12, 12);
            p.fillPath(path, SystemColors::withOpacity(SystemColors::secondaryBackground(), fieldOpacity));
            p.setPen(QPen(isActive ? accent : SystemColors::withOpacity(SystemColors::separator(), fieldOpacity), line));
            p.drawPath(path);
            if (i < chars.size()) {
                p.setPen(SystemColors::label());
                const char32_t c = chars[i];
                p.drawText(box, Qt::AlignCenter, QString::fromUcs4(&c, 1));
            }
        }
    }

private:
    CodeEntryField *m_field;
};

CodeEntryField::CodeEntryField(std::function<void()> onComplete, QWidget *parent)
    : QWidget(parent), m_onComplete(std::move(onComplete)), m_edit(new QLineEdit(this)), m_boxes(nullptr)
{
    m_edit->setFrame(false);
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    // Invisible and still focusable: its text, cursor, selection and background are clear. (Not
    // through a graphics effect: the field sits in sheets that fade in, and Qt cannot paint one
    // effect inside another.)
    QPalette clear = m_edit->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Window, QPalette::Highlight,
                                           QPalette::HighlightedText, QPalette::PlaceholderText})
        clear.setColor(role, Qt::transparent);
    m_edit->setPalette(clear);
    m_edit->setAutoFillBackground(false);
    m_edit->installEventFilter(this);
    m_boxes = new Boxes(this);
    setMinimumHeight(boxHeight);
    setFixedHeight(boxHeight);
    setCursor(Qt::IBeamCursor);
    connect(m_edit, &QLineEdit::textChanged, this, &CodeEntryField::onTextChanged);
}

QString CodeEntryField::code() const { return m_edit->text(); }

void CodeEntryField::setCode(const QString &code)
{
    if (m_edit->text() != code)
        m_edit->setText(code);
}

QString CodeEntryField::filtered(const QString &text)
{
    QList<uint> kept;
    for (const uint c : text.toUcs4()) {
        if (kept.size() == length)
            break;
        if (QChar::isNumber(char32_t(c)))
            kept.append(c);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

void CodeEntryField::onTextChanged(const QString &text)
{
    const QString result = filtered(text);
    if (result != text) {
        m_edit->setText(result); // runs this again with the filtered value
        return;
    }
    m_boxes->update();
    Q_EMIT codeChanged(result);
    if (result.toUcs4().size() != length) {
        m_completed.clear();
        return;
    }
    // The write-back above and an equal value set again reach here too: one call per value.
    if (result == m_completed)
        return;
    m_completed = result;
    if (m_onComplete)
        m_onComplete();
}

std::optional<int> CodeEntryField::activeBox() const
{
    if (!m_edit->hasFocus())
        return std::nullopt;
    return std::min<int>(int(code().toUcs4().size()), length - 1);
}

void CodeEntryField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_edit->setFocus(Qt::OtherFocusReason);
}

void CodeEntryField::mousePressEvent(QMouseEvent *event)
{
    m_edit->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void CodeEntryField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_edit->setGeometry(0, (height() - boxHeight) / 2, width(), boxHeight);
    m_boxes->setGeometry(rect());
}

bool CodeEntryField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_boxes->update();
    return QWidget::eventFilter(watched, event);
}

} // namespace ombrin
