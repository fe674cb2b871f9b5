// Every text the code looks up has a finished translation, with the same placeholders, in every language
// listed in translations/complete.txt. The texts are extracted by lupdate (translations/update.sh --extract),
// exactly as the translation files are refreshed. And every sentence written in the code is one of those texts,
// unless it is a log line or one of the few texts shown as they are.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

const QString sourceDir = QStringLiteral(OMBRIN_SOURCE_DIR);

struct Message
{
    bool numerus = false;
    bool finished = false;
    QStringList forms; // one text, or one per plural form
};

using Messages = std::map<QString, Message>;

// The messages of one .ts file by id; vanished and obsolete ones are left out.
Messages readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return {};
    }
    Messages messages;
    QXmlStreamReader xml(&file);
    QString id;
    Message message;
    bool inMessage = false;
    bool skip = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            message = Message{};
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            inMessage = true;
            skip = false;
        } else if (inMessage && xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            skip = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            message.finished = type.isEmpty();
            if (!message.numerus)
                message.forms << xml.readElementText();
        } else if (inMessage && xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!skip && !id.isEmpty())
                messages[id] = message;
            inMessage = false;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// %1, %2, %n (and their %L forms, which show the same value), each once.
std::set<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(QLatin1Char('%') + match.captured(1));
    return found;
}

QString joined(const std::set<QString> &items)
{
    return QStringList(items.begin(), items.end()).join(QLatin1Char(' '));
}

// The codes in translations/complete.txt, and those named in OMBRIN_CHECK_LANGUAGES ("bn,hi" or "all"), so a
// translator can check a language before listing it.
bool checkedInFull(const QString &code)
{
    const QString asked = qEnvironmentVariable("OMBRIN_CHECK_LANGUAGES");
    if (asked == QLatin1String("all") || asked.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(code))
        return true;
    QFile file(sourceDir + QStringLiteral("/translations/complete.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (QString::fromUtf8(line).trimmed() == code)
            return true;
    }
    return false;
}

class TranslationCoverage : public ::testing::TestWithParam<const char *>
{
protected:
    // The texts the code uses, extracted once for all languages.
    static void SetUpTestSuite()
    {
        extractionError = new QString;
        keys = new Messages;
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("keys.ts"));
        QProcess lupdate;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(OMBRIN_LUPDATE));
        lupdate.setProcessEnvironment(environment);
        lupdate.start(sourceDir + QStringLiteral("/translations/update.sh"), {QStringLiteral("--extract"), out});
        if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
            *extractionError = QStringLiteral("extraction failed: ") + QString::fromUtf8(lupdate.readAllStandardError());
            return;
        }
        *keys = readTs(out, extractionError);
    }
    static void TearDownTestSuite()
    {
        delete keys;
        delete extractionError;
    }

    static Messages *keys;
    static QString *extractionError;
};

Messages *TranslationCoverage::keys = nullptr;
QString *TranslationCoverage::extractionError = nullptr;

TEST_P(TranslationCoverage, TranslatedTextsKeepTheirPlaceholders)
{
    ASSERT_TRUE(extractionError->isEmpty()) << extractionError->toStdString();
    const QString code = QString::fromLatin1(GetParam());
    QString error;
    const Messages messages = readTs(sourceDir + QStringLiteral("/translations/ombrin_%1.ts").arg(code), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const auto &[id, message] : messages) {
        if (!message.finished)
            continue;
        for (const QString &form : message.forms) {
            EXPECT_EQ(joined(placeholders(form)), joined(placeholders(id)))
                << code.toStdString() << ": \"" << form.toStdString() << "\" translates \"" << id.toStdString() << '"';
        }
    }
}

