#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sys { class JSON; }

// The kinds of legal document, by their raw values on the wire.
enum class BVStatementType { customerAgreement, privacyPolicy, productStatement, riskStatement };

QString rawValue(BVStatementType type);
// The kind whose raw value is exactly `raw` (case-sensitive); none for any other text.
std::optional<BVStatementType> statementType(const QString& raw);

// One legal document. `type` stays text so that a kind this app does not know survives.
struct BVStatementItemModel {
    QString type;
    QString name;
    QString url;

    BVStatementItemModel() = default;
    explicit BVStatementItemModel(const sys::JSON& json);
    friend bool operator==(const BVStatementItemModel&, const BVStatementItemModel&) = default;
};

// The announcement of changed documents; the user accepts it by its `id`.
struct BVStatementAnnouncementModel {
    QString id;
    QString title;
    QString content;
    QStringList changedTypes;

    BVStatementAnnouncementModel() = default;
    explicit BVStatementAnnouncementModel(const sys::JSON& json);
    friend bool operator==(const BVStatementAnnouncementModel&, const BVStatementAnnouncementModel&) = default;
};

// The legal documents the app links to and whether a change must be accepted.
struct BVStatementModel {
    bool hasUpdate = false;
    BVStatementAnnouncementModel announcement;
    QList<BVStatementItemModel> statements;

    BVStatementModel() = default;
    explicit BVStatementModel(const sys::JSON& json);

    // The first document of the kind; none when there is no such document.
    std::optional<BVStatementItemModel> item(BVStatementType type) const;
    // The documents named by the announcement's changed kinds, in the order of `statements`.
    QList<BVStatementItemModel> changedItems() const;

    friend bool operator==(const BVStatementModel&, const BVStatementModel&) = default;
};
