#pragma once

#include "ui/screen.h"

#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace ombrin {

// The full-window screen that tells how audio is processed before the main window is first used.
// "I Understand" calls onAcknowledge (the window stores the flag); "View Privacy Policy" opens the
// privacy page and acknowledges nothing.
class AIDisclosureView : public Screen
{
    Q_OBJECT
public:
    explicit AIDisclosureView(std::function<void()> onAcknowledge, std::function<void(const QUrl &)> openLink = {},
                              QWidget *parent = nullptr);

    QPushButton *understandButton() const { return m_understand; }
    QPushButton *privacyLink() const { return m_privacy; }

protected:
    void applyAccent() override;

private:
    std::function<void()> m_onAcknowledge;
    std::function<void(const QUrl &)> m_openLink;
    QLabel *m_icon;
    QPushButton *m_privacy;
    QPushButton *m_understand;
};

} // namespace ombrin
