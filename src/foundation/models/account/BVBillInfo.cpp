#include "foundation/models/account/BVBillInfo.h"

#include "sys/JSON.h"

BVBillInfo::BVBillInfo(const sys::JSON& json)
    : userId(json["user_id"].stringValue()),
      amount(json["amount"].stringValue()),
      rebates(json["fanyongs"].stringValue()),
      withdrawals(json["tixians"].stringValue()),
      deposits(json["chongzhis"].stringValue()),
      overnightFees(json["geye_amount"].stringValue()),
      recAmount(json["rec_amount"].stringValue()),
      demoOpenPositions(json["moni_chicang"].stringValue()),
      lockAmount(json["lock_amount"].stringValue()),
      mAmount(json["mamount"].stringValue()),
      tradeCharge(json["trade_charge"].stringValue()),
      tradeNums(json["trade_nums"].stringValue()),
      lockRecAmount(json["lock_rec_amount"].stringValue()),
      lockMAmount(json["lock_mamount"].stringValue()),
      netMAmount(json["net_mamount"].stringValue()),
      ykPrice(json["ykprice"].stringValue()),
      netAmount(json["net_amount"].stringValue()),
      openPositions(json["chicang"].stringValue()),
      profitsAndLosses(json["yingkuis"].stringValue()) {}
