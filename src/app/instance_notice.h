#pragma once

#include "platform/url_router.h"

#include <QMessageBox>
#include <QString>
#include <QTranslator>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace ombrin {

// The small window of a start that waits for the instance holding its home, which neither takes the start's
// link nor ends at once: it is ending (waiting for a stuck disk to finish a recording kept, or slow for another
// reason), or it does not answer. It says which in the person's language, as the holder says it, and goes once
// the waiting ends: the hand-over or the lock came (the start goes on), or the person cancelled. When the wait
// runs out it says what happened instead. Shown before the start has any other window or any style of its own,
// in front of every other window; the language is read from the preferences, which belong to the holder,
// without writing them.
class InstanceNotice : public QMessageBox
{
    Q_OBJECT
public:
    static constexpr const char *finishingRecordingText =
        QT_TRID_NOOP("Ombrin is still finishing a recording on the disk. It will start as soon as the disk answers.");
    static constexpr const char *closingText = QT_TRID_NOOP("Ombrin is still closing. It will start as soon as it has closed.");
    static constexpr const char *silentText =
        QT_TRID_NOOP("Ombrin is already open but does not answer yet. It will come forward as soon as it does.");
    static constexpr const char *finishingRecordingGaveUpText = QT_TRID_NOOP(
        "Ombrin is still finishing a recording on the disk and could not start. Try again once the disk answers.");
    static constexpr const char *closingGaveUpText =
        QT_TRID_NOOP("Ombrin is still closing and could not start. Try again in a moment.");
    static constexpr const char *silentGaveUpText =
        QT_TRID_NOOP("Ombrin is already open but did not answer. Try again in a moment.");

    // How long the holder may be seen so before the window shows: an ending holder's quit is normally done
    // at once; a starting one answers once its event loop runs, which takes a second or two.
    static constexpr std::chrono::milliseconds endingGrace{300};
    static constexpr std::chrono::milliseconds silentGrace{2000};

    // UrlRouter::claim for the program's start, with the window while it waits. Stops waiting once ended()
    // says so (the program was asked to end meanwhile). When the wait runs out, or the holder cannot be reached
    // at all, the window says so and this returns once the person has closed it.
    static UrlRouter::Claim claim(UrlRouter &router, const QUrl &link, int waitMs, const std::function<bool()> &ended);

    explicit InstanceNotice(QWidget *parent = nullptr);

    // Says what the holder is seen doing, while waiting or once the wait ran out.
    void tell(UrlRouter::Holder holder, bool gaveUp);
    // The person closed or cancelled the window.
    bool isDismissed() const { return m_dismissed; }

private:
    // The English text of what the window says of the holder.
    static const char *englishText(UrlRouter::Holder holder, bool gaveUp);
    QString text(const char *english) const;

    std::unique_ptr<QTranslator> m_table;
    QPushButton *m_button = nullptr;
    bool m_dismissed = false;
};

} // namespace ombrin
