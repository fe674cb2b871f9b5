#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace ombrin {

// One tappable row of a sheet's list: a symbol in a 28 pt column, a title over an optional
// subtitle, and a chevron. Painted directly; the symbol takes the accent unless given a colour.
class OptionRow : public QAbstractButton
{
    Q_OBJECT
public:
    OptionRow(QString symbol, QString title, QString subtitle, bool chevron, QWidget *parent = nullptr);
    void setSymbolColor(const QColor &color) { m_symbolColor = color; update(); }
    void setTitleColor(const QColor &color) { m_titleColor = color; update(); }
    // A mark at the trailing end in place of the chevron (none when the name is empty).
    void setTrailingSymbol(const QString &symbol, const QColor &color);
    QString trailingSymbol() const { return m_trailing; }
    QString subtitle() const { return m_subtitle; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_symbol;
    QString m_subtitle;
    bool m_chevron;
    bool m_hover = false;
    QColor m_symbolColor;
    QColor m_titleColor;
    QString m_trailing;
    QColor m_trailingColor;
};

} // namespace ombrin
