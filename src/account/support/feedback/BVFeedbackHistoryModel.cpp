#include "account/support/feedback/BVFeedbackHistoryModel.h"

#include "sys/JSON.h"

BVFeedbackHistoryModel::BVFeedbackHistoryModel(const sys::JSON& json)
    : id(json["id"].stringValue()), userid(json["userid"].stringValue()), ip(json["ip"].stringValue()), title(json["title"].stringValue()),
      content(json["content"].stringValue()),
      images(json["images"].stringValue().split(QLatin1Char(','), Qt::SkipEmptyParts)), addtime(json["addtime"].stringValue()),
      isRead(json["is_read"].stringValue()), reply(json["huifu"].stringValue()), replyTime(json["huifutime"].stringValue()),
      replyUsername(json["huifu_username"].stringValue()), replyAdmin(json["huifu_admin"].stringValue()) {}
