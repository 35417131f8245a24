#pragma once

#include <QLatin1StringView>

// The names of the screens the trade layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_TRADE_SCREEN_NAMES(X)                                           \
    X(tradeTab, "BVTradeViewController")                                   \
    X(tradeDetails, "BVTradeDetailsViewController")                        \
    X(tradeConfig, "BVTradeConfigViewController")                          \
    X(tradeAdd, "BVTradeAddViewController")                                \
    X(tradeEdit, "BVTradeEditViewController")                              \
    X(indicatorSettings, "BVIndicatorSettingsViewController")              \
    X(indicatorLandscape, "BVIndicatorLandscapeScreenVC")                  \
    X(cyxParameters, "BVCYXViewController")                                \
    X(sarParameters, "BVSARViewController")                                \
    X(superParameters, "BVSUPERViewController")                            \
    X(maParameters, "BVMAViewController")                                  \
    X(emaParameters, "BVEMAViewController")                                \
    X(bollParameters, "BVBOLLViewController")                              \
    X(volParameters, "BVVOLViewController")                                \
    X(macdParameters, "BVMACDViewController")                              \
    X(kdjParameters, "BVKDJViewController")                                \
    X(rsiParameters, "BVRSIViewController")                                \
    X(wrParameters, "BVWRViewController")                                  \
    X(priceAlerts, "BVPriceAlertsViewController")                          \
    X(hubMarket, "BVHubMarketViewController")                              \
    X(hubMarketAdd, "BVHubMarketAddViewController")                        \
    X(aiStrategy, "BVAIStrategyViewController")                            \
    X(aiStrategyDetail, "BVAIStrategyDetailViewController")                \
    X(aiStrategyIntroduce, "BVAIStrategyIntroduceViewController")          \
    X(aiStrategyOverDetail, "BVAIStrategyOverDetailViewController")        \
    X(strategyDetail, "BVStrategyDetailViewController")                    \
    X(strategyReport, "BVStrategyReportViewController")                    \
    X(oneClickAlert, "BVOneClickAlertViewController")                      \
    X(oneClickAlertForTablet, "BVOneClickAlertIpadViewController")         \
    X(oneClickConfirm, "BVOneClickAffirmAlertViewController")              \
    X(oneClickConfirmForTablet, "BVOneClickAffirmIpadAlertViewController")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_TRADE_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
