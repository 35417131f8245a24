// Price alerts, market watches, the alert notification settings and the device's push link.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "stream/StreamServer.h"

#include <QJsonArray>

namespace {

const QString kFutureId = QStringLiteral("future_id");

SimAlertBook::Instrument alertInstrument(const QJsonObject& inst) {
    return {inst.value(QStringLiteral("id")).toString(), inst.value(QStringLiteral("name")).toString(),
            inst.value(QStringLiteral("jingdu")).toInt(2)};
}

// A signed-in route about one instrument of the body: 404 for an id the broker does not list.
SimRoute instrumentAlertRoute(QStringList required, std::function<SimReply(SimCall&, const QJsonObject&)> answer) {
    if (!required.contains(kFutureId)) required.prepend(kFutureId);
    return {"POST", true, required, [answer](SimCall& call) {
                const auto inst = call.state.instrument(call.text(kFutureId));
                if (!inst) return SimReply::fail(404, QStringLiteral("Unknown instrument: %1").arg(call.text(kFutureId)));
                return answer(call, *inst);
            }};
}

// 1 or 2, sent as a number or as its text; 0 otherwise.
int sideOrFrequency(const SimCall& call, const QString& key) {
    const int value = call.number(key, 0);
    return value == 1 || value == 2 ? value : 0;
}

std::optional<std::pair<bool, bool>> tipTypes(const QString& text) {
    bool rapid = false, extremes = false;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString tip = part.trimmed();
        if (tip == QLatin1String("1")) rapid = true;
        else if (tip == QLatin1String("2")) extremes = true;
        else return std::nullopt;
    }
    return std::pair{rapid, extremes};
}

QHash<QString, SimAlertBook::Instrument> instrumentsById(const SimState& state) {
    QHash<QString, SimAlertBook::Instrument> byId;
    for (const QJsonObject& inst : state.instruments()) byId.insert(inst.value(QStringLiteral("id")).toString(), alertInstrument(inst));
    return byId;
}

} // namespace

