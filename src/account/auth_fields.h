#pragma once

#include "ui/rounded_panel.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>

class QToolButton;

namespace ombrin {

// The look shared by the sign-in text fields: a 46-point rounded frame (radius 12) in the secondary
// background with a thin separator border, the text 14 points in from either side.
class AuthFieldStyle
{
public:
    static constexpr int height = 46;
    // A frame holding a plain, frameless line edit; the edit is reachable as the frame's child.
    static RoundedPanel *wrap(QLineEdit *edit, QWidget *parent = nullptr);
    static void styleFrame(RoundedPanel *frame);
};

// A password entry with an eye button that shows or hides the text.
class PasswordField : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordField(const QString &placeholder, QWidget *parent = nullptr);

    QString text() const;
    // Sets the text when it differs (a binding echo keeps the cursor where it is).
    void setText(const QString &text);
    bool revealed() const { return m_revealed; }
    // The eye button's action.
    void toggleRevealed();
    QLineEdit *edit() const { return m_edit; }
    QToolButton *toggle() const { return m_toggle; }
    // The symbol the button shows now: "eye" while hidden, "eye.slash" while shown.
    QString toggleSymbol() const;

Q_SIGNALS:
    void textEdited(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    void updateToggle();

    RoundedPanel *m_frame;
    QLineEdit *m_edit;
    QToolButton *m_toggle;
    bool m_revealed = false;
};

// The 6-digit code entry: an almost invisible line edit under six boxes that show the digits. Keeps
// only numeric characters, at most six, and calls onComplete once for each distinct six-digit value.
class CodeEntryField : public QWidget
{
    Q_OBJECT
public:
    static constexpr int length = 6;
    static constexpr int boxHeight = 52;

    explicit CodeEntryField(std::function<void()> onComplete, QWidget *parent = nullptr);

    QString code() const;
    // Sets the code as any input would (it passes the filter).
    void setCode(const QString &code);
    // The box with the accent border: the next to fill while focused (never past the last).
    std::optional<int> activeBox() const;
    QLineEdit *edit() const { return m_edit; }

    // The numeric characters of the text, in order, at most six.
    static QString filtered(const QString &text);

Q_SIGNALS:
    void codeChanged(const QString &code);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Boxes;
    void onTextChanged(const QString &text);

    std::function<void()> m_onComplete;
    QLineEdit *m_edit;
    Boxes *m_boxes;
    QString m_completed; // the value onComplete last ran for
};

} // namespace ombrin
