#pragma once

#include "rx/Scheduler.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BVQuoteFeed;
class BVRequestService;
struct FundsPanelModel;

// What a screen that composes and places an order needs of the app: requests, the instrument's
// quotes, the funds panel, the demo flag, settings, the margin reminder and the chart engine's
// instrument. The order form and the running strategy add what only they use.
struct BVOrderServices {
    std::shared_ptr<BVRequestService> requests;
    // The instrument's quotes, held while the screen follows it.
    std::shared_ptr<BVQuoteFeed> quoteFeed;
    rx::SchedulerPtr mainScheduler;  // where quotes are applied
    std::function<std::optional<FundsPanelModel>()> fundsPanel;
    std::function<QString()> demoFlag;
    std::function<QString(const QString& key)> setting;
    std::function<void(const QString& key, const QString& value)> setSetting;
    std::function<bool()> marginReminderOn;
    // The chart engine's instrument: its digits and reference price.
    std::function<void(int digits, double reference)> setChartInstrument;

    // The app's own: its request service and quote feed, the stores and the user settings.
    static BVOrderServices live();
};