void addAlertRoutes(SimRouter& router, StreamServer& stream) {
    // Price alerts.
    router.add(QStringLiteral("app.future/price_reminder"),
               instrumentAlertRoute({QStringLiteral("price_type"), QStringLiteral("price"), QStringLiteral("price_direction"),
                                     QStringLiteral("frequency")},
                                    [&stream](SimCall& call, const QJsonObject& inst) {
                                        const int side = sideOrFrequency(call, QStringLiteral("price_type"));
                                        const int frequency = sideOrFrequency(call, QStringLiteral("frequency"));
                                        const QString priceText = call.text(QStringLiteral("price")).trimmed();
                                        bool ok = false;
                                        const double price = priceText.toDouble(&ok);
                                        if (!side) return SimReply::fail(400, QStringLiteral("price_type must be 1 or 2"));
                                        if (!frequency) return SimReply::fail(400, QStringLiteral("frequency must be 1 or 2"));
                                        if (!ok || !(price > 0)) return SimReply::fail(400, QStringLiteral("Please enter a valid price"));
                                        std::optional<double> now;
                                        if (const auto prices = stream.currentPrices(inst.value(QStringLiteral("hq_prono")).toString()))
                                            now = side == 1 ? prices->first : prices->second;
                                        const QString id = call.state.alertBook().addAlert(*call.userId, alertInstrument(inst), side,
                                                                                           priceText, price, frequency, now);
                                        return SimReply::ok(QJsonObject{{QStringLiteral("id"), id}});
                                    }));
    router.add(QStringLiteral("app.future/get_price_reminder"), {"POST", true, {kFutureId}, [](SimCall& call) {
                   const QString futureId = call.text(kFutureId);
                   if (!futureId.isEmpty() && !call.state.hasInstrument(futureId))
                       return SimReply::fail(404, QStringLiteral("Unknown instrument: %1").arg(futureId));
                   const auto byId = instrumentsById(call.state);
                   QJsonArray list;
                   for (const QJsonValue& value : call.state.alertBook().alerts(*call.userId, futureId)) {
                       QJsonObject alert = value.toObject();
                       const SimAlertBook::Instrument inst = byId.value(alert.value(QStringLiteral("futures_id")).toString());
                       alert.insert(QStringLiteral("futures_name"), inst.name);
                       alert.insert(QStringLiteral("jingdu"), QString::number(inst.digits));
                       list.append(alert);
                   }
                   return SimReply::ok(list);
               }});
    router.add(QStringLiteral("app.future/delete_price_reminder"), {"POST", true, {QStringLiteral("id")}, [](SimCall& call) {
                   if (!call.state.alertBook().deleteAlert(*call.userId, call.text(QStringLiteral("id"))))
                       return SimReply::fail(404, QStringLiteral("Unknown alert: %1").arg(call.text(QStringLiteral("id"))));
                   return SimReply::ok(QJsonValue::Null);
               }});

    // Market watches.
    router.add(QStringLiteral("app.future/fixaction_detail"), instrumentAlertRoute({}, [](SimCall& call, const QJsonObject& inst) {
                   const QString id = inst.value(QStringLiteral("id")).toString();
                   SimAlertBook::Watch watch;
                   watch.futureId = id;
                   watch.frequency = QStringLiteral("1");
                   if (const auto stored = call.state.alertBook().watch(*call.userId, id)) watch = *stored;
                   return SimReply::ok(SimAlertBook::watchRecord(watch, inst.value(QStringLiteral("name")).toString()));
               }));
    router.add(QStringLiteral("app.future/fixaction"),
               instrumentAlertRoute({QStringLiteral("price_type"), QStringLiteral("tip_type"), QStringLiteral("frequency")},
                                    [](SimCall& call, const QJsonObject& inst) {
                                        const int side = sideOrFrequency(call, QStringLiteral("price_type"));
                                        const QString frequency = call.text(QStringLiteral("frequency"));
                                        const auto tips = tipTypes(call.text(QStringLiteral("tip_type")));
                                        if (!side) return SimReply::fail(400, QStringLiteral("price_type must be 1 or 2"));
                                        if (frequency != QLatin1String("1") && frequency != QLatin1String("2"))
                                            return SimReply::fail(400, QStringLiteral("frequency must be \"1\" or \"2\""));
                                        if (!tips) return SimReply::fail(400, QStringLiteral("tip_type takes \"1\", \"2\", both or none"));
                                        SimAlertBook::Watch watch;
                                        watch.userId = *call.userId;
                                        watch.futureId = inst.value(QStringLiteral("id")).toString();
                                        watch.priceType = side;
                                        watch.rapid = tips->first;
                                        watch.extremes = tips->second;
                                        watch.frequency = frequency;
                                        call.state.alertBook().setWatch(watch);
                                        return SimReply::ok(QJsonValue::Null);
                                    }));
    router.add(QStringLiteral("app.future/fixaction_product"), {"POST", true, {}, [](SimCall& call) {
                   return SimReply::ok(call.state.alertBook().watches(*call.userId, instrumentsById(call.state)));
               }});
    router.add(QStringLiteral("app.future/fixaction_delete"), instrumentAlertRoute({}, [](SimCall& call, const QJsonObject& inst) {
                   if (!call.state.alertBook().deleteWatch(*call.userId, inst.value(QStringLiteral("id")).toString()))
                       return SimReply::fail(404, QStringLiteral("No market watch on this instrument"));
                   return SimReply::ok(QJsonValue::Null);
               }));

    // Notification settings of the alert groups.
    router.add(QStringLiteral("app.message/notification_setting"), {"POST", true, {QStringLiteral("id")}, [](SimCall& call) {
                   QStringList ids;
                   for (const QString& id : call.text(QStringLiteral("id")).split(QLatin1Char(','), Qt::SkipEmptyParts))
                       ids.append(id.trimmed());
                   return SimReply::ok(call.state.alertBook().notificationGroups(*call.userId, ids, call.language()));
               }});
    router.add(QStringLiteral("app.message/change_notification_setting"),
               {"POST", true, {QStringLiteral("options_id"), QStringLiteral("value")}, [](SimCall& call) {
                    if (!call.state.alertBook().setOption(*call.userId, call.text(QStringLiteral("options_id")), call.text(QStringLiteral("value"))))
                        return SimReply::fail(400, QStringLiteral("Unknown option or value"));
                    return SimReply::ok(QJsonValue::Null);
                }});

    // The device's cloud-messaging token, sent signed in or not (a new token arrives whenever the
    // push service hands one out): a signed-in user's push registration id now reaches that user.
    router.add(QStringLiteral("app.message/add_fcm_token"),
               {"POST", false, {QStringLiteral("fcm_token"), QStringLiteral("jpush_id")}, [](SimCall& call) {
                    const QString registration = call.text(QStringLiteral("jpush_id"));
                    if (call.text(QStringLiteral("fcm_token")).isEmpty() && registration.isEmpty())
                        return SimReply::fail(400, QStringLiteral("No push token given"));
                    if (call.userId) call.state.alertBook().linkRegistration(registration, *call.userId, call.token);
                    return SimReply::ok(QJsonValue::Null);
                }});
}

QSet<QString> alertQuoteCodes(const SimState& state) {
    QSet<QString> codes;
    const QSet<QString> ids = state.alertBook().watchedInstruments();
    if (ids.isEmpty()) return codes;
    for (const QJsonObject& inst : state.instruments())
        if (ids.contains(inst.value(QStringLiteral("id")).toString())) codes.insert(inst.value(QStringLiteral("hq_prono")).toString());
    return codes;
}

void alertPricesMoved(SimState& state, const QString& code, double buy, double sale, qint64 utcSeconds) {
    const QJsonObject* inst = state.instrumentByQuoteCode(code);
    // Most instruments of a large book carry no alert: their ticks make no record for the book.
    if (inst && state.alertBook().watches(inst->value(QStringLiteral("id")).toString()))
        state.alertBook().priceMoved(alertInstrument(*inst), buy, sale, utcSeconds);
}
