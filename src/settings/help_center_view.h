#pragma once

#include "ui/screen.h"

#include <QUrl>

#include <chrono>
#include <functional>

class QAbstractButton;
class QLabel;

namespace ombrin {

class ListRow;

// The help centre: a mail to support, the anonymous device id with a one-tap copy, and the two
// legal pages. It sends nothing and stores nothing.
class HelpCenterView : public Screen
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds copiedMarkDuration{1500};

    explicit HelpCenterView(QWidget *parent = nullptr);

    // Where the page's links go (tests replace it); the system's link handling by default.
    static void setLinkOpener(std::function<bool(const QUrl &)> opener);
    static bool openLink(const QUrl &url);

    bool didCopyDeviceID() const { return m_didCopy; }
    ListRow *contactRow() const { return m_contact; }
    ListRow *deviceIDRow() const { return m_deviceRow; }
    ListRow *privacyRow() const { return m_privacy; }
    ListRow *termsRow() const { return m_terms; }
    QLabel *deviceIDLabel() const { return m_deviceID; }

    // Copies the device id and shows the check mark for 1.5 s.
    void copyDeviceID();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setDidCopy(bool copied);

    ListRow *m_contact = nullptr;
    ListRow *m_deviceRow = nullptr;
    ListRow *m_privacy = nullptr;
    ListRow *m_terms = nullptr;
    QLabel *m_deviceID = nullptr;
    QLabel *m_status = nullptr;
    bool m_didCopy = false;
};

} // namespace ombrin
