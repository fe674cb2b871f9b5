#include "app/instance_notice.h"

#include "platform/clock.h"
#include "platform/interface_language.h"
#include "platform/preferences.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QPushButton>

namespace ombrin {

UrlRouter::Claim InstanceNotice::claim(UrlRouter &router, const QUrl &link, int waitMs, const std::function<bool()> &ended)
{
    std::unique_ptr<InstanceNotice> notice;
    const qint64 began = Clock::shared().monotonicMs();
    UrlRouter::Holder seen = UrlRouter::Holder::Silent;
    const auto hasEnded = [&ended] { return ended && ended(); };
    // The log says what the window says, each time it changes.
    const char *logged = nullptr;
    const auto tell = [&](UrlRouter::Holder holder, bool gaveUp) {
        notice->tell(holder, gaveUp);
        const char *english = englishText(holder, gaveUp);
        if (english == logged)
            return;
        logged = english;
        const char *doing = holder == UrlRouter::Holder::FinishingRecording ? "is finishing a recording on the disk"
            : holder == UrlRouter::Holder::Closing                         ? "is closing"
                                                                           : "does not answer";
        qWarning("InstanceNotice: the instance that holds this home %s; %s; the window says \"%s\"", doing,
                 gaveUp ? "gave up waiting" : "waiting for it", english);
    };
    const UrlRouter::Claim claim = router.claim(link, waitMs, [&](UrlRouter::Holder holder) {
        seen = holder;
        // No event loop runs yet: the window, its button and a request to end are heard here.
        QCoreApplication::processEvents();
        if (hasEnded())
            return false;
        const std::chrono::milliseconds grace = holder == UrlRouter::Holder::Silent ? silentGrace : endingGrace;
        if (!notice && Clock::shared().monotonicMs() - began >= grace.count())
            notice = std::make_unique<InstanceNotice>();
        if (!notice)
            return true;
        tell(holder, false);
        QCoreApplication::processEvents();
        return !notice->isDismissed();
    });
    if (claim != UrlRouter::Claim::Busy || hasEnded() || (notice && notice->isDismissed()))
        return claim;
    // The wait ran out, or the holder could not be reached at all: the person hears why nothing opens.
    if (!notice)
        notice = std::make_unique<InstanceNotice>();
    tell(seen, true);
    QEventLoop loop;
    connect(notice.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    // A request to end meanwhile ends this loop too.
    if (!notice->isDismissed() && !hasEnded())
        loop.exec();
    return claim;
}

InstanceNotice::InstanceNotice(QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("instanceNotice"));
    const QString chosen =
        InterfaceLanguages::storedCode(Preferences(Preferences::standardFilePath(), Preferences::Access::ReadOnly));
    m_table = InterfaceLanguages::readTable(InterfaceLanguages::tableCode(chosen));
    setLocale(InterfaceLanguages::locale(chosen));
    setIcon(QMessageBox::Information);
    setTextFormat(Qt::PlainText);
    m_button = addButton(QString(), QMessageBox::RejectRole);
    m_button->setObjectName(QStringLiteral("instanceNoticeButton"));
    setEscapeButton(m_button);
    setDefaultButton(m_button);
    connect(this, &QDialog::finished, this, [this] { m_dismissed = true; });
    // Above the other windows for as long as it shows (the wait is bounded, and it goes once the start goes on):
    // a window manager that keeps a new window from taking the keyboard from the window in use (openbox) opened
    // it behind that one, and a click there hid it again.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void InstanceNotice::tell(UrlRouter::Holder holder, bool gaveUp)
{
    setText(text(englishText(holder, gaveUp)));
    m_button->setText(gaveUp ? text(QT_TRID_NOOP("OK")) : text(QT_TRID_NOOP("Cancel")));
    if (!isVisible() && !m_dismissed) {
        show();
        raise();
        activateWindow();
    }
}

const char *InstanceNotice::englishText(UrlRouter::Holder holder, bool gaveUp)
{
    switch (holder) {
    case UrlRouter::Holder::FinishingRecording:
        return gaveUp ? finishingRecordingGaveUpText : finishingRecordingText;
    case UrlRouter::Holder::Closing:
        return gaveUp ? closingGaveUpText : closingText;
    case UrlRouter::Holder::Silent:
        break;
    }
    return gaveUp ? silentGaveUpText : silentText;
}

QString InstanceNotice::text(const char *english) const
{
    const QString translated = m_table ? m_table->translate(nullptr, english) : QString();
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
}

} // namespace ombrin
