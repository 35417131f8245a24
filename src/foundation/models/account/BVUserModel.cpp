/*
 * Decodes the user record, nearly all of it as text, and keeps the money summary behind a shared
 * pointer to a const object. Copying a user copies that pointer and not the summary. The full
 * definition of the summary is needed here because the header only declares its name.
 */
#include "foundation/models/account/BVUserModel.h"

#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/JSONFlag.h"
#include "sys/JSON.h"

// The voucher fields and the picked avatar are not read from the JSON: coupons and hasLatest keep
// their default "0" and avatarImage stays unset until other code fills them. A decoded record that
// replaces an older one therefore drops those values unless they are carried over.
BVUserModel::BVUserModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      userId(json["user_id"].stringValue()),
      groupId(json["group_id"].stringValue()),
      groupName(json["group_name"].stringValue()),
      isRealName(json["isrealname"].stringValue()),
      familyName(json["family_name"].stringValue()),
      lastName(json["last_name"].stringValue()),
      avatar(json["avatar"].stringValue()),
      nickname(json["nickname"].stringValue()),
      token(json["token"].stringValue()),
      username(json["username"].stringValue()),
      email(json["email"].stringValue()),
      mobile(json["mobile"].stringValue()),
      recom(json["recom"].stringValue()),
      recomUrl(json["recom_url"].stringValue()),
      gender(json["gender"].stringValue()),
      idType(json["id_type"].stringValue()),
      country(json["country"].stringValue()),
      currentAddress(json["current_address"].stringValue()),
      currency(json["currency"].stringValue()),
      expireTime(json["expiretime"].stringValue()),
      msgNums(json["msg_nums"].stringValue()),
      score(json["score"].stringValue()),
      createTime(json["createtime"].stringValue()),
      expiresIn(json["expires_in"].stringValue()),
      demoMode(json["moni"].stringValue()),
      authSee(json["auth_see"].stringValue()),
      twoStepVerify(json["two_step_verify"].stringValue()),
      status(json["status"].stringValue()),
      emptyPassword(json["empty_password"].stringValue()),
      passwordUpdatetime(json["password_updatetime"].stringValue()),
      defaultWalletId(json["default_wallet2_id"].stringValue()),
      demoOpen(jsonFlag(json["open_moni"])),
      demoExpireTime(json["moni_expiretime"].stringValue()),
      m_billInfo(std::make_shared<const BVBillInfo>(json["billInfo"])) {}

const BVBillInfo& BVUserModel::billInfo() const {
    // A default-constructed user holds no summary. This one empty object, created on first use and
    // kept until the program ends, lets the method return a reference in that case too.
    static const BVBillInfo none;
    // The reference points into the shared object, so it holds only while some copy of this record
    // still owns that summary.
    return m_billInfo ? *m_billInfo : none;
}
