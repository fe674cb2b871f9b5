/*
 * Decides when to show the review prompt, from counts and times kept in the preferences.
 * recordTranscriptionSuccess makes a prompt possible, canPrompt limits how often, and maybePrompt
 * raises the presented flag after a short wait. markPrompted stores the version and time that
 * canPrompt later compares.
 */
#include "pipeline/review_coordinator.h"

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <QPointer>

#include <chrono>

namespace ombrin {

ReviewCoordinator::ReviewCoordinator(QObject *parent)
    : QObject(parent)
{
}

ReviewCoordinator &ReviewCoordinator::shared()
{
    static ReviewCoordinator *coordinator = new ReviewCoordinator;
    return *coordinator;
}

void ReviewCoordinator::setPresented(bool presented)
{
    if (m_presented == presented)
        return;
    m_presented = presented;
    Q_EMIT isPresentedChanged();
}

void ReviewCoordinator::recordTranscriptionSuccess(const QString &text)
{
    // A transcript of only whitespace does not count as a success.
    if (text.trimmed().isEmpty())
        return;
    Preferences &prefs = Preferences::standard();
    prefs.setInteger(QLatin1String(successCountKey), prefs.integerFor(QLatin1String(successCountKey)) + 1);
}

bool ReviewCoordinator::canPrompt() const
{
    const Preferences &prefs = Preferences::standard();
    // One prompt per version: once markPrompted has stored the running version, this refuses until
    // the version changes.
    if (const auto version = prefs.string(QLatin1String(lastPromptedVersionKey)); version && *version == currentVersion())
        return false;
    const double last = prefs.doubleFor(QLatin1String(lastPromptedAtKey));
    // A stored time of zero counts as never prompted. If the clock was set back, the difference is
    // negative and the prompt stays refused.
    if (last > 0 && Clock::shared().secondsSince1970() - last < minimumSecondsBetweenPrompts)
        return false;
    return true;
}

QCoro::Task<> ReviewCoordinator::maybePrompt()
{
    if (Preferences::standard().integerFor(QLatin1String(successCountKey)) <= 0 || !canPrompt())
        co_return;
    QPointer<ReviewCoordinator> self(this);
    co_await Clock::shared().sleep(std::chrono::milliseconds(800));
    // The coordinator may have been destroyed during the wait, so this comes before m_presented is
    // read.
    if (!self)
        co_return;
    if (!m_presented)
        setPresented(true);
}

void ReviewCoordinator::markPrompted()
{
    // maybePrompt does not call this; showing the prompt alone leaves the limits in canPrompt
    // unchanged.
    Preferences &prefs = Preferences::standard();
    prefs.setString(QLatin1String(lastPromptedVersionKey), currentVersion());
    prefs.setDouble(QLatin1String(lastPromptedAtKey), Clock::shared().secondsSince1970());
}

QString ReviewCoordinator::currentVersion()
{
    const QString version = AppInfo::shortVersion();
    return version.isEmpty() ? QStringLiteral("?") : version;
}

void ReviewCoordinator::recordPositiveMoment()
{
    // Counted apart from the successes; neither canPrompt nor maybePrompt reads this figure.
    Preferences &prefs = Preferences::standard();
    prefs.setInteger(QLatin1String(positiveMomentCountKey), prefs.integerFor(QLatin1String(positiveMomentCountKey)) + 1);
}

} // namespace ombrin
