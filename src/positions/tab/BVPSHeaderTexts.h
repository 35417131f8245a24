#pragma once

#include <QColor>
#include <QLocale>
#include <QString>
#include <optional>

#include "foundation/models/account/FundsPanelModel.h"

// What the positions header shows of a funds panel: six texts, the floating profit's colour and the
// margin-level gauge.
struct BVPSHeaderTexts {
    QString equity;
    QString balance;
    QString usableBalance;
    QString margin;
    QString floatingPnL;
    QString marginLevel;

    friend bool operator==(const BVPSHeaderTexts&, const BVPSHeaderTexts&) = default;
};

struct BVPSMarginGauge {
    double fill = 1;  // margin level × 0.5, unclamped; full without margin in use
    QColor color;
};

// Amounts with two digits and grouping in the current locale, after "$" ("$+" for a gain).
// The margin level reads "--%" while no margin is in use.
BVPSHeaderTexts headerTexts(const FundsPanelModel& panel);

// The header's texts panel after panel: an amount's text is worked out again only when the amount
// or the current locale changed since the previous panel (a quote moves the profit, equity and
// margin level, seldom the balance or the margin).
class BVPSHeaderTextCache {
public:
    const BVPSHeaderTexts& texts(const FundsPanelModel& panel);

private:
    std::optional<FundsPanelModel> m_panel;
    QLocale m_locale;
    BVPSHeaderTexts m_texts;
};

// Rise and fall colours for gains and losses; zero is white in the dark theme (index 0), else dark grey.
QColor floatingPnLColor(double floatingPnL, int themeIndex);

// Red below 100 %, orange below 200 %, green from there (and without margin in use).
BVPSMarginGauge marginGauge(const FundsPanelModel& panel);
