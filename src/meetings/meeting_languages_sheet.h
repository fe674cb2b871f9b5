#pragma once

#include "meetings/meeting_languages.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace ombrin {

class FilledButton;
class InlineNavBar;

// The sheet that picks the languages live meetings expect, or Automatic. "Cancel" asks the
// presenter to close it (cancelled); the primary button saves and hands the list to onStart.
class MeetingLanguagesSheet : public QWidget
{
    Q_OBJECT
public:
    MeetingLanguagesSheet(const QString &ctaTitle, std::function<void(QStringList)> onStart, QWidget *parent = nullptr);

    const MeetingLanguagesChoice &choice() const { return m_choice; }
    QAbstractButton *automaticRow() const { return m_automatic; }
    // One chip per table row, in table order.
    QList<QAbstractButton *> chips() const { return m_chips; }
    QAbstractButton *primaryButton() const;
    void setTint(const QColor &accent);

Q_SIGNALS:
    void cancelled();

protected:
    bool event(QEvent *event) override;

private:
    void refresh();

    MeetingLanguagesChoice m_choice;
    std::function<void(QStringList)> m_onStart;
    InlineNavBar *m_nav;
    QAbstractButton *m_automatic;
    QList<QAbstractButton *> m_chips;
    FilledButton *m_primary;
    QColor m_accent;
};

} // namespace ombrin
