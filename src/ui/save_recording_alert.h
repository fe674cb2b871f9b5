#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace ombrin {

// The alert of a recording that stopped taking audio by itself (its microphone went away, its file
// stopped taking audio), offering to keep what it has: "Save Recording" runs save, "Not Now" leaves
// the recording as it is. The record screen and the live meeting show the same. The alert is
// window-modal over host, named name for tests, and deletes itself when closed.
QMessageBox *openSaveRecordingAlert(QWidget *host, const QString &name, const QString &title, const QString &text,
                                    std::function<void()> save);

// Keeps alert open while reason holds (opening one when none is), and closes it once it no longer does.
void followSaveRecordingAlert(QPointer<QMessageBox> &alert, bool reason, QWidget *host, const QString &name,
                              const QString &title, const QString &text, std::function<void()> save);

} // namespace ombrin
