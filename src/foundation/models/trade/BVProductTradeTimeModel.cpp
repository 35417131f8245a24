/*
 * Decodes an instrument's trading hours from two separate arrays, one of display texts grouped by
 * day and one of numeric periods. Neither is checked against the other.
 */
#include "foundation/models/trade/BVProductTradeTimeModel.h"

#include "foundation/formatting/NumberText.h"
#include "sys/JSON.h"

// A start or end that is not a number reads 0.
BVTimeIntervalModel::BVTimeIntervalModel(const sys::JSON& json)
    : startTime(strictDouble(json["starttime"].stringValue()).value_or(0)),
      endTime(strictDouble(json["endtime"].stringValue()).value_or(0)) {}

BVProductTradeTimeModel::BVProductTradeTimeModel(const sys::JSON& json) {
    for (const sys::JSON& day : json["time_text"].arrayValue()) {
        QStringList ranges;
        for (const sys::JSON& range : day.arrayValue()) ranges.append(range.stringValue());
        // A day without periods is still appended as an empty list, so positions in timeText keep
        // matching the days sent.
        timeText.append(ranges);
    }
    for (const sys::JSON& item : json["time_list"].arrayValue()) timeList.append(BVTimeIntervalModel(item));
}
