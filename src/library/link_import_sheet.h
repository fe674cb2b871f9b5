#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ombrin {

// The podcast and video-link import sheets: one link field, an Import button, an inline error, and
// for video links a chooser of caption languages. The import itself belongs to the pipeline; the
// sheet closes (dismissRequested) when it returns and shows the failure when it throws. One submit
// at a time: a second one while the first is in flight is ignored, so one link makes one note.
class LinkImportSheet : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Podcast, Video };
    // The import road: the trimmed link and, for video links, the caption language.
    using ImportFunction = std::function<QCoro::Task<>(QString link, std::optional<QString> language)>;

    LinkImportSheet(Kind kind, ImportFunction import, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString urlText() const { return m_urlText; }
    void setUrlText(const QString &text);
    bool isSubmitting() const { return m_isSubmitting; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    QStringList availableLanguages() const { return m_availableLanguages; }
    bool canSubmit() const;

    // The Import button and Return: the video sheet asks for the default caption language.
    void submit();
    // A chooser row: the same link again with that language.
    void submit(const std::optional<QString> &language);

    // The caption language asked for first: the first preferred language, else the system's.
    static std::optional<QString> defaultCaptionLanguage();
    static QString languageDisplayName(const QString &code);
    // The line shown for a failed video import; the languages to offer go to *languages.
    static std::optional<QString> videoFailureMessage(std::exception_ptr error, QStringList *languages);
    static QString podcastFailureMessage(std::exception_ptr error);

    QSize sizeHint() const override { return QSize(460, 420); }

Q_SIGNALS:
    void dismissRequested();
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> run(QString link, std::optional<QString> language);
    void refresh();

    Kind m_kind;
    ImportFunction m_import;
    QString m_urlText;
    bool m_isSubmitting = false;
    std::optional<QString> m_errorMessage;
    QStringList m_availableLanguages;

    QLineEdit *m_field = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_button = nullptr;
    QWidget *m_chooser = nullptr;
    QVBoxLayout *m_chooserRows = nullptr;
    QStringList m_shownLanguages;
};

} // namespace ombrin