TEST_P(TranslationCoverage, EveryTextTheCodeUsesIsTranslated)
{
    ASSERT_TRUE(extractionError->isEmpty()) << extractionError->toStdString();
    ASSERT_GT(keys->size(), 100u) << "the extraction found too few texts";
    const QString code = QString::fromLatin1(GetParam());
    const bool english = code == QLatin1String("en");
    if (!english && !checkedInFull(code))
        GTEST_SKIP() << code.toStdString() << " is not listed in translations/complete.txt";
    QString error;
    const Messages messages = readTs(sourceDir + QStringLiteral("/translations/ombrin_%1.ts").arg(code), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    int gaps = 0;
    for (const auto &[id, key] : *keys) {
        // English texts are their own translation; English holds only the forms of the texts that count.
        if (english && !key.numerus)
            continue;
        const auto found = messages.find(id);
        const bool complete = found != messages.end() && found->second.finished && found->second.numerus == key.numerus
            && !found->second.forms.isEmpty()
            && std::none_of(found->second.forms.begin(), found->second.forms.end(),
                            [](const QString &form) { return form.trimmed().isEmpty(); });
        if (!complete && ++gaps <= 20) {
            ADD_FAILURE() << code.toStdString() << (found == messages.end() ? ": missing \"" : ": unfinished \"")
                          << id.toStdString() << '"';
        }
    }
    EXPECT_EQ(gaps, 0) << code.toStdString() << ": texts without a finished translation (run translations/update.sh "
                          "after changing texts, then fill the <translation> elements)";
}

// ---- Sentences written in the code

// A literal that some part of the code writes as a sentence a person could read: it starts with a capital
// followed by a small letter (not SQL, not a header name), holds no markup or style-sheet characters, and has
// at least three words, or two and a closing stop.
bool looksLikeSentence(QString text)
{
    static const QRegularExpression escapedCharacter(QStringLiteral("\\\\u[0-9a-fA-F]{4}"));
    static const QRegularExpression start(QStringLiteral("^[\\s\"“„«(]*([A-Za-z])([a-z])?"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z'’-]*"));
    static const QRegularExpression stop(QStringLiteral("[.!?…:][\"”»)]?\\s*$"));
    text.replace(escapedCharacter, QStringLiteral("x"));
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    for (const QChar c : {u'{', u'}', u'<', u'>', u'=', u';', u'\\'})
        if (text.contains(c))
            return false;
    const QRegularExpressionMatch first = start.match(text);
    if (!first.hasMatch() || !first.captured(1).at(0).isUpper() || first.captured(2).isEmpty())
        return false;
    int words = 0;
    for (auto it = word.globalMatch(text); it.hasNext(); it.next())
        ++words;
    return words >= 3 || (words >= 2 && stop.match(text.trimmed()).hasMatch());
}

// A literal that reads as a title a person could see: capitalised words (no code, key or identifier shape), at
// least two of them, or one ending in an ellipsis ("Uploading...").
bool looksLikeTitle(const QString &text)
{
    static const QRegularExpression title(
        QStringLiteral("^[A-Z][a-z]+(?:['’][a-z]+)?((?: [A-Za-z][a-z]*(?:['’][a-z]+)?)*)( ?(?:\\.\\.\\.|…))?[!?]?$"));
    const QRegularExpressionMatch match = title.match(text);
    return match.hasMatch() && (!match.captured(1).isEmpty() || !match.captured(2).isEmpty());
}

struct Literal
{
    int line;
    QString text;
    QString call;      // the innermost call the literal is an argument of, wrappers like QStringLiteral aside
    QString statement; // the statement up to the literal
    // An element of a brace list, the value a switch's case returns, or a branch of a conditional: a
    // value the code picks to show.
    bool inTable = false;
};

// The string literals of a C++ source with where they stand. Comments and character literals are skipped;
// the nesting of calls is followed by the names before their opening brackets.
QList<Literal> literalsOf(const QString &source)
{
    static const QSet<QString> wrappers{QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                        QStringLiteral("fromUtf8"), QStringLiteral("fromLatin1"),
                                        QStringLiteral("QByteArrayLiteral"), QStringLiteral("QString")};
    QList<Literal> found;
    QStringList calls;
    QString identifier;
    qsizetype statementStart = 0;
    int line = 1;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = source.at(i);
        if (c == u'\n') {
            ++line;
            ++i;
        } else if (c == u'/' && i + 1 < n && source.at(i + 1) == u'/') {
            const qsizetype end = source.indexOf(u'\n', i);
            i = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && source.at(i + 1) == u'*') {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i);
            line += int(source.mid(i, end - i).count(u'\n'));
            i = end < 0 ? n : end + 2;
        } else if (c == u'"') {
            qsizetype j = i + 1;
            while (j < n && source.at(j) != u'"')
                j += source.at(j) == u'\\' ? 2 : 1;
            QString call;
            for (qsizetype k = calls.size() - 1; k >= 0; --k) {
                if (!wrappers.contains(calls.at(k))) {
                    call = calls.at(k);
                    break;
                }
            }
            // What stands before the literal, its wrapper aside: "{" or "," inside braces makes it a list's element.
            qsizetype before = i - 1;
            while (before >= 0 && source.at(before).isSpace())
                --before;
            if (before >= 0 && source.at(before) == u'(' && !calls.isEmpty() && wrappers.contains(calls.last())) {
                before -= calls.last().size() + 1;
                while (before >= 0 && source.at(before).isSpace())
                    --before;
            }
            qsizetype wrapped = calls.size();
            while (wrapped > 0 && wrappers.contains(calls.at(wrapped - 1)))
                --wrapped;
            const bool listElement = wrapped > 0 && calls.at(wrapped - 1) == QLatin1String("{") && before >= 0
                && (source.at(before) == u'{' || source.at(before) == u',');
            const QString statement = source.mid(statementStart, i - statementStart);
            // "cond ? \"A\" : \"B\"": either branch; a "::" or a case's or label's colon is no branch.
            const bool conditionalBranch = before > 0
                && (source.at(before) == u'?'
                    || (source.at(before) == u':' && source.at(before - 1) != u':' && statement.contains(u'?')));
            static const QRegularExpression caseReturn(QStringLiteral("\\b(case\\b[^;]*|default\\s*):\\s*return\\b"));
            found.append({line, source.mid(i + 1, j - i - 1), call, statement,
                          listElement || conditionalBranch || caseReturn.match(statement).hasMatch()});
            identifier.clear();
            i = j + 1;
        } else if (c == u'\'' && i > 0 && source.at(i - 1).isDigit()) {
            ++i; // a digit separator
        } else if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < n && source.at(j) != u'\'')
                j += source.at(j) == u'\\' ? 2 : 1;
            i = j + 1;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n && (source.at(j).isLetterOrNumber() || source.at(j) == u'_' || source.at(j) == u':'))
                ++j;
            identifier = source.mid(i, j - i).split(QStringLiteral("::")).last();
            i = j;
        } else {
            if (c == u'(') {
                calls.append(identifier.isEmpty() ? QStringLiteral("(") : identifier);
            } else if (c == u'[' || c == u'{') {
                calls.append(QString(c));
            } else if ((c == u')' || c == u']' || c == u'}') && !calls.isEmpty()) {
                calls.removeLast();
            }
            if (c == u';' || c == u'{' || c == u'}')
                statementStart = i + 1;
            if (!c.isSpace())
                identifier.clear();
            ++i;
        }
    }
    return found;
}

