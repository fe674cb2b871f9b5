/*
 * Runs a sheet that takes a pasted address, hands it to the import function given at construction,
 * and shows how that went. Typing, submitting and a failed import each change a few fields and
 * then call refresh, which brings the button, the error line and the language chooser in step with
 * them. submit checks the link and sets the in-flight flag; run awaits the import and either asks
 * to be closed or turns the exception into a message. For videos a failure can bring caption
 * languages instead, and picking one submits the link again.
 */
#include "share/sheet_bar.h"
#include "library/link_import_sheet.h"

#include "backend/api_error.h"
#include "backend/client_error.h"
#include "platform/preferences.h"
#include "store/supported_language.h"
#include "ui/app_accent.h"
#include "ui/app_fonts.h"
#include "platform/text_trim.h"
#include "ui/kit_widgets.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace ombrin {

namespace {

// A message that came with the error wins; the fallback key is translated only when that message
// is empty.
QString orDefault(const QString &message, const char *fallback)
{
    return message.isEmpty() ? localized(fallback) : message;
}

} // namespace

// Calls refresh last, because refresh writes to m_button and m_error without null checks.
// m_chooser stays null on the podcast sheet, which is why refresh tests it.
LinkImportSheet::LinkImportSheet(Kind kind, ImportFunction import, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_import(std::move(import))
{
    const bool video = kind == Kind::Video;
    setObjectName(video ? QStringLiteral("videoImportSheet") : QStringLiteral("podcastImportSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 20);
    column->setSpacing(20);

    QPushButton *cancel = nullptr;
    QHBoxLayout *bar = sheetNavigationBar(this, localized(video ? QT_TRID_NOOP("Import from Video") : QT_TRID_NOOP("Import from Podcast")), &cancel);
    column->addLayout(bar);
    connect(cancel, &QPushButton::clicked, this, &LinkImportSheet::dismissRequested);

    auto *hint = new QLabel(localized(video ? QT_TRID_NOOP("Paste a video link. We'll pull its captions and turn them into a note — the video needs to have captions.")
                                            : QT_TRID_NOOP("Paste an Apple Podcasts episode link or an RSS feed URL. We'll transcribe it in the background — the note appears now and fills in when it's ready.")),
                            this);
    hint->setWordWrap(true);
    hint->setFont(AppFonts::system(TextStyle::Subheadline));
    QPalette secondary = hint->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondaryLabel());
    hint->setPalette(secondary);
    column->addWidget(hint);

    auto *group = new QVBoxLayout;
    group->setSpacing(8);
    auto *label = new QLabel(localized(video ? QT_TRID_NOOP("VIDEO LINK") : QT_TRID_NOOP("PODCAST URL")), this);
    label->setFont(AppFonts::system(TextStyle::Caption2, FontWeight::Bold));
    label->setPalette(secondary);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("link"));
    m_field->setPlaceholderText(video ? QStringLiteral("https://…") : QStringLiteral("https://podcasts.apple.com/…"));
    m_field->setFrame(false);
    m_field->setTextMargins(12, 12, 12, 12);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: rgba(128,128,128,20); border-radius: 10px; }"));
    group->addWidget(label);
    group->addWidget(m_field);
    column->addLayout(group);
    // textEdited fires for the user's edits and not for setText, so setUrlText can write to the
    // field without being called again.
    connect(m_field, &QLineEdit::textEdited, this, &LinkImportSheet::setUrlText);
    // Return does not pass through the button, so a disabled button does not stop it; submit
    // checks the link and the flag itself.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { submit(); });
    // The sheet hands the keyboard to the address when it opens: a pasted link lands without a click.
    setFocusProxy(m_field);

    if (video) {
        m_chooser = new QWidget(this);
        // The prompt is the first item of this layout and must stay so: refresh removes everything
        // from index 1 on and adds the language rows after it.
        m_chooserRows = new QVBoxLayout(m_chooser);
        m_chooserRows->setContentsMargins(0, 0, 0, 0);
        m_chooserRows->setSpacing(8);
        auto *prompt = new QLabel(localized("This video has no captions in your language. Choose one:"), m_chooser);
        prompt->setWordWrap(true);
        prompt->setFont(AppFonts::system(TextStyle::Subheadline));
        prompt->setPalette(secondary);
        m_chooserRows->addWidget(prompt);
        column->addWidget(m_chooser);
        m_chooser->hide();
    }

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("error"));
    // The text can be an exception's own words, and plain text keeps QLabel from reading markup in
    // them.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setFont(AppFonts::system(TextStyle::Subheadline));
    QPalette red = m_error->palette();
    red.setColor(QPalette::WindowText, SystemColors::red());
    m_error->setPalette(red);
    column->addWidget(m_error);

    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("import"));
    m_button->setFont(AppFonts::system(TextStyle::Headline));
    m_button->setMinimumHeight(48);
    column->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { submit(); });
    column->addStretch(1);
    refresh();
}

