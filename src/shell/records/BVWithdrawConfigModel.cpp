#include "shell/records/BVWithdrawConfigModel.h"

#include "sys/JSON.h"

BVWithdrawConfigModel::BVWithdrawConfigModel(const sys::JSON& json)
    : systemOpenWithdraw(json["system_open_withdraw"].stringValue()),
      systemOpenDeposit(json["system_open_deposit"].stringValue()) {}
