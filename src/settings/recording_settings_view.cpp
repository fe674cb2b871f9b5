/*
 * Builds a page with one choice row per recording quality and a switch for haptic feedback. The
 * stored preferences hold the state: a click on a quality writes the option and then calls
 * refresh, which moves the mark to the stored choice. Theme changes and applyAccent lead to the
 * same refresh, so the mark and the switch tint follow the accent.
 */
#include "settings/recording_settings_view.h"

#include "platform/preferences.h"
#include "settings/settings_kit.h"
#include "settings/settings_values.h"
#include "ui/language_manager.h"
#include "ui/theme_manager.h"

#include <QVBoxLayout>

namespace ombrin {

RecordingSettingsView::RecordingSettingsView(ThemeManager &themes, QWidget *parent) : Screen(parent), m_themes(themes)
{
    setObjectName(QStringLiteral("recordingSettings"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new GroupedList(this);
    layout->addWidget(list);

    // Matched to the options by index, so the order must be that of recordingQualities(), and a
    // fourth option needs a fourth entry here or the loop reads past the end.
    static const char *const descriptions[] = {QT_TRID_NOOP("Smaller files, good for voice memos"), QT_TRID_NOOP("Balanced quality & size (recommended)"),
                                               QT_TRID_NOOP("Best quality, larger files")};
    ListSection *quality = list->addSection(localized("Quality"));
    const QStringList options = settings::recordingQualities();
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString option = options[i];
        // The option is shown as stored; its description is looked up.
        auto *row = new ChoiceRow(titleAndCaption(option, localized(descriptions[i]), nullptr, settingskit::rowFont()), option,
                                  QStringLiteral("checkmark.circle.fill"), FontWeight::Regular);
        row->setObjectName(option);
        // The write comes first because refresh() marks the row from the stored quality, not from
        // the click.
        connect(row, &QAbstractButton::clicked, this, [this, option] {
            Preferences::standard().setString(QString::fromLatin1(settings::recordingQualityKey), option);
            refresh();
        });
        quality->addRow(row);
        m_rows << row;
    }
    ListSection *behavior = list->addSection(localized("Behavior"));
    m_haptic = new SwitchRow(QString(), localized("Haptic Feedback"), localized("Vibrate on record start/stop"));
    // Set before the connection below, so showing the stored value doesn't write it back.
    m_haptic->toggle()->setChecked(settings::hapticFeedback());
    connect(m_haptic->toggle(), &QAbstractButton::toggled, this,
            [](bool on) { Preferences::standard().setBool(QString::fromLatin1(settings::hapticFeedbackKey), on); });
    behavior->addRow(m_haptic);
    connect(&m_themes, &ThemeManager::changed, this, &RecordingSettingsView::refresh);
    refresh();
}

void RecordingSettingsView::refresh()
{
    const QColor accent = m_themes.accent();
    markCurrent(m_rows, settings::recordingQuality(), accent);
    // The null check covers a refresh that arrives before the constructor has made the switch.
    if (m_haptic)
        m_haptic->toggle()->setTint(accent);
}

void RecordingSettingsView::applyAccent() { refresh(); }

} // namespace ombrin
