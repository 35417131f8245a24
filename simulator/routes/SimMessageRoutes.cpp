// The message centre, the announcements and their details.
#include "simulator/books/SimMessageBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QRegularExpression>

namespace {

// A page number: a whole number from 1, sent as a number or as its text.
std::optional<int> messagePageNumber(const SimCall& call) {
    const QJsonValue value = call.body.value(QStringLiteral("page"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QString text = value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
    if ((value.isDouble() && value.toDouble() != double(qint64(value.toDouble()))) || !digits.match(text).hasMatch()) return std::nullopt;
    const int page = text.toInt();
    return page >= 1 ? std::optional<int>(page) : std::nullopt;
}

} // namespace

void addMessageRoutes(SimRouter& router, SimMessageBook& book) {
    router.add(QStringLiteral("app.message/getlist"), {"POST", true, {QStringLiteral("type"), QStringLiteral("page")}, [&book](SimCall& call) {
                   const auto page = messagePageNumber(call);
                   if (!page) return SimReply::fail(400, QStringLiteral("page must be a whole number from 1"));
                   if (call.text(QStringLiteral("type")) != QLatin1String("user")) return SimReply::fail(400, QStringLiteral("Unknown type"));
                   return SimReply::ok(book.page(*call.userId, *page, 15, call.state.httpOrigin()));
               }});
    router.add(QStringLiteral("app.message/getUnreadCount"), {"POST", true, {}, [&book](SimCall& call) {
                   return SimReply::ok(QJsonObject{{QStringLiteral("nums"), QString::number(book.unread(*call.userId))}});
               }});
    router.add(QStringLiteral("app.message/set_read_all"), {"POST", true, {}, [&book](SimCall& call) {
                   book.readAll(*call.userId);
                   return SimReply::ok(QJsonValue::Null);
               }});
    router.add(QStringLiteral("app.message/deletedMessage"), {"POST", true, {QStringLiteral("rec_id")}, [&book](SimCall& call) {
                   if (!book.remove(*call.userId, call.text(QStringLiteral("rec_id"))))
                       return SimReply::fail(404, QStringLiteral("Unknown message: %1").arg(call.text(QStringLiteral("rec_id"))));
                   return SimReply::ok(QJsonValue::Null);
               }});
    router.add(QStringLiteral("app.message/getMessageDetails"), {"POST", true, {QStringLiteral("rec_id")}, [&book](SimCall& call) {
                   const auto message = book.detail(*call.userId, call.text(QStringLiteral("rec_id")), call.state.httpOrigin());
                   if (!message) return SimReply::fail(404, QStringLiteral("Unknown message: %1").arg(call.text(QStringLiteral("rec_id"))));
                   return SimReply::ok(*message);
               }});

    // Announcements are the broker's, read per device.
    router.add(QStringLiteral("app.index/content_list"),
               {"POST", false, {QStringLiteral("uuid"), QStringLiteral("page")}, [&book](SimCall& call) {
                    const auto page = messagePageNumber(call);
                    if (!page || call.text(QStringLiteral("uuid")).isEmpty()) return SimReply::fail(400, QStringLiteral("uuid and page are required"));
                    const QJsonArray all = book.announcements(call.text(QStringLiteral("uuid")), call.language());
                    // The broker answers every announcement on its first page, whatever "nums" asks.
                    const QJsonArray data = *page == 1 ? all : QJsonArray();
                    return SimReply::ok(QJsonObject{{QStringLiteral("total"), QString::number(all.size())},
                                                    {QStringLiteral("current_page"), QString::number(*page)},
                                                    {QStringLiteral("data"), data}});
                }});
    router.add(QStringLiteral("app.index/set_annou_read"),
               {"POST", false, {QStringLiteral("uuid"), QStringLiteral("message_ids")}, [&book](SimCall& call) {
                    if (call.text(QStringLiteral("uuid")).isEmpty()) return SimReply::fail(400, QStringLiteral("uuid is required"));
                    if (!book.readAnnouncements(call.text(QStringLiteral("uuid")), call.text(QStringLiteral("message_ids"))))
                        return SimReply::fail(404, QStringLiteral("Unknown announcement"));
                    return SimReply::ok(QJsonValue::Null);
                }});
    // The home page's strip: the latest announcements, as many as asked for ("nums", 3 by default).
    router.add(QStringLiteral("app.index/gonggao_list"), {"POST", false, {}, [&book](SimCall& call) {
                   bool ok = false;
                   const int wanted = call.text(QStringLiteral("nums")).toInt(&ok);
                   return SimReply::ok(book.latestAnnouncements(ok && wanted >= 0 ? wanted : 3, call.language()));
               }});
    router.add(QStringLiteral("app.cms_archives/details"), {"POST", false, {QStringLiteral("id")}, [&book](SimCall& call) {
                   const auto announcement = book.announcement(call.text(QStringLiteral("id")), call.language());
                   if (!announcement) return SimReply::fail(404, QStringLiteral("Unknown article: %1").arg(call.text(QStringLiteral("id"))));
                   return SimReply::ok(*announcement);
               }});
}