void LinkImportSheet::setUrlText(const QString &text)
{
    m_urlText = text;
    // Writing back text the field already holds would throw the cursor to the end while the user
    // types in the middle.
    if (m_field->text() != text)
        m_field->setText(text);
    refresh();
}

// A link of nothing but spaces and tabs trims to an empty string and counts as missing.
bool LinkImportSheet::canSubmit() const { return !trimSpacesAndTabs(m_urlText).isEmpty() && !m_isSubmitting; }

void LinkImportSheet::submit()
{
    // Podcast links go out with no language. A video link does too when defaultCaptionLanguage
    // finds none.
    submit(m_kind == Kind::Video ? defaultCaptionLanguage() : std::nullopt);
}

void LinkImportSheet::submit(const std::optional<QString> &language)
{
    const QString link = trimSpacesAndTabs(m_urlText);
    // A second Return or chooser row while one import runs would make a second note of one link.
    if (link.isEmpty() || m_isSubmitting)
        return;
    // Set before run starts, since a QCoro task runs at once up to its first suspension. The old
    // error is cleared, but m_availableLanguages is kept, so the chooser stays on view during a
    // retry.
    m_isSubmitting = true;
    m_errorMessage.reset();
    refresh();
    run(link, language);
}

// Both arguments are taken by value because the coroutine can outlive the locals of submit. submit
// drops the returned task, so a failed import has to be caught in here.
QCoro::Task<> LinkImportSheet::run(QString link, std::optional<QString> language)
{
    // The sheet can be destroyed while the import is suspended. The QPointer is then null, and it
    // must be checked after the await before a member is touched.
    QPointer<LinkImportSheet> self(this);
    std::exception_ptr failure;
    try {
        co_await m_import(link, language);
    } catch (...) {
        // Kept for later, so that success and failure both pass the check that the sheet still
        // exists.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        // m_isSubmitting stays true on success, so another Return before the sheet has gone starts
        // nothing.
        Q_EMIT dismissRequested();
        co_return;
    }
    m_isSubmitting = false;
    if (m_kind == Kind::Video) {
        // A failure without languages leaves this list empty, and refresh then hides a chooser
        // left by an earlier attempt.
        QStringList languages;
        m_errorMessage = videoFailureMessage(failure, &languages);
        m_availableLanguages = languages;
    } else {
        m_errorMessage = podcastFailureMessage(failure);
    }
    refresh();
}

// Rethrows the stored exception to sort it by type. ClientError is caught ahead of std::exception
// so that description() is used instead of what().
QString LinkImportSheet::podcastFailureMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ClientError &e) {
        return e.description();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString();
}

// Returns the line to show, or nullopt when *languages has been filled and the chooser takes the
// place of an error. languages must not be null; it is emptied first, so old codes do not linger.
std::optional<QString> LinkImportSheet::videoFailureMessage(std::exception_ptr error, QStringList *languages)
{
    languages->clear();
    try {
        std::rethrow_exception(error);
    } catch (const APIError &e) {
        switch (e.kind()) {
        case APIError::Kind::RateLimited:
            return orDefault(e.message(), QT_TRID_NOOP("Too many imports right now. Please try again in a moment."));
        case APIError::Kind::ServerError:
            // With an empty message, status 404 gives the line about a video not found, and
            // another status such as 500 gives the general one.
            return orDefault(e.message(), e.statusCode() == 404 ? QT_TRID_NOOP("We couldn't find that video. Check the link and try again.")
                                                                 : QT_TRID_NOOP("Something went wrong. Please try again in a moment."));
        case APIError::Kind::LanguageUnavailable:
            // An empty list leaves nothing to choose from, so that case falls through to an error
            // line.
            if (!e.availableLanguages().isEmpty()) {
                *languages = e.availableLanguages();
                return std::nullopt;
            }
            return localized("This video doesn't have captions we can use. Try another video.");
        case APIError::Kind::NoTranscript:
            return orDefault(e.message(), QT_TRID_NOOP("This video doesn't have captions we can use. Try another video."));
        case APIError::Kind::ServiceUnavailable:
            return localized("Ombrin is busy right now. Please try again in a moment.");
        case APIError::Kind::TimedOut:
            return localized("This is taking longer than expected. Check your connection and try again.");
        // These kinds have no wording of their own here and leave the switch for description().
        case APIError::Kind::Forbidden:
        case APIError::Kind::FileTooLarge:
        case APIError::Kind::InvalidURL:
        case APIError::Kind::InvalidResponse:
        case APIError::Kind::Unauthorized:
            break;
        }
        return e.description();
    } catch (...) {
    }
    // Reached by whatever is not an APIError; it is worded as a connection problem.
    return localized("Couldn't reach Ombrin. Check your connection and try again.");
}

