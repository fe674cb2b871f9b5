#pragma once

#include "store/supported_language.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ombrin {

// Picks the target language of a translation: the automatic choice first, the preferred languages
// ("preferred_languages", or English, Cantonese and Chinese when unset), then every other language
// of the table. It only reports the choice; whoever presented it closes it.
class TranslateLanguagePickerView : public QWidget
{
    Q_OBJECT
public:
    using OnSelect = std::function<void(const QString &)>;
    TranslateLanguagePickerView(OnSelect onSelect, const QColor &accent, QWidget *parent = nullptr);

    // What the automatic row passes on.
    static QString autoDetectChoice();
    // The preferred languages in their stored order (unknown codes skipped), and the others in
    // table order; read afresh on every call.
    static QList<SupportedLanguage> preferredLanguages();
    static QList<SupportedLanguage> otherLanguages();

    QListWidget *list() const { return m_list; }
    QPushButton *cancelButton() const { return m_cancel; }
    // Rebuilds the list from the current preference (also done each time the picker shows).
    void reload();

Q_SIGNALS:
    // Cancel: the presenter closes the picker; no choice is reported.
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(QListWidgetItem *item);

    OnSelect m_onSelect;
    QColor m_accent;
    QListWidget *m_list;
    QPushButton *m_cancel;
};

} // namespace ombrin
