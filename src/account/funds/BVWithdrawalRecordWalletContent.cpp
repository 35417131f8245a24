#include "account/funds/BVWithdrawalRecordWalletContent.h"

#include "sys/JSON.h"

BVWithdrawalRecordWalletContent::BVWithdrawalRecordWalletContent(const sys::JSON& json)
    : subbranch(json["subbranch"].stringValue()), bank(json["bank"].stringValue()), no(json["no"].stringValue()),
      network(json["network"].stringValue()), address(json["address"].stringValue()) {}
