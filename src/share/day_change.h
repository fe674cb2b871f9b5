#pragma once

#include <QDate>

#include <functional>

class QObject;

namespace ombrin {

// Calls changed with the new day whenever the calendar day turns in the user's time zone, for as
// long as context lives, so "Today", "Yesterday" and other texts relative to the day can be made
// again. It wakes at the coming midnight, and at least once a minute besides: a machine that slept
// through midnight, or a clock that was set, is noticed within a minute.
namespace DayChange {
constexpr int longestWaitMs = 60'000;
void watch(QObject *context, std::function<void(const QDate &day)> changed);
} // namespace DayChange

} // namespace ombrin
