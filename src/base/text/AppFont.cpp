#include "base/text/AppFont.h"

#include "base/display/ScreenMetrics.h"

#include <QDebug>
#include <QSet>
#include <array>
#include <mutex>
#include <optional>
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

// The named faces are not shipped with this build; the same faces of the family that
// scripts/setup installs (fonts-noto-core) stand in for them.
const char* const standInFamily = "Noto Sans";

// Whether a family is installed is asked of the font database once per name.
bool familyExists(const QString& family) {
    static std::mutex lock;
    static QHash<QString, bool> known;
    std::lock_guard guard(lock);
    auto it = known.find(family);
    if (it == known.end()) it = known.insert(family, kit::fontFamilyExists(family));
    return *it;
}

// The face `name` when it is installed, else its stand-in; none when neither is (reported once).
std::optional<QFont> installedFace(const QString& name, double size, AppFontWeight weight) {
    if (familyExists(name)) return kit::namedFont(name, size, weight.weight);
    const QString standIn = QString::fromLatin1(standInFamily);
    if (familyExists(standIn)) {
        QFont font = kit::namedFont(standIn, size, weight.weight);
        font.setItalic(weight.italic);
        return font;
    }
    static std::mutex lock;
    static QSet<QString> reported;
    std::lock_guard guard(lock);
    if (!reported.contains(name)) {
        reported.insert(name);
        qDebug().noquote() << QStringLiteral("Error: Font %1 not found!").arg(name);
    }
    return std::nullopt;
}

} // namespace

QString appFontName(AppFontWeight weight) {
    for (const auto& [w, name] : faceNames)
        if (w == weight) return QString::fromLatin1(name);
    return QStringLiteral("SFUIText-Regular");
}

QFont appFont(double size, AppFontWeight weight) {
    if (auto face = installedFace(appFontName(weight), size, weight)) return *face;
    return kit::systemFont(size, weight.weight);
}

QFont scaledRegularFont(double size) { return appFont(scaledToWidth(size), kit::FontWeight::Regular); }

QFont cardDisplayFont(double size, kit::FontWeight weight) {
    const QString family = QStringLiteral("Noto Sans Display");
    return familyExists(family) ? kit::namedFont(family, size, weight) : appFont(size, weight);
}

QFont numericDisplayFont(double size, kit::FontWeight weight) {
    const QString family = QStringLiteral("DejaVu Sans");
    if (!familyExists(family)) return appFont(size, weight);
    QFont font = kit::namedFont(family, size, weight);
    font.setStretch(QFont::Condensed);
    return font;
}
