/*
 * Defines a plain record for each indicator, with a table that ties stored names to member
 * pointers. The tables are made of IndicatorRecordCodec's Field type, and the settings store
 * passes the records through that codec in both directions. The single-line indicators share one
 * template whose tag serves only to make distinct types, so an MA line cannot be passed where an
 * EMA line is expected. Numbers stay text and are neither parsed nor checked here. Defaults are
 * built by position, so a change in the order of members has to be repeated there.
 */
#pragma once

#include "chart/settings/IndicatorRecordCodec.h"

#include <QString>
#include <array>

// The parameters of the chart indicators as the user set them: periods and multipliers as typed
// text, line switches, line colours as RRGGBB text.

// One line of MA, EMA, volume MA, WR or RSI.
template <class Tag>
struct BVLineModel {
    // Switched off and empty until a stored or default record is assigned.
    bool isOpen = false;
    QString colorHex;
    QString value;

    using F = IndicatorRecordCodec::Field<BVLineModel>;
    // The table is built on the first call and shared by later ones. The names are separate
    // strings, so renaming a member in C++ does not change its name here.
    static const std::array<F, 3>& fields() {
        static const std::array<F, 3> f{{{"isOpen", &BVLineModel::isOpen},
                                         {"colorHex", &BVLineModel::colorHex},
                                         {"value", &BVLineModel::value}}};
        return f;
    }
    // Compares the texts as typed: "5" and "05" are different, and so are two spellings of one
    // colour in upper and lower case.
    friend bool operator==(const BVLineModel&, const BVLineModel&) = default;
};

using BVMAModel = BVLineModel<struct BVMATag>;
using BVEMAModel = BVLineModel<struct BVEMATag>;
using BVVOLModel = BVLineModel<struct BVVOLTag>;
using BVWRModel = BVLineModel<struct BVWRTag>;
using BVRSIModel = BVLineModel<struct BVRSITag>;

// The mid, upper and lower curves share value and width, while each has a switch and a colour of
// its own.
struct BVBOLLModel {
    QString value, width;
    bool midIsOpen = false, upperIsOpen = false, lowerIsOpen = false;
    QString midColorHex, upperColorHex, lowerColorHex;

    using F = IndicatorRecordCodec::Field<BVBOLLModel>;
    // A new member needs its own entry, and the array size has to be raised in the return type and
    // in the table alike.
    static const std::array<F, 8>& fields() {
        static const std::array<F, 8> f{{{"value", &BVBOLLModel::value},
                                         {"width", &BVBOLLModel::width},
                                         {"midIsOpen", &BVBOLLModel::midIsOpen},
                                         {"upperIsOpen", &BVBOLLModel::upperIsOpen},
                                         {"lowerIsOpen", &BVBOLLModel::lowerIsOpen},
                                         {"midColorHex", &BVBOLLModel::midColorHex},
                                         {"upperColorHex", &BVBOLLModel::upperColorHex},
                                         {"lowerColorHex", &BVBOLLModel::lowerColorHex}}};
        return f;
    }
    friend bool operator==(const BVBOLLModel&, const BVBOLLModel&) = default;
};

// Code that calculates with min and max has to divide them by 100 first: the defaults "2" and "20"
// mean 0.02 and 0.2.
struct BVSARModel {
    QString value, min, max; // min and max in hundredths: "2" is 0.02

    using F = IndicatorRecordCodec::Field<BVSARModel>;
    static const std::array<F, 3>& fields() {
        static const std::array<F, 3> f{{{"value", &BVSARModel::value}, {"min", &BVSARModel::min}, {"max", &BVSARModel::max}}};
        return f;
    }
    friend bool operator==(const BVSARModel&, const BVSARModel&) = default;
};

// Holds numbers only, "10" and "3" by default; there is no switch or colour to store.
struct BVSUPERModel {
    QString value, multiplier;

    using F = IndicatorRecordCodec::Field<BVSUPERModel>;
    static const std::array<F, 2>& fields() {
        static const std::array<F, 2> f{{{"value", &BVSUPERModel::value}, {"multiplier", &BVSUPERModel::multiplier}}};
        return f;
    }
    friend bool operator==(const BVSUPERModel&, const BVSUPERModel&) = default;
};

// Support and resistance lines.
struct BVCYXModel {
    // A number as text, "7" by default.
    QString value;

    using F = IndicatorRecordCodec::Field<BVCYXModel>;
    static const std::array<F, 1>& fields() {
        static const std::array<F, 1> f{{{"value", &BVCYXModel::value}}};
        return f;
    }
    friend bool operator==(const BVCYXModel&, const BVCYXModel&) = default;
};

// Switches and colours are grouped by kind, not by curve, and each group runs k, d, j.
// defaultKDJModel relies on that order.
struct BVKDJModel {
    QString value, average1, average2;
    bool kIsOpen = false, dIsOpen = false, jIsOpen = false;
    QString kColorHex, dColorHex, jColorHex;

    using F = IndicatorRecordCodec::Field<BVKDJModel>;
    static const std::array<F, 9>& fields() {
        static const std::array<F, 9> f{{{"value", &BVKDJModel::value},
                                         {"average1", &BVKDJModel::average1},
                                         {"average2", &BVKDJModel::average2},
                                         {"kIsOpen", &BVKDJModel::kIsOpen},
                                         {"dIsOpen", &BVKDJModel::dIsOpen},
                                         {"jIsOpen", &BVKDJModel::jIsOpen},
                                         {"kColorHex", &BVKDJModel::kColorHex},
                                         {"dColorHex", &BVKDJModel::dColorHex},
                                         {"jColorHex", &BVKDJModel::jColorHex}}};
        return f;
    }
    friend bool operator==(const BVKDJModel&, const BVKDJModel&) = default;
};

// Only the dif and dea curves have a switch and a colour here. By default sValue is "12", lValue
// "26" and mValue "9".
struct BVMACDModel {
    QString sValue, lValue, mValue;
    bool difIsOpen = false, deaIsOpen = false;
    QString difColorHex, deaColorHex;

    using F = IndicatorRecordCodec::Field<BVMACDModel>;
    static const std::array<F, 7>& fields() {
        static const std::array<F, 7> f{{{"sValue", &BVMACDModel::sValue},
                                         {"lValue", &BVMACDModel::lValue},
                                         {"mValue", &BVMACDModel::mValue},
                                         {"difIsOpen", &BVMACDModel::difIsOpen},
                                         {"deaIsOpen", &BVMACDModel::deaIsOpen},
                                         {"difColorHex", &BVMACDModel::difColorHex},
                                         {"deaColorHex", &BVMACDModel::deaColorHex}}};
        return f;
    }
    friend bool operator==(const BVMACDModel&, const BVMACDModel&) = default;
};
