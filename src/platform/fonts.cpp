#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <cstdio>
#include <utility>

namespace ombrin {

namespace {

QString jakartaFamily = QStringLiteral("Plus Jakarta Sans");
QString frauncesFamily = QStringLiteral("Fraunces");
int loadedCount = -1;

QFont::Weight qtWeight(Fonts::Weight weight)
{
    switch (weight) {
    case Fonts::Weight::Regular: return QFont::Normal;
    case Fonts::Weight::Medium: return QFont::Medium;
    case Fonts::Weight::SemiBold: return QFont::DemiBold;
    case Fonts::Weight::Bold: return QFont::Bold;
    }
    return QFont::Normal;
}

QFont make(const QString &family, qreal points, Fonts::Weight weight)
{
    Fonts::load();
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(points)));
    font.setWeight(qtWeight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The scripts Qt shapes only with a face's OpenType tables, with the writing system a face that has them reports.
struct ComplexScript
{
    QChar::Script script;
    QFontDatabase::WritingSystem writingSystem;
};
constexpr std::array complexScripts = {
    ComplexScript{QChar::Script_Devanagari, QFontDatabase::Devanagari},
    ComplexScript{QChar::Script_Bengali, QFontDatabase::Bengali},
    ComplexScript{QChar::Script_Gurmukhi, QFontDatabase::Gurmukhi},
    ComplexScript{QChar::Script_Gujarati, QFontDatabase::Gujarati},
    ComplexScript{QChar::Script_Oriya, QFontDatabase::Oriya},
    ComplexScript{QChar::Script_Tamil, QFontDatabase::Tamil},
    ComplexScript{QChar::Script_Telugu, QFontDatabase::Telugu},
    ComplexScript{QChar::Script_Kannada, QFontDatabase::Kannada},
    ComplexScript{QChar::Script_Malayalam, QFontDatabase::Malayalam},
    ComplexScript{QChar::Script_Sinhala, QFontDatabase::Sinhala},
    ComplexScript{QChar::Script_Tibetan, QFontDatabase::Tibetan},
    ComplexScript{QChar::Script_Myanmar, QFontDatabase::Myanmar},
    ComplexScript{QChar::Script_Khmer, QFontDatabase::Khmer},
    ComplexScript{QChar::Script_Arabic, QFontDatabase::Arabic},
    ComplexScript{QChar::Script_Syriac, QFontDatabase::Syriac},
    ComplexScript{QChar::Script_Thaana, QFontDatabase::Thaana},
    ComplexScript{QChar::Script_Nko, QFontDatabase::Nko},
};

// Written before the handler is installed, read by it on whichever thread lays out text.
std::array<std::atomic<bool>, QChar::ScriptCount> coveredScripts{};
std::atomic<QtMessageHandler> handlerBefore = nullptr;

bool isCoveredProbe(const QString &message)
{
    // Never destroyed: the program's last lines (the exit's wait for the disk, logged from an atexit
    // hook) pass through here after the statics made since are gone.
    static const QRegularExpression *const probe =
        new QRegularExpression(QStringLiteral("OpenType support missing for \"(.*)\", script (\\d+)$"));
    const QRegularExpressionMatch match = probe->match(message);
    if (!match.hasMatch())
        return false;
    const int script = match.captured(2).toInt();
    return script >= 0 && script < int(coveredScripts.size()) && coveredScripts[size_t(script)];
}

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isCoveredProbe(message))
        return;
    if (const QtMessageHandler before = handlerBefore.load())
        before(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int Fonts::load()
{
    if (loadedCount >= 0)
        return loadedCount;
    loadedCount = 0;
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
        if (id < 0) {
            qWarning("Fonts: could not load %s", qPrintable(file));
            continue;
        }
        ++loadedCount;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            continue;
        if (file.startsWith(QLatin1String("PlusJakartaSans")))
            jakartaFamily = families.first();
        else if (file.startsWith(QLatin1String("Fraunces")))
            frauncesFamily = families.first();
    }
    if (loadedCount == 0)
        qWarning("Fonts: no compiled-in fonts; run ./dev setup");
    // Every program that draws with these faces, from its first text on.
    quietCoveredScriptProbes();
    return loadedCount;
}

QString Fonts::textFamily() { load(); return jakartaFamily; }
QString Fonts::displayFamily() { load(); return frauncesFamily; }

void Fonts::quietCoveredScriptProbes()
{
    load();
    for (const ComplexScript &complex : complexScripts)
        coveredScripts[size_t(complex.script)] = !QFontDatabase::families(complex.writingSystem).isEmpty();
    // Installed once, over whatever handled messages then: a handler installed later passes the
    // lines on to this one, and one taken away again gives the messages back to it. Installed a
    // second time over such a handler, it would pass every message on to that one for good.
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    handlerBefore = qInstallMessageHandler(quietHandler);
}

QFont Fonts::jakarta(qreal points, Weight weight) { return make(textFamily(), points, weight); }
QFont Fonts::fraunces(qreal points, Weight weight) { return make(displayFamily(), points, weight); }

} // namespace ombrin
