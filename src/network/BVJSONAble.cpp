#include "network/BVJSONAble.h"

#include "sys/JSON.h"

qsizetype BVJSONElements::count(const QList<sys::JSON>& elements) { return elements.size(); }

const sys::JSON& BVJSONElements::at(const QList<sys::JSON>& elements, qsizetype index) { return elements.at(index); }
