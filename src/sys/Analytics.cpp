#include "sys/Analytics.h"

#include "sys/Recording.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sys {
namespace {

// Never destroyed: a recording may be asked for while statics are torn down.
Recording<Analytics::Event>& eventLog() {
    static auto* r = new Recording<Analytics::Event>;
    return *r;
}

} // namespace

void Analytics::logEvent(const QString& name, const QVariantMap& params) {
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
    qInfo("analytics: %s %s", qPrintable(name), json.constData());
    eventLog().append({name, params});
}

QList<Analytics::Event> Analytics::recorded() { return eventLog().items(); }

void Analytics::clear() { eventLog().clear(); }

} // namespace sys
