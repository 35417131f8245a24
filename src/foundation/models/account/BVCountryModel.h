#pragma once

#include <QString>

namespace sys { class JSON; }

// A country or area with its international dialling code; `countryCode` also names the flag image.
struct BVCountryModel {
    QString countryCode;
    QString countryName;
    QString dialingCode;

    BVCountryModel() = default;
    explicit BVCountryModel(const sys::JSON& json);

    friend bool operator==(const BVCountryModel&, const BVCountryModel&) = default;
};
