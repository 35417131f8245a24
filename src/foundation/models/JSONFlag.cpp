#include "foundation/models/JSONFlag.h"

#include "foundation/formatting/NumberText.h"
#include "sys/JSON.h"

bool jsonFlag(const sys::JSON& json) {
    if (json.isBool() || json.isNumber()) return json.boolValue();
    if (!json.isString()) return false;
    static const QStringList kTrue = {QStringLiteral("true"), QStringLiteral("t"), QStringLiteral("y"),
                                      QStringLiteral("yes"), QStringLiteral("1")};
    return kTrue.contains(json.stringValue().toLower());
}

double jsonReal(const sys::JSON& json) {
    if (json.isNumber()) return json.doubleValue();
    if (json.isBool()) return json.boolValue() ? 1 : 0;
    if (json.isString()) return strictDouble(json.stringValue()).value_or(0);
    return 0;
}
