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
    const UrlRouter::Claim claim = router.claim(link, waitMs, [&](UrlRouter::Holder holder) {
        seen = holder;
        // No event loop runs yet: the window, its button and a request to end are heard here.
        QCoreApplication::processEvents();
        if (hasEnded())
            return false;
        const std::chrono::milliseconds grace = holder == UrlRouter::Holder::Ending ? endingGrace : silentGrace;
        if (!notice && Clock::shared().monotonicMs() - began >= grace.count()) {
            qWarning("InstanceNotice: the instance that holds this home %s; waiting for it",
                     holder == UrlRouter::Holder::Ending ? "is ending, its disk still taking its last writes"
                                                         : "does not answer");
            notice = std::make_unique<InstanceNotice>();
        }
        if (!notice)
            return true;
        notice->tell(holder, false);
        QCoreApplication::processEvents();
        return !notice->isDismissed();
    });
    if (claim != UrlRouter::Claim::Busy || hasEnded() || (notice && notice->isDismissed()))
        return claim;
    // The wait ran out, or the holder could not be reached at all: the person hears why nothing opens.
    if (!notice)
        notice = std::make_unique<InstanceNotice>();
    notice->tell(seen, true);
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
}

void InstanceNotice::tell(UrlRouter::Holder holder, bool gaveUp)
{
    const bool ending = holder == UrlRouter::Holder::Ending;
    if (gaveUp)
        setText(ending ? text(endingGaveUpText) : text(silentGaveUpText));
    else
        setText(ending ? text(endingText) : text(silentText));
    m_button->setText(gaveUp ? text(QT_TRID_NOOP("OK")) : text(QT_TRID_NOOP("Cancel")));
    if (!isVisible() && !m_dismissed)
        show();
}

QString InstanceNotice::text(const char *english) const
{
    const QString translated = m_table ? m_table->translate(nullptr, english) : QString();
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
}

} // namespace ombrin
