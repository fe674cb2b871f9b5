#include "ui/save_recording_alert.h"

#include "platform/shown_text.h"
#include "ui/language_manager.h"
#include "ui/presentation.h"

#include <QMessageBox>
#include <QPushButton>

namespace ombrin {

QMessageBox *openSaveRecordingAlert(QWidget *host, const QString &name, const QString &title, const QString &text,
                                    std::function<void()> save)
{
    // What was recorded is safe in the file: offer to keep it rather than leave the person
    // looking at a recording that has stopped.
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, shownMessage(text), QMessageBox::NoButton, host);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *saveButton = box->addButton(localized("Save Recording"), QMessageBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveRecordingButton"));
    box->addButton(localized("Not Now"), QMessageBox::RejectRole);
    box->setDefaultButton(saveButton);
    QObject::connect(saveButton, &QPushButton::clicked, host, std::move(save));
    arrangeAlert(box);
    box->open();
    return box;
}

void followSaveRecordingAlert(QPointer<QMessageBox> &alert, bool reason, QWidget *host, const QString &name,
                              const QString &title, const QString &text, std::function<void()> save)
{
    if (!reason) {
        if (alert)
            alert->close();
        return;
    }
    if (!alert)
        alert = openSaveRecordingAlert(host, name, title, text, std::move(save));
}

} // namespace ombrin
