/*
 * Reads the answer about the newest version, with the force mark and the package size kept as
 * text.
 */
#include "foundation/models/account/BVVersionInfoModel.h"

#include "sys/JSON.h"

BVVersionInfoModel::BVVersionInfoModel(const sys::JSON& json)
    : enforce(json["enforce"].stringValue()),
      newVersion(json["newversion"].stringValue()),
      downloadURL(json["ios_download_url"].stringValue()),
      packageSize(json["packagesize"].stringValue()),
      upgradeText(json["upgradetext"].stringValue()) {
    // Page ids are stored as text even when sent as numbers: [1, 2] becomes "1" and "2".
    for (const sys::JSON& page : json["show_pageid_arr"].arrayValue()) showPageIdArr << page.stringValue();
}
