#pragma once

#include "ui/app_fonts.h"

#include <QAbstractButton>
#include <QList>
#include <QLabel>
#include <QColor>
#include <QScrollArea>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ombrin {

// The pieces the settings pages are built from: a grouped list of rounded sections on the grouped
// background, rows at least 58 points tall, a switch and the bar of a pushed page.
namespace settingskit {

QColor groupedBackground();
QColor cellBackground();
QColor tertiaryLabel();
// The caption and callout sizes of the platform's text styles.
QFont caption();
QFont callout();
// The pages' default text: the body face at 17 points, medium.
QFont rowFont();
// Section headers: the body face at 13 points, semibold, as written (no upper-casing).
QFont headerFont();

} // namespace settingskit

// One row of a section: a plain clickable surface with its own horizontal layout.
class ListRow : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int minimumHeight = 58;
    explicit ListRow(QWidget *parent = nullptr);
    QHBoxLayout *rowLayout() const { return m_layout; }
    // A row that only shows a value does not react to the pointer.
    void setTappable(bool tappable);

    // The standard row: symbol (17 pt, 65 % primary, in a 30-point frame), title, and an optional
    // value on the right in the callout style, secondary colour.
    static ListRow *standard(const QString &symbol, const QString &title, const QString &value = QString(),
                             QWidget *parent = nullptr);
    // The standard row's symbol.
    static QLabel *rowSymbol(const QString &symbol, QWidget *parent, QColor color = QColor());
    // A small symbol at the trailing end (a disclosure chevron, an outward arrow).
    static QLabel *trailingSymbol(const QString &symbol, qreal points, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    QLabel *valueLabel() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QHBoxLayout *m_layout;
    QLabel *m_title = nullptr;
    QLabel *m_value = nullptr;
    bool m_tappable = true;
};

// A rounded group of rows with an optional header above it and footer below it.
class ListSection : public QWidget
{
    Q_OBJECT
public:
    ListSection(const QString &header, const QString &footer, QWidget *parent = nullptr);
    void addRow(QWidget *row);
    // A section without a panel: only its footer (the version line).
    void setBare(bool bare);
    QLabel *footerLabel() const { return m_footer; }
    QWidget *panel() const { return m_panel; }

private:
    QVBoxLayout *m_rows;
    QWidget *m_panel;
    QLabel *m_footer = nullptr;
    int m_count = 0;
};

// A scrolling page of sections on the grouped background.
class GroupedList : public QScrollArea
{
    Q_OBJECT
public:
    explicit GroupedList(QWidget *parent = nullptr);
    ListSection *addSection(const QString &header = QString(), const QString &footer = QString());
    // Anything else between the sections (the account card).
    void addWidget(QWidget *widget);
    QVBoxLayout *pageLayout() const { return m_layout; }

private:
    QVBoxLayout *m_layout;
};

// An on/off switch tinted with the accent when on.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget *parent = nullptr);
    void setTint(const QColor &tint);
    QColor tint() const { return m_tint; }
    QSize sizeHint() const override { return {51, 31}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tint;
};

// A row with a two-line label (title and caption) and a switch at the trailing end.
class SwitchRow : public ListRow
{
    Q_OBJECT
public:
    SwitchRow(const QString &symbol, const QString &title, const QString &caption, QWidget *parent = nullptr);
    ToggleSwitch *toggle() const { return m_switch; }

private:
    ToggleSwitch *m_switch;
};

// A row of a list of choices: what it shows, the value it stands for, and a check mark in the
// accent at the trailing end while it is the current choice.
class ChoiceRow : public ListRow
{
    Q_OBJECT
public:
    ChoiceRow(QWidget *label, QString value, const QString &checkSymbol, FontWeight checkWeight, QWidget *parent = nullptr);
    QString value() const { return m_value; }
    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);
    void setAccent(const QColor &accent);
    QColor accent() const { return m_accent; }

private:
    void paintCheck();

    QString m_value;
    QString m_checkSymbol;
    FontWeight m_checkWeight;
    QLabel *m_check;
    QColor m_accent;
    bool m_current = false;
};

// Marks the row whose value is the current one, in the accent; no row when none matches.
void markCurrent(const QList<ChoiceRow *> &rows, const QString &current, const QColor &accent);

// A one-line label that shortens its text (in the middle, or at its end) when it does not fit;
// text() stays whole.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    ElidedLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent = nullptr,
                Qt::TextElideMode mode = Qt::ElideMiddle);
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode m_mode;
};

// A two-line label: a title over a caption in the secondary colour, 2 points apart.
QWidget *titleAndCaption(const QString &title, const QString &caption, QWidget *parent, const QFont &titleFont);

// A symbol drawn in the accent: the check mark of the current choice.
QLabel *checkMark(const QString &symbol, qreal points, FontWeight weight, const QColor &accent, QWidget *parent);

} // namespace ombrin