// Texts written in the code that are shown as they are, or never shown, each with its reason: the literals of a file
// that start so.
struct Unmarked
{
    const char *path;
    const char *start;
    const char *reason;
};
const char *const commandLineHelp = "command-line help, printed before any language is in force";
const char *const ownLanguageName = "a language's name, shown in that language";
const char *const aiInstructions = "instructions sent to the AI";
const char *const aiTemplate = "a template's name and instructions for the AI, which the person edits and sends";
const char *const signInTitle = "a sign-in title, shown as the service names it";
const char *const suggestedQuestion = "a suggested question, shown and sent as it is";
const char *const feedbackCategory = "a feedback category, sent with the report as it is";
const char *const welcomeNote = "the welcome note's title and text: a note of the person's, synced as it is";
const Unmarked unmarked[] = {
    // Literals are matched as written in the source, escapes and all.
    {"src/app/main.cpp", "Print \\\"painted\\\" and quit", commandLineHelp},
    {"src/app/main.cpp", "With --shots: render only", commandLineHelp},
    {"src/app/main.cpp", "Print the link schemes", commandLineHelp},
    {"src/widgethost/main.cpp", "Shows the Ombrin widgets", commandLineHelp},
    {"src/platform/fonts.cpp", "Plus Jakarta Sans", "a font family's name"},
    {"src/platform/interface_language.cpp", "Português (", ownLanguageName},
    {"src/platform/interface_language.cpp", "Bahasa Indonesia", ownLanguageName},
    {"src/meetings/meeting_languages.cpp", "Tiếng Việt", ownLanguageName},
    {"src/backend/summary_options.cpp", "Bahasa Indonesia", ownLanguageName},
    {"src/backend/summary_options.cpp", "Simplified Chinese", "a language named in instructions sent to the AI"},
    {"src/backend/summary_options.cpp", "Traditional Chinese", "a language named in instructions sent to the AI"},
    {"src/store/welcome_note.cpp", "Welcome to Ombrin", welcomeNote},
    {"src/store/welcome_note.cpp", "Ombrin is a voice-to-text app", welcomeNote},
    {"src/aihub/hub_actions.cpp", "Summarize the following", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Write a detailed summary", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Convert the following", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Turn the following", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Extract all action items", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Rewrite the following", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Reorganize the following", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Do not invent any content", aiInstructions},
    {"src/aihub/hub_actions.cpp", "Correct only the grammar", aiInstructions},
    {"src/aihub/custom_tool.cpp", " Write in a ", aiInstructions},
    {"src/aihub/new_ai_tool_sheet.cpp", "Email draft", aiTemplate},
    {"src/aihub/new_ai_tool_sheet.cpp", "Draft a professional email", aiTemplate},
    {"src/aihub/new_ai_tool_sheet.cpp", "Action items", aiTemplate},
    {"src/aihub/new_ai_tool_sheet.cpp", "Extract all action items", aiTemplate},
    {"src/aihub/new_ai_tool_sheet.cpp", "Key takeaways", aiTemplate},
    {"src/aihub/new_ai_tool_sheet.cpp", "List the 5 most important", aiTemplate},
    {"src/chat/transcript_chat_view.cpp", "Summarize decisions", suggestedQuestion},
    {"src/chat/transcript_chat_view.cpp", "Was I mentioned?", suggestedQuestion},
    {"src/chat/transcript_chat_view.cpp", "List questions and answers", suggestedQuestion},
    {"src/settings/feedback_form_model.cpp", "Make something better", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Something I love", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Transcription is inaccurate", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Recording didn't work", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Summary or AI issue", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Import failed", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Sync or account", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Crashed or froze", feedbackCategory},
    {"src/settings/feedback_form_model.cpp", "Something looks wrong", feedbackCategory},
    {"src/account/auth_step_view.cpp", "Sign in or create account", signInTitle},
    {"src/account/auth_step_view.cpp", "Enter your password", signInTitle},
    {"src/account/auth_step_view.cpp", "Signing in…", signInTitle},
    {"src/account/auth_step_view.cpp", "Start using Ombrin", signInTitle},
    {"src/backend/api_client_errors.cpp", "Content Too Large", "the HTTP reason, standing in for the service's own message"},
    {"src/backend/api_client_errors.cpp", "Too Many Requests", "the HTTP reason, standing in for the service's own message"},
    {"src/settings/settings_values.cpp", "Support request", "the subject of a mail the maker's support reads"},
};

bool allowedUnmarked(const QString &path, const QString &text)
{
    return std::any_of(std::begin(unmarked), std::end(unmarked), [&](const Unmarked &entry) {
        return path == QLatin1String(entry.path) && text.startsWith(QString::fromUtf8(entry.start));
    });
}

// Log lines: a logging call in the statement, or a text that starts with its component's name, a class name
// ("SyncService: ", "NotesViewModel.deleteAllLocalData: ").
bool isLogLine(const Literal &literal)
{
    static const QRegularExpression logging(
        QStringLiteral("\\b(qWarning|qInfo|qDebug|qCritical|qFatal|fprintf|logLine|warn)\\b"));
    static const QRegularExpression component(QStringLiteral("^[A-Z][a-z]+[A-Z][A-Za-z]*(\\.[A-Za-z]+)?: "));
    return logging.match(literal.statement).hasMatch() || component.match(literal.text).hasMatch();
}

// The sentences of one source text that reach a person unmarked, as "line: text".
QStringList unmarkedSentences(const QString &path, const QString &source)
{
    static const QSet<QString> marks{QStringLiteral("localized"), QStringLiteral("QT_TRID_NOOP"),
                                     QStringLiteral("QT_TRID_N_NOOP"), QStringLiteral("qtTrId"),
                                     QStringLiteral("shownText")};
    QStringList found;
    for (const Literal &literal : literalsOf(source)) {
        const bool shownTitle = literal.inTable && looksLikeTitle(literal.text);
        if ((!looksLikeSentence(literal.text) && !shownTitle) || marks.contains(literal.call) || isLogLine(literal)
            || allowedUnmarked(path, literal.text))
            continue;
        found << QStringLiteral("%1:%2: \"%3\"").arg(path).arg(literal.line).arg(literal.text);
    }
    return found;
}

// The scan finds what it should on a small source: the fault it exists for, and the texts it must leave alone.
TEST(SentenceLiterals, TheScanTellsShownSentencesFromLogLinesAndCode)
{
    const struct
    {
        const char *source;
        bool reported;
    } cases[] = {
        {"error = QStringLiteral(\"The microphone did not respond.\");", true},
        {"const QString text = QStringLiteral(\"No transcript came back for this recording\");", true},
        {"throw Failure(QStringLiteral(\"Couldn't load your calendar.\") + detail);", true},
        {"label->setText(localized(\"Couldn't load\") + QStringLiteral(\" your calendar, sorry.\"));", false},
        {"label->setText(localized(\"Couldn't load\") + QStringLiteral(\" Your calendar is gone.\"));", true},
        {"error = QStringLiteral(QT_TRID_NOOP(\"The microphone did not respond.\"));", false},
        {"label->setText(localized(\"Microphone access is off. Allow it in settings.\"));", false},
        {"title = shownText(QT_TRID_NOOP(\"Transcript ready now.\"));", false},
        {"qWarning().noquote() << QStringLiteral(\"the capture\") << QStringLiteral(\"The source did not respond.\");", false},
        {"log(QStringLiteral(\"SyncService: sync stopped — the account changed.\"));", false},
        {"label->setText(QStringLiteral(\"Note: the audio is kept.\"));", true},
        {"exec(QStringLiteral(\"CREATE TABLE %1 (id TEXT NOT NULL)\"));", false},
        {"setStyleSheet(QStringLiteral(\"QPushButton { border: none; }\"));", false},
        {"const auto key = QStringLiteral(\"meeting_languages\");", false},
        {"// A comment: \"This is not a literal at all.\"", false},
        {"char c = '\"'; int n = 1'000; const auto s = QStringLiteral(\"Weekly sync\");", false},
        {"char c = '\"'; const auto s = QStringLiteral(\"This one is a sentence.\");", true},
        // Titles kept in a table of the program's own and shown from there.
        {"const char *const titles[] = {\"Uploading...\", \"Transcribing\", \"Identifying Speakers\"};", true},
        {"const QStringList steps{QStringLiteral(\"Transcribing\"), QStringLiteral(\"Finishing Up...\")};", true},
        {"switch (step) { case Step::speakers: return QStringLiteral(\"Identifying Speakers\"); }", true},
        {"switch (step) { default: return QStringLiteral(\"Choosing Template\"); }", true},
        {"switch (step) { case Step::speakers: return QStringLiteral(QT_TRID_NOOP(\"Identifying Speakers\")); }", false},
        {"const char *const titles[] = {QT_TRID_NOOP(\"Uploading...\"), QT_TRID_NOOP(\"Identifying Speakers\")};", false},
        // A title picked by a conditional, where it is written.
        {"QString preview() const { return name.isEmpty() ? QStringLiteral(\"Folder Name\") : name; }", true},
        {"QString title() const { return editing ? QStringLiteral(\"New Folder\") : QStringLiteral(\"Edit Folder\"); }", true},
        {"QString title() const { return editing ? localized(\"Edit Folder\") : localized(\"New Folder\"); }", false},
        // Names, keys and single words of code are no titles.
        {"const auto weight = bold ? QStringLiteral(\"Bold\") : QStringLiteral(\"Regular\");", false},
        {"switch (weight) { case Weight::Regular: return QStringLiteral(\"Regular\"); }", false},
        {"const QStringList keys = {QStringLiteral(\"noteCount\"), QStringLiteral(\"lastNoteTitle\")};", false},
        {"const QStringList headers{QStringLiteral(\"Content-Type\"), QStringLiteral(\"text/plain; charset=utf-8\")};", false},
        {"if (ok) { return QStringLiteral(\"Weekly sync\"); }", false},
    };
    for (const auto &c : cases) {
        const QStringList found = unmarkedSentences(QStringLiteral("src/x/x.cpp"), QString::fromUtf8(c.source));
        EXPECT_EQ(!found.isEmpty(), c.reported) << c.source;
    }
    EXPECT_TRUE(unmarkedSentences(QStringLiteral("src/aihub/hub_actions.cpp"),
                                  QStringLiteral("p = QStringLiteral(\"Summarize the following transcription.\");"))
                    .isEmpty());
}

// Every sentence the code writes that can reach a person is a text of the translation tables.
TEST(SentenceLiterals, EverySentenceAPersonSeesIsMarkedForTranslation)
{
    QStringList found;
    QDirIterator files(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // The pictures' sample notes, transcripts, chats and server replies stand in for the person's data.
        if (path.endsWith(QLatin1String("_shots.cpp")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++scanned;
        found << unmarkedSentences(QDir(sourceDir).relativeFilePath(path), QString::fromUtf8(file.readAll()));
    }
    ASSERT_GT(scanned, 100) << "the sources were not found under " << sourceDir.toStdString();
    EXPECT_TRUE(found.isEmpty()) << "sentences a person can see that are not marked for translation (localized(), "
                                    "shownText() or QT_TRID_NOOP where they are written):\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

// Each text let through as shown as it is still stands in its file as a sentence or title, so the list lets through
// nothing but what it names.
TEST(SentenceLiterals, EachTextShownAsItIsStandsInItsFile)
{
    for (const Unmarked &entry : unmarked) {
        QFile file(sourceDir + QLatin1Char('/') + QLatin1String(entry.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path;
        const QList<Literal> literals = literalsOf(QString::fromUtf8(file.readAll()));
        EXPECT_TRUE(std::any_of(literals.begin(), literals.end(), [&](const Literal &literal) {
            return literal.text.startsWith(QString::fromUtf8(entry.start))
                && (looksLikeSentence(literal.text) || (literal.inTable && looksLikeTitle(literal.text)));
        })) << entry.path << ": no sentence starts \"" << entry.start << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationCoverage,
                         ::testing::Values("en", "zh-Hans", "zh-Hant", "ja", "ko", "es", "de", "fr", "pt-BR", "pt-PT",
                                           "bn", "hi", "ru", "it", "id", "tr"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
