// Every text the code looks up has a finished translation, with the same placeholders, in every language
// listed in translations/complete.txt. The texts are extracted by lupdate (translations/update.sh --extract),
// exactly as the translation files are refreshed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

INSTANTIATE_TEST_SUITE_P(Languages, TranslationCoverage,
                         ::testing::Values("en", "zh-Hans", "zh-Hant", "ja", "ko", "es", "de", "fr", "pt-BR", "pt-PT",
                                           "bn", "hi", "ru", "it", "id", "tr"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
