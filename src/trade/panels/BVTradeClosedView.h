#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "trade/panels/BVTradingHours.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The market-closed banner of the instrument page: "only pending orders" over the next opening
// time, or a countdown ticking every second in the last 30 minutes; a tap opens the trading hours.
// While trading is paused it shows the paused sentence and takes no taps.
class BVTradeClosedView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeClosedView(QWidget* parent = nullptr);
    ~BVTradeClosedView() override;

    // Sinks the page drives on the main thread. A record stops a running countdown first.
    rx::Observer<BVTradeDetailsDefaultModel> defaultModelBinder();
    rx::Observer<std::optional<QStringList>> weekTimeArrayBinder();
    rx::Observer<QString> tdateTypeBinder();

    void apply(const BVTradeDetailsDefaultModel& model);
    void startCountdown();
    void updateCountdown(double remaining);
    void showTradingHours();

    // Where the countdown ticks and reads the time, and where its labels change; tests hand in
    // virtual time.
    void setSchedulers(std::shared_ptr<rx::Scheduler> timer, std::shared_ptr<rx::Scheduler> main);

    std::optional<QStringList> weekTimeArray;
    std::optional<QString> tdateType;
    std::optional<double> targetTime;
    bool isCountingDown() const;

    kit::Label* topLabel() const { return m_topLabel; }
    kit::Label* bottomLabel() const { return m_bottomLabel; }
    kit::ImageView* stateImageView() const { return m_stateImageView; }

private:
    void stopCountdown();
    void setBottomColor(bool alert);
    double nowSeconds() const;

    kit::View* m_bgView;
    kit::Label* m_topLabel;
    kit::Label* m_bottomLabel;
    kit::ImageView* m_stateImageView;
    std::optional<BVTradeDetailsDefaultModel> m_model;
    BVNextOpeningState m_shownState = BVNextOpeningState::invalidTime;
    struct Countdown;
    std::unique_ptr<Countdown> m_countdown;
};
