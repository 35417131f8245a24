#include "socket/BVMarketSocketStateModel.h"

#include "socket/StreamValueReader.h"

std::expected<BVMarketSocketStateModel, SocketDecodeError> BVMarketSocketStateModel::decode(const QJsonObject& data) {
    using namespace StreamValueReader;
    static const QString expected = QStringLiteral("Expect String/Number");
    auto prono = requireString(data, QStringLiteral("prono"), expected);
    if (!prono) return std::unexpected(prono.error());
    auto state = requireString(data, QStringLiteral("status"), expected);
    if (!state) return std::unexpected(state.error());
    return BVMarketSocketStateModel{*prono, *state,
                                    flexibleString(data.value(QStringLiteral("trade_status"))).value_or(QString())};
}

QJsonObject BVMarketSocketStateModel::toJson() const {
    return QJsonObject{{QStringLiteral("prono"), prono},
                       {QStringLiteral("status"), state},
                       {QStringLiteral("trade_status"), tradeStatus}};
}
