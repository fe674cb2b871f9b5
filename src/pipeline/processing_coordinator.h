#pragma once

#include "pipeline/processing_state.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <optional>

namespace ombrin {

// True while the processing screen shows. Written on the GUI thread, read by the notification
// delegate on whatever thread asks.
bool processingScreenVisible();
void setProcessingScreenVisible(bool visible);

// The one switch that presents the import processing screen: for which note, with which texts,
// whether the user may leave it, and the progress it shows.
class ProcessingCoordinator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(QString etaText READ etaText WRITE setEtaText NOTIFY etaTextChanged)
    Q_PROPERTY(QString doneCTA READ doneCTA WRITE setDoneCTA NOTIFY doneCTAChanged)
    Q_PROPERTY(bool allowLeave READ allowLeave WRITE setAllowLeave NOTIFY allowLeaveChanged)

public:
    explicit ProcessingCoordinator(QObject *parent = nullptr);

    static ProcessingCoordinator &shared();

    ProcessingState &state() { return m_state; }

    bool isPresented() const { return m_presented; }
    void setPresented(bool presented);
    QString etaText() const { return m_etaText; }
    void setEtaText(const QString &text);
    QString doneCTA() const { return m_doneCTA; }
    void setDoneCTA(const QString &text);
    bool allowLeave() const { return m_allowLeave; }
    void setAllowLeave(bool allow);
    std::optional<QUuid> currentNoteID() const { return m_currentNoteID; }
    void setCurrentNoteID(std::optional<QUuid> id) { m_currentNoteID = id; }

    // True exactly while the screen is presented for this note.
    bool isShowing(const QUuid &noteID) const;

    // Shows the screen for an import from a fresh state: reset, texts, leave allowed, the note (or
    // none while it does not exist yet), notification permission, then visible and presented.
    // Returns a ticket that names this presentation.
    int presentForImport(const QString &etaText, const QString &doneCTA, std::optional<QUuid> noteID);
    // Hides the screen: the finish and leave actions and the imports' failure paths.
    void dismiss();
    // Hides the screen only while the given presentation is the latest one, so an import that fails
    // late does not close the screen a newer import is showing.
    void dismissIfCurrent(int ticket);

Q_SIGNALS:
    void isPresentedChanged();
    void etaTextChanged();
    void doneCTAChanged();
    void allowLeaveChanged();

private:
    ProcessingState m_state;
    bool m_presented = false;
    QString m_etaText;
    QString m_doneCTA;
    bool m_allowLeave = false;
    std::optional<QUuid> m_currentNoteID;
    int m_presentation = 0;
};

} // namespace ombrin
