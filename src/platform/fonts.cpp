#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>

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
    return loadedCount;
}

QString Fonts::textFamily() { load(); return jakartaFamily; }
QString Fonts::displayFamily() { load(); return frauncesFamily; }

QFont Fonts::jakarta(qreal points, Weight weight) { return make(textFamily(), points, weight); }
QFont Fonts::fraunces(qreal points, Weight weight) { return make(displayFamily(), points, weight); }

} // namespace ombrin
