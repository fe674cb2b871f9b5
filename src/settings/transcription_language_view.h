#pragma once

#include "ui/screen.h"

#include <QList>

class QLineEdit;

namespace ombrin {

class ChoiceRow;
class GroupedList;
class ListSection;

// The transcription-language page: "Auto-detect" and the 72 languages, filtered by a search of
// their English names; a tap stores the language's name under "preferredLanguage".
class TranscriptionLanguageView : public Screen
{
    Q_OBJECT
public:
    explicit TranscriptionLanguageView(QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    // The rows shown now, "Auto-detect" first.
    const QList<ChoiceRow *> &rows() const { return m_rows; }

protected:
    void applyAccent() override;

private:
    void rebuildRows();
    void refreshChecks();

    QLineEdit *m_search = nullptr;
    GroupedList *m_list = nullptr;
    ListSection *m_section = nullptr;
    QList<ChoiceRow *> m_rows;
};

} // namespace ombrin
