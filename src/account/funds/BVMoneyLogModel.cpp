/*
 * Decodes the fields common to money-log rows, as the base step of the fuller row models.
 */
#include "account/funds/BVMoneyLogModel.h"

#include "sys/JSON.h"

// Member names mostly follow their keys, but positionStatus reads "chicang_type" and is separate
// from status. Amounts and times stay texts, so code that calculates with them must parse them
// first.
BVMoneyLogModel::BVMoneyLogModel(const sys::JSON& json)
    : id(json["id"].stringValue()),
      userid(json["userid"].stringValue()),
      ordersn(json["ordersn"].stringValue()),
      amount(json["amount"].stringValue()),
      description(json["description"].stringValue()),
      paytype(json["paytype"].stringValue()),
      typeId(json["typeid"].stringValue()),
      beforeAmount(json["before_amount"].stringValue()),
      afterAmount(json["after_amount"].stringValue()),
      status(json["status"].stringValue()),
      adminid(json["adminid"].stringValue()),
      updatetime(json["updatetime"].stringValue()),
      createtime(json["createtime"].stringValue()),
      logtype(json["logtype"].stringValue()),
      typeName(json["type_name"].stringValue()),
      positionStatus(json["chicang_type"].stringValue()) {}
