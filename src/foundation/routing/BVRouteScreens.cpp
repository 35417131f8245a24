#include "foundation/routing/BVRouteScreens.h"

#include <QHash>

namespace {

struct Registry {
    QHash<QString, BVRouteScreens::Maker> makers;
    BVRouteScreens::Presenter presenter;
};

Registry& registry() {
    static Registry instance;
    return instance;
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
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) screen->setProperty(it.key().toUtf8().constData(), it.value());
    if (registry().presenter(screen, context, presentation)) return true;
    delete screen;
    return false;
}

void reset() { registry() = Registry{}; }

} // namespace BVRouteScreens