// Takes the first stored language as it is, or else the part of the locale name before the first
// underscore: "de_DE" gives "de". An empty name or the "C" locale names no language, so the result
// is nullopt.
std::optional<QString> LinkImportSheet::defaultCaptionLanguage()
{
    QString candidate;
    const std::optional<QStringList> preferred = Preferences::standard().stringList(QStringLiteral("preferred_languages"));
    if (preferred && !preferred->isEmpty()) {
        candidate = preferred->first();
    } else {
        const QString name = QLocale().name(); // "de_DE", "yue_Hant_HK"
        candidate = name.section(QLatin1Char('_'), 0, 0);
        if (candidate.isEmpty() || candidate == QLatin1String("C"))
            return std::nullopt;
    }
    // Applies to both sources: "yue_Hant_HK" is cut to "yue" above and goes out as "zh".
    if (candidate == QLatin1String("yue"))
        return QStringLiteral("zh");
    return candidate;
}

// Looks for the code as written among the supported languages, then in lower case among a few
// Chinese variants, and last shows it in capitals. When the supported list lacks them, "zh-TW"
// becomes Traditional Chinese and "pt-br" becomes "PT-BR".
QString LinkImportSheet::languageDisplayName(const QString &code)
{
    for (const SupportedLanguage &language : SupportedLanguage::all())
        if (language.id == code)
            return language.flag + QLatin1Char(' ') + language.name;
    const QString lower = code.toLower();
    if (lower == QLatin1String("yue"))
        return QStringLiteral("Cantonese");
    if (lower == QLatin1String("zh-tw") || lower == QLatin1String("zh-hant"))
        return QStringLiteral("Traditional Chinese");
    if (lower == QLatin1String("zh-hans") || lower == QLatin1String("zh-cn"))
        return QStringLiteral("Simplified Chinese");
    return code.toUpper();
}

// Copies the fields into the widgets, so a change to a field needs this call afterwards.
// stateChanged goes out each time, whether or not something looks different.
void LinkImportSheet::refresh()
{
    const bool video = m_kind == Kind::Video;
    m_button->setText(m_isSubmitting ? localized(video ? QT_TRID_NOOP("Importing…") : QT_TRID_NOOP("Submitting…")) : localized("Import"));
    m_button->setEnabled(canSubmit());
    const QColor fill = canSubmit() ? AppAccent::of(this) : SystemColors::withOpacity(SystemColors::gray(), 0.4);
    // HexArgb keeps the alpha of the faded gray, which the default form of name() would drop.
    m_button->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: 12px; background: %1; }")
                                .arg(fill.name(QColor::HexArgb)));
    m_error->setVisible(m_errorMessage.has_value());
    m_error->setText(m_errorMessage ? QStringLiteral("⚠ ") + shownMessage(*m_errorMessage) : QString());
    if (m_chooser) {
        // Rows are rebuilt only when the list differs. refresh runs on each edit, and also inside
        // a row's clicked signal when submit calls it, where deleting that row would destroy the
        // button still sending the signal.
        if (m_shownLanguages != m_availableLanguages) {
            while (m_chooserRows->count() > 1) {
                // takeAt gives up the layout item but does not delete its widget, so both are
                // deleted, the widget first because it is reached through the item. Later rows
                // move up, so index 1 stays right.
                QLayoutItem *item = m_chooserRows->takeAt(1);
                delete item->widget();
                delete item;
            }
            for (const QString &code : std::as_const(m_availableLanguages)) {
                // The name at the leading edge, the chevron at the trailing one.
                auto *row = new QPushButton(m_chooser);
                row->setObjectName(QStringLiteral("language:") + code);
                row->setAccessibleName(languageDisplayName(code));
                row->setFlat(true);
                row->setCursor(Qt::PointingHandCursor);
                row->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 8px; background: %1; }")
                                       .arg(SystemColors::withOpacity(SystemColors::gray(), 0.08).name(QColor::HexArgb)));
                auto *face = new QHBoxLayout(row);
                face->setContentsMargins(10, 10, 10, 10);
                QLabel *name = plainLabel(languageDisplayName(code), AppFonts::system(TextStyle::Body), SystemColors::label(), row);
                // Mouse events pass through the labels to the button, so the whole row can be
                // pressed.
                name->setAttribute(Qt::WA_TransparentForMouseEvents);
                face->addWidget(name, 1);
                QLabel *chevron = symbolLabel(QStringLiteral("chevron.right"), AppFonts::metrics(TextStyle::Body).points,
                                              FontWeight::Regular, SystemColors::secondaryLabel(), row);
                chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
                face->addWidget(chevron);
                // A push button sizes itself from its own text and icon, which are unset here, so
                // the height comes from the layout inside it.
                row->setMinimumHeight(face->sizeHint().height());
                // code is captured by value, since the loop variable refers into a list that a
                // later failure replaces.
                connect(row, &QPushButton::clicked, this, [this, code] { submit(code); });
                m_chooserRows->addWidget(row);
            }
            m_shownLanguages = m_availableLanguages;
        }
        m_chooser->setVisible(!m_availableLanguages.isEmpty());
    }
    Q_EMIT stateChanged();
}

void LinkImportSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SystemColors::background());
}

} // namespace ombrin
