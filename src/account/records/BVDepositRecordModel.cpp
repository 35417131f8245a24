#include "account/records/BVDepositRecordModel.h"

#include "sys/JSON.h"

BVDepositRecordModel::BVDepositRecordModel(const sys::JSON& json)
    : payprice(json["payprice"].stringValue()),
      bankno(json["bankno"].stringValue()),
      mobile(json["mobile"].stringValue()),
      receAmount(json["rece_amount"].stringValue()),
      payno(json["payno"].stringValue()),
      paytypeText(json["paytype_text"].stringValue()),
      price(json["price"].stringValue()),
      bankname(json["bankname"].stringValue()),
      currencySymbol(json["currency_symbol"].stringValue()),
      currencyName(json["currency_name"].stringValue()),
      discount(json["discount"].stringValue()),
      couponId(json["coupon_id"].stringValue()),
      couponName(json["coupon_name"].stringValue()),
      description(json["description"].stringValue()),
      validtime(json["validtime"].stringValue()),
      amount(json["amount"].stringValue()),
      paytime(json["paytime"].stringValue()),
      oldamount(json["oldamount"].stringValue()),
      sysuser(json["sysuser"].stringValue()),
      idcard(json["idcard"].stringValue()),
      bankid(json["bankid"].stringValue()),
      bankcode(json["bankcode"].stringValue()),
      issys(json["issys"].stringValue()),
      remark(json["remark"].stringValue()),
      name(json["name"].stringValue()),
      userid(json["userid"].stringValue()),
      paytype(json["paytype"].stringValue()),
      agentId(json["agent_id"].stringValue()),
      ordersn(json["ordersn"].stringValue()),
      audittime(json["audittime"].stringValue()),
      id(json["id"].stringValue()),
      status(json["status"].stringValue()),
      statusText(json["status_text"].stringValue()),
      descrip(json["descrip"].stringValue()),
      createtime(json["createtime"].stringValue()),
      orderImg(json["cert_img"].stringValue()),
      network(json["network"].stringValue()),
      logoImgText(json["logo_img_text"].stringValue()),
      precision(json["precision"].stringValue()),
      countRate(json["count_rate"].stringValue()),
      tag(json["tag"].stringValue()),
      beforeAmount(json["before_amount"].stringValue()),
      afterAmount(json["after_amount"].stringValue()) {}

BVDepositRecordSectionModel::BVDepositRecordSectionModel(const sys::JSON& json) : date(json["date"].stringValue()) {
    for (const sys::JSON& element : json["list"].arrayValue()) list.append(BVDepositRecordModel(element));
}
