#pragma once

#include "foundation/models/trade/BVTradeInfoModel.h"
#include "kit/View.h"
#include "rx/BehaviorRelay.h"
#include "rx/BehaviorSubject.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"
#include "foundation/rules/ProtectionRules.h"

#include <memory>
#include <optional>

namespace kit {
class Button;
class Label;
class SegmentedControl;
class Switch;
}
class BVProtectionSettingView;
class BVProtectionInfoView;
class BVProtectionLevelViewModel;

// A take-profit or stop-loss card: a title row with an info button and a switch; switched on, a
// price/amount segment, the editor of the chosen mode and its result line. The host binds in the
// order's values and reads whether the protection is on, its price and the height the card needs.
// The card's side (its texts, editors and rules) comes from the subclass.
class BVTradeProtectionView : public kit::View {
    Q_OBJECT
public:
    ~BVTradeProtectionView() override;

    // What the host binds in.
    rx::BehaviorRelay<QString> currentOrderPrice{QString()};
    rx::BehaviorRelay<std::optional<BVTradeInfoModel>> detailModel{std::nullopt};
    rx::BehaviorRelay<int> orderType{1};
    rx::BehaviorRelay<QString> lotSize{QStringLiteral("1")};
    rx::BehaviorRelay<QString> defaultPrice{QString()};
    rx::BehaviorRelay<std::optional<QString>> latestPrice{std::nullopt};
    // Opens the card for the host: on, unfolded, without the user's switch-on event.
    void switchOn();

    // What the host reads.
    rx::BehaviorRelay<bool> isOn{false};
    rx::BehaviorRelay<QString> price{QString()};
    rx::BehaviorSubject<double> heights;
    rx::PublishSubject<rx::Unit> switchedOn;
    rx::PublishSubject<int> mode;  // 0 price, 1 amount

    BVProtectionSettingView* priceSettingView() const { return m_priceEditor; }
    BVProtectionSettingView* moneySettingView() const { return m_moneyEditor; }
    BVProtectionInfoView* priceInfoView() const { return m_priceInfo; }
    BVProtectionInfoView* moneyInfoView() const { return m_moneyInfo; }
    kit::Switch* offSwitch() const { return m_switch; }
    kit::Button* infoButton() const { return m_info; }
    kit::SegmentedControl* segmentView() const { return m_segment; }

    // The user's switch and segment, as the controls report them.
    void switchAction();
    void segmentControlAction(int index);

    // "<key>: <value>", the value grouped with its own fraction digits.
    static void setLimitText(kit::Label* label, const QString& key, const QString& value);

protected:
    struct Parts {
        const char* title;
        const char* explanation;
        BVProtectionSettingView* priceEditor;
        BVProtectionInfoView* priceInfo;
        BVProtectionSettingView* moneyEditor;
        BVProtectionInfoView* moneyInfo;
        std::shared_ptr<BVProtectionLevelViewModel> rules;
    };
    explicit BVTradeProtectionView(const Parts& parts, QWidget* parent = nullptr);

private:
    // Adds `view` with the editor or result-line placement; `hidden` for the amount pair.
    void makeLazySubview(kit::View* view, double top, double height, kit::View* below);
    void makeLazyHiddenSubview(kit::View* view, double top, double height, kit::View* below);
    // Feeds the card's inputs to its rules and shows their results.
    void bindRules();
    rx::Observable<BVTradeInfoModel> presentModels() const;

    kit::Label* m_title = nullptr;
    kit::Button* m_info = nullptr;
    kit::Switch* m_switch = nullptr;
    kit::SegmentedControl* m_segment = nullptr;
    BVProtectionSettingView* m_priceEditor = nullptr;
    BVProtectionInfoView* m_priceInfo = nullptr;
    BVProtectionSettingView* m_moneyEditor = nullptr;
    BVProtectionInfoView* m_moneyInfo = nullptr;
    std::shared_ptr<BVProtectionLevelViewModel> m_rules;
    double m_secondHeight = 0;
    bool m_stopLoss = false;
};
