#pragma once

#include <QList>
#include <QString>

#include "foundation/models/account/BVTermsPreviewModel.h"

namespace sys {
class JSON;
}

// The invite page's records. Numbers and amounts stay the text the server sent; screens parse them
// where they compare or format them. Missing keys give empty texts and empty lists.

// One inviter: a row of the invite ranking and of the code view's ticker of recent earners.
struct BVInviteRewardsUser {
    explicit BVInviteRewardsUser(const sys::JSON& json);
    QString nickname;
    QString childNums;    // people this inviter invited
    QString rankNo;       // place in the ranking, "1" first
    QString rewardMoney;  // rebate earned
};

// The invite page ("app.user/recom_index").
struct BVInviteRewardsModel {
    explicit BVInviteRewardsModel(const sys::JSON& json);
    QString recom;        // the user's invite code
    QString recomUrl;     // the user's invite link
    QString recomMoney;   // commission that can move to the trading account
    QString childNums;    // members the user invited
    QString rewardMoney;  // rebate earned in all
    QList<BVInviteRewardsUser> rankUser;  // in the server's order
    QList<BVInviteRewardsUser> user;      // the ticker's rows
};

// An invited member.
struct BVMembersListModel {
    explicit BVMembersListModel(const sys::JSON& json);
    QString id;
    QString nickname;  // an e-mail address or a phone number, shown masked
    QString url;
    // The name as shown: an e-mail (with "@") or a phone number, masked.
    QString maskedName() const;
};

// The answer of a commission transfer ("app.user/rec_amount_transfer").
struct BVInviteWithdrawalModel {
    explicit BVInviteWithdrawalModel(const sys::JSON& json);
    QString recomMoney;  // the balance left, "" when the answer left it out
    QString logId;       // the transfer record, "" when the answer left it out
};
