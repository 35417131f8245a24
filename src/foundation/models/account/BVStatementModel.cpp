/*
 * Decodes the legal documents and the announcement of changed ones, and answers lookups over them.
 * One table ties each enum kind to its wire text, and both directions of the conversion scan it.
 * Documents keep their kind as text, so item() first turns the enum into text, while
 * changedItems() compares text with text and needs no enum.
 */
#include "foundation/models/account/BVStatementModel.h"

#include "foundation/models/BVJSONText.h"

namespace {

// A new kind needs a row here. Without one, rawValue() gives an empty text for it and
// statementType() can't return it.
const std::pair<BVStatementType, const char*> kRawValues[] = {
    {BVStatementType::customerAgreement, "CUSTOMER_AGREEMENT"},
    {BVStatementType::privacyPolicy, "PRIVACY_POLICY"},
    {BVStatementType::productStatement, "PRODUCT_STATEMENT"},
    {BVStatementType::riskStatement, "RISK_STATEMENT"},
};

} // namespace

QString rawValue(BVStatementType type) {
    for (const auto& [kind, raw] : kRawValues)
        if (kind == type) return QLatin1String(raw);
    return {};
}

std::optional<BVStatementType> statementType(const QString& raw) {
    for (const auto& [kind, text] : kRawValues)
        if (raw == QLatin1String(text)) return kind;
    return std::nullopt;
}

BVStatementItemModel::BVStatementItemModel(const sys::JSON& json)
    : type(json["type"].stringValue()), name(json["name"].stringValue()), url(json["url"].stringValue()) {}

BVStatementAnnouncementModel::BVStatementAnnouncementModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      title(json["title"].stringValue()),
      content(json["content"].stringValue()),
      changedTypes(BVJSONText::stringList(json["changedTypes"])) {}

BVStatementModel::BVStatementModel(const sys::JSON& json)
    : hasUpdate(json["hasUpdate"].boolValue()), announcement(json["announcement"]) {
    for (const sys::JSON& element : json["statements"].arrayValue()) statements.append(BVStatementItemModel(element));
}

std::optional<BVStatementItemModel> BVStatementModel::item(BVStatementType type) const {
    const QString raw = rawValue(type);
    for (const BVStatementItemModel& statement : statements)
        if (statement.type == raw) return statement;
    return std::nullopt;
}

QList<BVStatementItemModel> BVStatementModel::changedItems() const {
    QList<BVStatementItemModel> out;
    // Walking the documents, not the changed kinds, gives the result its order and keeps kinds the
    // enum lacks. With changed kinds "RISK_STATEMENT" and "X" and documents of kinds
    // "PRIVACY_POLICY", "X" and "RISK_STATEMENT", the result is the second and third documents. A
    // changed kind without a document adds nothing.
    for (const BVStatementItemModel& statement : statements)
        if (announcement.changedTypes.contains(statement.type)) out.append(statement);
    return out;
}
