/*
 * Copies the identity-check case key by key, with every value kept as text. Nothing is checked or
 * converted on the way: the birthday, the validity time and the review state arrive as sent, so
 * code that branches on the status has to expect a text outside the known codes.
 */
#include "foundation/models/account/BVRealStatusModel.h"

#include "sys/JSON.h"

BVRealStatusModel::BVRealStatusModel(const sys::JSON& json)
    : country(json["country"].stringValue()),
      countryCode(json["country_code"].stringValue()),
      currentAddress(json["current_address"].stringValue()),
      currentAddressCode(json["current_address_code"].stringValue()),
      birthday(json["birthday"].stringValue()),
      cardType(json["card_type"].stringValue()),
      realname(json["realname"].stringValue()),
      familyName(json["family_name"].stringValue()),
      idcard(json["idcard"].stringValue()),
      validTime(json["valid_time"].stringValue()),
      gender(json["gender"].stringValue()),
      status(json["status"].stringValue()),
      statusText(json["status_text"].stringValue()),
      statusMemo(json["status_memo"].stringValue()) {}
