/*
 * Holds the hub's fixed tables of summaries, rewrites and languages, turns a chosen action into
 * the first chat turn, and builds the text keys under which actions are starred. The functions
 * keep no state beyond the tables, which are built on first use and then shared by reference. The
 * length word passes through each seed unchanged.
 */
#include "aihub/hub_actions.h"

#include "platform/text_trim.h"
#include "platform/uuid_text.h"

namespace ombrin::HubActions {

// The rows appear in the order given. An id serves twice, as the template name in optionSeed() and
// as part of the favourite key, so renaming one orphans stars already saved under it. Titles and
// subtitles are marked for translation, whereas the prompt is the English text that is sent.
const QList<HubOption> &summaryOptions()
{
    static const QList<HubOption> options = {
        {"short_summary", QT_TRID_NOOP("Quick summary"), QT_TRID_NOOP("A few tight sentences"), "text.alignleft",
         "Summarize the following transcription concisely, capturing the key points.", {}, {}},
        {"detailed_summary", QT_TRID_NOOP("Detailed"), QT_TRID_NOOP("Full breakdown by topic"), "doc.text",
         QString::fromUtf8("Write a detailed summary of the following transcription \u2014 a full breakdown organized by "
                           "topic, covering each subject discussed and its key details."),
         {}, {}},
        {"bullet_points", QT_TRID_NOOP("Bullet points"), QT_TRID_NOOP("Key points as a list"), "list.bullet",
         "Convert the following text into clear, organized bullet points.", {}, {}},
        {"meeting_minutes", QT_TRID_NOOP("Meeting minutes"), QT_TRID_NOOP("Ready-to-send follow-up"), "person.2",
         "Turn the following transcription into ready-to-send meeting minutes: a short overview, the key discussion "
         "points, decisions made, and action items with owners where mentioned.",
         {}, {}},
        {"action_items", QT_TRID_NOOP("Action items"), QT_TRID_NOOP("Tasks and commitments"), "checklist",
         "Extract all action items and tasks from the following text. List them clearly.", {}, {}},
    };
    return options;
}

// Same row layout as the summaries. These ids carry their own "rewrite_" prefix, so a favourite
// key reads "rewrite:rewrite_grammar", with the word appearing twice.
const QList<HubOption> &rewriteOptions()
{
    static const QList<HubOption> options = {
        {"rewrite_rephrase", QT_TRID_NOOP("Rephrase"), QT_TRID_NOOP("Same meaning, fresh wording"), "arrow.2.squarepath",
         "Rewrite the following transcription keeping the exact meaning, but with different wording and sentence "
         "structure. Do not add or remove any information.",
         {}, {}},
        {"rewrite_structure", QT_TRID_NOOP("Add structure"), QT_TRID_NOOP("Headings and sections"), "list.bullet.indent",
         "Reorganize the following transcription into clear sections with descriptive headings and logical grouping. "
         "Do not invent any content that isn't in the text.",
         {}, {}},
        {"rewrite_professional", QT_TRID_NOOP("Professional tone"), QT_TRID_NOOP("Polished and formal"), "briefcase",
         "Rewrite the following transcription in a polished, professional, formal tone suitable for business "
         "communication. Keep all facts intact.",
         {}, {}},
        {"rewrite_grammar", QT_TRID_NOOP("Fix grammar"), QT_TRID_NOOP("Clean up errors only"), "textformat.abc",
         "Correct only the grammar, spelling, and punctuation in the following transcription. Preserve the original "
         "wording and meaning as much as possible and change nothing else.",
         {}, {}},
        {"rewrite_simplify", QT_TRID_NOOP("Simplify"), QT_TRID_NOOP("Plainer, easier to read"), "wand.and.stars",
         "Rewrite the following transcription in plainer, simpler language that's easier to read. Keep the meaning "
         "and shorten complex sentences.",
         {}, {}},
    };
    return options;
}

// The name is at once the text sent, part of the turn's title and the favourite key, so it must
// stay in English and unchanged. The colour is a name that tileColor() resolves; one it does not
// know is drawn in the secondary label colour.
const QList<TranslateLang> &translateLangs()
{
    static const QList<TranslateLang> tiles = {
        {"English", "A", "blue"},
        {"Chinese (Simplified)", QString::fromUtf8("\u7b80"), "red"},
        {"Cantonese", QString::fromUtf8("\u7cb5"), "teal"},
        {"Spanish", "Es", "orange"},
        {"Japanese", QString::fromUtf8("\u3042"), "pink"},
        {"Korean", QString::fromUtf8("\ud55c"), "purple"},
        {"French", "Fr", "indigo"},
        {"German", "De", "green"},
    };
    return tiles;
}

// The overrides replace the template name and the label only when set, and no row in the tables
// above sets them. So "action_items" sends its prompt with template "action_items", and "Action
// items" serves as both title and label.
SeedTurn optionSeed(const HubOption &option, const QString &length)
{
    return {option.prompt, option.templateOverride.value_or(option.id), option.title,
            option.labelOverride.value_or(option.title), length};
}

// For "Japanese" the message is just "Japanese", the template is "translate", and the two display
// texts are "Translate to Japanese" and "Translate: Japanese". The message holds no instruction of
// its own, so the template name has to convey that this is a translation.
SeedTurn translationSeed(const QString &languageName, const QString &length)
{
    return {languageName, QStringLiteral("translate"), QStringLiteral("Translate to ") + languageName,
            QStringLiteral("Translate: ") + languageName, length};
}

// The trimmed question is both the message and the title. It has no label, which sets it apart
// from the other three kinds of seed.
std::optional<SeedTurn> questionSeed(const QString &input, const QString &length)
{
    const QString question = trimSpacesAndTabs(input);
    if (question.isEmpty())
        return std::nullopt;
    return SeedTurn{question, QStringLiteral("custom"), question, std::nullopt, length};
}

// The message is sent as given, so the caller must already have added any style sentence, as
// CustomTool::prompt() does. The template is "custom", the same as for a typed question, and the
// tool's name is both title and label.
SeedTurn toolSeed(const QString &toolName, const QString &message, const QString &length)
{
    return {message, QStringLiteral("custom"), toolName, toolName, length};
}

// The kind is not checked: the caller passes "summary" or "rewrite" to match the option's table,
// and "summary" with "bullet_points" gives "summary:bullet_points".
QString optionKey(const QString &kind, const HubOption &option)
{
    return kind + QLatin1Char(':') + option.id;
}

QString translateKey(const QString &languageName)
{
    return QStringLiteral("translate:") + languageName;
}

// Built from the id and not the name, so a tool keeps its star when it is renamed, and two tools
// with the same name are starred separately.
QString toolKey(const QUuid &toolID)
{
    return QStringLiteral("custom:") + uuidText(toolID);
}

} // namespace ombrin::HubActions
