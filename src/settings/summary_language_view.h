#pragma once

#include "ui/screen.h"

#include <QList>

namespace ombrin {

class ChoiceRow;

// The summary-language page: "Match recording" and fifteen languages; a tap stores the choice's
// raw value under "summary_language_pref".
class SummaryLanguageView : public Screen
{
    Q_OBJECT
public:
    explicit SummaryLanguageView(QWidget *parent = nullptr);
    const QList<ChoiceRow *> &rows() const { return m_rows; }

protected:
    void applyAccent() override;

private:
    void refreshChecks();

    QList<ChoiceRow *> m_rows;
};

} // namespace ombrin
