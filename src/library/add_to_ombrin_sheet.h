#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>
#include <functional>

namespace ombrin {

// The "Add to Ombrin" sheet: six ways to make a note. A row calls its action and nothing else; the
// presenter closes the sheet and opens what follows. A way that is not available yet (an empty
// action) keeps its row, says it is coming and does nothing.
class AddToOmbrinSheet : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> onRecord;
        std::function<void()> onLive;
        std::function<void()> onMeeting; // no row calls it
        std::function<void()> onUploadAudio;
        std::function<void()> onUploadVideo;
        std::function<void()> onPodcast;
        std::function<void()> onVideoURL;
    };

    explicit AddToOmbrinSheet(Actions actions, QWidget *parent = nullptr);
    // Top to bottom: Record, Live meeting, Upload audio, Upload video, Import podcast, Video link.
    QList<QAbstractButton *> rows() const { return m_rows; }
    QAbstractButton *closeButton() const { return m_close; }
    const Actions &actions() const { return m_actions; }
    QSize sizeHint() const override { return QSize(460, 450); }

Q_SIGNALS:
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Actions m_actions;
    QList<QAbstractButton *> m_rows;
    QAbstractButton *m_close = nullptr;
};

} // namespace ombrin
