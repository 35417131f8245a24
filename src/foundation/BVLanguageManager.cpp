#include "foundation/BVLanguageManager.h"

#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/AppInfo.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMutex>

namespace {

struct LanguageRow {
    const char* flag;
    const char* name;
    const char* code;
};

constexpr LanguageRow kLanguages[] = {
    {"🇬🇧", "English", "en"},
    {"🇧🇷", "Português (Brasil)", "pt-BR"},
    {"🇪🇸", "Español", "es"},
    {"🇲🇾", "Bahasa Melayu", "ms"},
    {"🇮🇩", "Bahasa Indonesia", "id"},
    {"🇰🇷", "한국어", "ko"},
    {"🇹🇭", "ภาษาไทย", "th"},
    {"🇻🇳", "Tiếng Việt", "vi"},
    {"🇩🇪", "Deutsch", "de"},
    {"🇫🇷", "Français", "fr"},
    {"🇮🇳", "हिंदी", "hi"},
    {"🇯🇵", "日語", "ja"},
    {"🇭🇰", "繁體中文", "zh-Hant"},
    {"🇨🇳", "简体中文", "zh-Hans"},
    {"🇵🇱", "Polski", "pl"},
    {"🇹🇷", "Türkçe", "tr"},
    {"🇸🇦", "العربية", "ar"},
};

const QStringList kRightToLeft = {QStringLiteral("ar"), QStringLiteral("he")};

QMutex overrideLock;
std::optional<QStringList> preferredOverride;

QStringList preferredLanguages() {
    {
        QMutexLocker lock(&overrideLock);
        if (preferredOverride) return *preferredOverride;
    }
    return QLocale::system().uiLanguages();
}

} // namespace

BVLanguageManager& BVLanguageManager::shared() {
    static BVLanguageManager instance;
    return instance;
}

BVLanguageManager::BVLanguageManager() {
    for (const auto& row : kLanguages)
        m_data.append({QString::fromUtf8(row.flag), QString::fromUtf8(row.name), QString::fromLatin1(row.code), false});
}

bool BVLanguageManager::isTableCode(const QString& code) const {
    for (const auto& row : kLanguages)
        if (code == QLatin1String(row.code)) return true;
    return false;
}

QString BVLanguageManager::resolveLanguage(const std::optional<QString>& stored, const QStringList& preferred) {
    if (stored) return *stored;
    if (preferred.isEmpty()) return QStringLiteral("en");
    const QString first = preferred.first();
    const BVLanguageManager& table = shared();
    if (table.isTableCode(first)) return first;
    const QLocale locale(first);
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage) {
        const QString part = QLocale::languageToCode(locale.language());
        if (table.isTableCode(part)) return part;
    }
    if (first.startsWith(QLatin1String("zh-Hant"))) return QStringLiteral("zh-Hant");
    if (first.startsWith(QLatin1String("zh-Hans"))) return QStringLiteral("zh-Hans");
    return QStringLiteral("en");
}

QString BVLanguageManager::currentLanguage() const {
    const QVariant stored = sys::UserDefaults::standard().object(BVUserDefaults::rawValue(BVUserDefaultsKey::languageCode));
    // A stored choice stands as it is: the system's languages are asked only without one.
    if (stored.isValid() && stored.typeId() == QMetaType::QString) return stored.toString();
    return resolveLanguage(std::nullopt, preferredLanguages());
}

void BVLanguageManager::setLanguage(const QString& code) {
    sys::UserDefaults::standard().set(QVariantList{code}, QStringLiteral("AppleLanguages"));
    BVUserDefaults::set(code, BVUserDefaultsKey::languageCode);
    sys::Localization::setLanguage(code);
    applyLayoutDirection(code);
}

void BVLanguageManager::applyLayoutDirection(const QString& code) {
    // The application-wide direction reaches every existing widget and window and every one made
    // later, unless a widget set its own.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
}

bool BVLanguageManager::isRightToLeft(const QString& code) { return kRightToLeft.contains(code); }

void BVLanguageManager::setPreferredLanguagesOverride(const std::optional<QStringList>& languages) {
    QMutexLocker lock(&overrideLock);
    preferredOverride = languages;
}

QString appVersionString() {
    const QString version = sys::AppInfo::shortVersion();
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

QString appStoreIdentifier() { return QStringLiteral("6470000000"); }
