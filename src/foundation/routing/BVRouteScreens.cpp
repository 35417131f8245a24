#include "foundation/routing/BVRouteScreens.h"

#include <QHash>
#include <QMetaProperty>

#include <limits>
#include <type_traits>

namespace {

struct Registry {
    QHash<QString, BVRouteScreens::Maker> makers;
    BVRouteScreens::Presenter presenter;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

template <typename T>
bool fitsIn(qint64 value) {
    if constexpr (std::is_signed_v<T>)
        return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
    else
        return value >= 0 && static_cast<quint64>(value) <= std::numeric_limits<T>::max();
}

// Whether a route's number can be set on the screen's property as it is. Qt would cut a number too
// wide for an integer property to its low bits (4294967297 into an int is 1), a value the screen's own
// checks would take as valid; such a number is left out, so the screen keeps its default.
bool fitsProperty(const QObject* screen, const char* name, const QVariant& value) {
    if (value.metaType().id() != QMetaType::LongLong) return true;
    const int index = screen->metaObject()->indexOfProperty(name);
    if (index < 0) return true;
    const qint64 number = value.toLongLong();
    switch (screen->metaObject()->property(index).metaType().id()) {
    case QMetaType::Int: return fitsIn<int>(number);
    case QMetaType::UInt: return fitsIn<uint>(number);
    case QMetaType::Short: return fitsIn<short>(number);
    case QMetaType::UShort: return fitsIn<ushort>(number);
    case QMetaType::Long: return fitsIn<long>(number);
    case QMetaType::ULong: return fitsIn<ulong>(number);
    case QMetaType::ULongLong: return fitsIn<qulonglong>(number);
    case QMetaType::Char:
    case QMetaType::SChar: return fitsIn<signed char>(number);
    case QMetaType::UChar: return fitsIn<uchar>(number);
    default: return true;
    }
}

} // namespace

namespace BVRouteScreens {

void add(const QString& className, Maker maker) {
    if (maker) registry().makers.insert(className, std::move(maker));
    else registry().makers.remove(className);
}

bool hasScreen(const QString& className) { return registry().makers.contains(className); }

QStringList registeredNames() {
    QStringList names = registry().makers.keys();
    names.sort();
    return names;
}

QObject* makeScreen(const QString& className) {
    const auto found = registry().makers.constFind(className);
    return found == registry().makers.cend() ? nullptr : (*found)();
}

bool makeAndCall(const QString& className, const char* method) {
    QObject* made = makeScreen(className);
    if (!made) return false;
    const QByteArray signature = QByteArray(method) + "()";
    if (made->metaObject()->indexOfMethod(signature.constData()) >= 0) QMetaObject::invokeMethod(made, method);
    delete made;
    return true;
}

void setPresenter(Presenter presenter) { registry().presenter = std::move(presenter); }

bool show(const QString& className, const QVariantMap& fields, QObject* context, BVRoutePresentation presentation) {
    if (!registry().presenter || !context) return false;
    QObject* screen = makeScreen(className);
    if (!screen) return false;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        if (fitsProperty(screen, name.constData(), it.value())) screen->setProperty(name.constData(), it.value());
    }
    if (registry().presenter(screen, context, presentation)) return true;
    delete screen;
    return false;
}

void reset() { registry() = Registry{}; }

} // namespace BVRouteScreens
