#include "base/AppFont.h"

#include "base/ScreenMetrics.h"
#include "kit/Color.h"

#include <QDebug>
#include <QSet>
#include <array>
#include <mutex>
#include <utility>

namespace {

using kit::FontWeight;

const std::array<std::pair<AppFontWeight, const char*>, 7> faceNames{{
    {FontWeight::Light, "SFUIText-Light"},
    {FontWeight::Regular, "SFUIText-Regular"},
    {FontWeight::Medium, "SFUIText-Medium"},
    {FontWeight::Semibold, "SFUIText-SemiBold"},
    {FontWeight::Bold, "SFUIText-Bold"},
    {italic, "SFProDisplay-Italic"},
    {semiboldItalic, "SFProDisplay-SemiboldItalic"},
}};

// Whether a face exists is asked of the font database once per name; the missing ones are
// reported once.
bool faceExists(const QString& name) {
    static std::mutex lock;
    static QHash<QString, bool> known;
    std::lock_guard guard(lock);
    auto it = known.find(name);
    if (it != known.end()) return *it;
    const bool exists = kit::fontFamilyExists(name);
    if (!exists) qDebug().noquote() << QStringLiteral("Error: Font %1 not found!").arg(name);
    known.insert(name, exists);
    return exists;
}

} // namespace

QString appFontName(AppFontWeight weight) {
    for (const auto& [w, name] : faceNames)
        if (w == weight) return QString::fromLatin1(name);
    return QStringLiteral("SFUIText-Regular");
}

QFont appFont(double size, AppFontWeight weight) {
    const QString name = appFontName(weight);
    if (faceExists(name)) return kit::namedFont(name, size, weight.weight);
    return kit::systemFont(size, weight.weight);
}

QFont scaledRegularFont(double size) { return appFont(scaledToWidth(size), kit::FontWeight::Regular); }

QColor rgbColor(double r, double g, double b) { return kit::rgb(r, g, b); }
QColor rgbaColor(double r, double g, double b, double alpha) { return kit::rgba(r, g, b, alpha); }
