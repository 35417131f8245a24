#include "account/records/BVWithdrawalRecordModel.h"

#include "sys/JSON.h"

BVWithdrawalRecordModel::BVWithdrawalRecordModel(const sys::JSON& json)
    : bankname(json["bankname"].stringValue()),
      lockAdminId(json["lock_admin_id"].stringValue()),
      price(json["price"].stringValue()),
      audittime(json["audittime"].stringValue()),
      createtime(json["createtime"].stringValue()),
      remark(json["remark"].stringValue()),
      agentId(json["agent_id"].stringValue()),
      kind(json["kind"].stringValue()),
      ordersn(json["ordersn"].stringValue()),
      bankno(json["bankno"].stringValue()),
      userid(json["userid"].stringValue()),
      bankid(json["bankid"].stringValue()),
      getprice(json["getprice"].stringValue()),
      auditTime(json["audittime"].stringValue()),
      name(json["name"].stringValue()),
      statusText(json["status_text"].stringValue()),
      status(json["status"].stringValue()),
      rmbprice(json["rmbprice"].stringValue()),
      descrip(json["descrip"].stringValue()),
      oldamount(json["oldamount"].stringValue()),
      mobile(json["mobile"].stringValue()),
      sysuser(json["sysuser"].stringValue()),
      typeId(json["typeid"].stringValue()),
      cashpoint(json["cashpoint"].stringValue()),
      bankzh(json["bankzh"].stringValue()),
      idcard(json["idcard"].stringValue()),
      id(json["id"].stringValue()),
      amount(json["amount"].stringValue()),
      walletTypeFlag(json["wallettype_flag"].stringValue()),
      logoImgText(json["logo_img_text"].stringValue()),
      countRate(json["count_rate"].stringValue()),
      currencySymbol(json["currency_symbol"].stringValue()),
      afterAmount(json["after_amount"].stringValue()),
      precision(json["precision"].stringValue()),
      walletType(json["wallet_type"].stringValue()),
      walletTypeName(json["wallet_type_name"].stringValue()),
      walletContent(json["wallet_content_arr"]) {}

BVWithdrawalRecordSectionModel::BVWithdrawalRecordSectionModel(const sys::JSON& json) : date(json["date"].stringValue()) {
    for (const sys::JSON& element : json["list"].arrayValue()) list.append(BVWithdrawalRecordModel(element));
}
