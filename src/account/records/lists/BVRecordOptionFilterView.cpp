/*
 * Describes each kind of option panel as a table of titles, query codes and heights, which the
 * base class receives at construction. When the base delivers the chosen codes, the first one goes
 * to `valueConfig`.
 */
#include "account/records/lists/BVRecordOptionFilterView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {
// Design length: every record option panel's content waits this far above the panel while closed,
// the channel panel's shorter content too.
constexpr double kRecordOptionHiddenOffset = 202;
} // namespace

// `config` is static because it runs before the base exists, when the `kind` member is not yet
// set; hence it takes the parameter `k`.
BVRecordOptionFilterView::BVRecordOptionFilterView(Kind k, QWidget* parent) : BVDetailOrderFilterView(config(k), parent), kind(k) {
    setHiddenOffset(scaledToWidth(kRecordOptionHiddenOffset));
}

BVDetailOrderFilterConfig BVRecordOptionFilterView::config(Kind kind) {
    BVDetailOrderFilterConfig config;
    switch (kind) {
    case Kind::DepositState:
        // Titles and codes pair by position, so both lists must change together: "待支付" is fourth,
        // and so is its code "0". "全部" pairs with an empty code.
        config.groups = {{QStringLiteral("订单状态"),
                          {QStringLiteral("全部"), QStringLiteral("成功"), QStringLiteral("失败"), QStringLiteral("待支付"), QStringLiteral("已取消")},
                          {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("-1")}}};
        config.plainSummary = QStringLiteral("状态");
        break;
    case Kind::WithdrawalState:
        config.groups = {{QStringLiteral("订单状态"),
                          {QStringLiteral("全部"), QStringLiteral("成功"), QStringLiteral("失败"), QStringLiteral("支付中")},
                          {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}}};
        config.plainSummary = QStringLiteral("状态");
        break;
    case Kind::DepositChannel:
        config.groups = {{QStringLiteral("渠道"),
                          {QStringLiteral("入金"), QStringLiteral("活动赠金"), QStringLiteral("佣金")},
                          {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}}};
        config.plainSummary = QStringLiteral("入金");
        // Set for this kind alone; the two status kinds leave the config's default.
        config.titleIsChoice = true;
        break;
    }
    // One group over the buttons: two rows of options for the states, one for the channels.
    const bool oneRow = kind == Kind::DepositChannel;
    // The single row makes the content 60 shorter (142 against 202) and the grid 52 shorter (98
    // against 150). These are unscaled design lengths, unlike the hidden offset set in the
    // constructor.
    config.contentHeight = oneRow ? 142 : 202;
    config.gridHeight = oneRow ? 98 : 150;
    return config;
}

void BVRecordOptionFilterView::deliver(const QStringList& codes) {
    // `value(0)` gives an empty string for an empty list, so no code at all reads the same as "全部"
    // in the status panels.
    if (valueConfig) valueConfig(codes.value(0));
}

#include "moc_BVRecordOptionFilterView.cpp"
