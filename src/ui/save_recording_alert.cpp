/*
 * Opens the alert when its reason arises and closes it when the reason goes. follow() acts only on
 * a change of the reason, while tellAgain() replaces the box regardless; both go through open(),
 * which keeps a pointer that turns null once the box is deleted.
 */
#include "ui/save_recording_alert.h"

#include "platform/shown_text.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"

#include <QMessageBox>
#include <QPushButton>

namespace ombrin {

SaveRecordingAlert::SaveRecordingAlert(QWidget *host, QString name, const char *title, std::function<void()> save)
    : m_host(host)
    , m_name(std::move(name))
    , m_title(title)
    , m_save(std::move(save))
{
}

void SaveRecordingAlert::follow(bool reason, const QString &text)
{
    // While the reason holds, further calls stop here, even with a different text.
    if (reason == m_told)
        return;
    m_told = reason;
    if (reason)
        open(text);
    else if (m_box)
        m_box->close();
}

void SaveRecordingAlert::tellAgain(const QString &text)
{
    // Deleting null does nothing, so an answered alert needs no check. Setting m_told keeps the
    // next follow(true) from opening a second box.
    delete m_box.data();
    m_told = true;
    open(text);
}

void SaveRecordingAlert::open(const QString &text)
{
    // What was recorded is safe in the file: offer to keep it rather than leave the person
    // looking at a recording that has stopped.
    auto *box = new QMessageBox(QMessageBox::NoIcon, localized(m_title), shownMessage(text), QMessageBox::NoButton, m_host);
    box->setObjectName(m_name);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *saveButton = box->addButton(localized("Save Recording"), QMessageBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveRecordingButton"));
    box->addButton(localized("Not Now"), QMessageBox::RejectRole);
    box->setDefaultButton(saveButton);
    QObject::connect(saveButton, &QPushButton::clicked, m_host, m_save);
    m_box = box;
    arrangeAlert(box);
    box->open();
}

} // namespace ombrin
