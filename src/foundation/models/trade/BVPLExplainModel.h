#pragma once

#include <QString>

// One labelled value of an explanation sheet that lays out a calculation as items (a value over its
// caption; operators have an empty caption). Its width on screen is `explainItemWidth`
// (base/text/BVPLExplainItemWidth.h).
struct BVPLExplainModel {
    QString value;
    QString title;
};
