/*
 * Copies the invite page's JSON answers into plain records field by field, keeping numbers as text
 * and turning the two user arrays into lists through one shared helper.
 */
#include "account/invite/BVInviteRewardsModel.h"

#include "sys/JSON.h"

namespace {
// Anything but an array, a missing key included, gives an empty list, so callers need no check of
// their own. Rows keep the array's order, and none is dropped, not even a duplicate or one with
// empty fields.
QList<BVInviteRewardsUser> inviteUsers(const sys::JSON& json) {
    QList<BVInviteRewardsUser> users;
    if (!json.isArray()) return users;
    for (const sys::JSON& row : json.arrayValue()) users.append(BVInviteRewardsUser(row));
    return users;
}
} // namespace

BVInviteRewardsUser::BVInviteRewardsUser(const sys::JSON& json)
    : nickname(json["nickname"].stringValue()), childNums(json["child_nums"].stringValue()), rankNo(json["rank_no"].stringValue()),
      rewardMoney(json["reward_money"].stringValue()) {}

BVInviteRewardsModel::BVInviteRewardsModel(const sys::JSON& json)
    : recom(json["recom"].stringValue()), recomUrl(json["recom_url"].stringValue()), recomMoney(json["recom_money"].stringValue()),
      childNums(json["child_nums"].stringValue()), rewardMoney(json["reward_money"].stringValue()), rankUser(inviteUsers(json["rank_user"])),
      user(inviteUsers(json["user"])) {}

BVMembersListModel::BVMembersListModel(const sys::JSON& json)
    : id(json["id"].stringValue()), nickname(json["nickname"].stringValue()), url(json["url"].stringValue()) {}

BVInviteWithdrawalModel::BVInviteWithdrawalModel(const sys::JSON& json)
    : recomMoney(json["recom_money"].stringValue()), logId(json["log_id"].stringValue()) {}
