/*
 * Builds the three page records from nested objects, each decoded by the same item constructor
 * from its own title and address.
 */
#include "foundation/models/home/BVWebViewUrlConfig.h"

#include "sys/JSON.h"

WebViewUrlItem::WebViewUrlItem(const sys::JSON& json)
    : title(json["title"].stringValue()), url(json["url"].stringValue()) {}

BVWebViewUrlConfig::BVWebViewUrlConfig(const sys::JSON& json)
    : aboutUs(json["about_us"]), aiPattern(json["ai_pattern"]), supportEmail(json["support_email"]) {}
