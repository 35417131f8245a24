#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"

#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kit {
class Button;
class Label;
class Slider;
class View;
} // namespace kit
class BVChartSetPriceView;
class BVChartSetTypeView;
class BVIndicatorButton;
class BVQuotesButton;
class BVTradeSetButton;

// What the chart settings sheet asks of the screen that opened it.
class BVChartSettingsDelegate {
public:
    virtual ~BVChartSettingsDelegate() = default;
    virtual void openIndicatorSettings() = 0;
    virtual void openMarketSettings() = 0;
    virtual void openTradingSetup() = 0;
};

// The chart settings sheet: price side, candle style and main-chart height, and the rows to the
// indicator, quote and trade settings. Each choice is stored and announced at once. While the
// height slider is held, only the slider stays visible over a clear backdrop, so the user sees
// the chart's height follow it.
class BVChartSettingsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVChartSettingsViewController(QObject* parent = nullptr);
    ~BVChartSettingsViewController() override;

    // Held weakly: a delegate object that is gone is not called.
    void setDelegate(BVChartSettingsDelegate* delegate, QObject* lifetime);

    BVPanModalFormHeight longForm() const override;
    bool showsIndicator() const override { return false; }
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    double topCornerRadius() const override { return 20; }

    // The slider's touch phases.
    void sliderDown();
    void sliderChanged(double value);
    void sliderUp();
    void sliderCancel();
    bool sliderTouching() const { return m_sliderTouching; }
    const std::vector<kit::View*>& hiddenViewsDuringSlider() const { return m_hidden; }

    BVChartSetPriceView* priceView() const { return m_priceView; }
    BVChartSetTypeView* typeView() const { return m_typeView; }
    kit::Slider* heightSlider() const { return m_heightSlider; }
    BVIndicatorButton* indicatorButton() const { return m_indicatorButton; }
    BVQuotesButton* quotesButton() const { return m_quotesButton; }
    BVTradeSetButton* tradeSetButton() const { return m_tradeSetButton; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void placeViews();
    void setSliderTouching(bool touching);
    void setBackdropDim(double alpha);
    BVChartSettingsDelegate* delegate() const { return m_delegateLife ? m_delegate : nullptr; }

    BVChartSettingsDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateLife;
    kit::View* m_bgView = nullptr;
    kit::View* m_sliderBgView = nullptr;
    kit::Button* m_closeButton = nullptr;
    kit::Button* m_infoButton = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_typeLabel = nullptr;
    kit::Label* m_heightLabel = nullptr;
    BVChartSetPriceView* m_priceView = nullptr;
    BVChartSetTypeView* m_typeView = nullptr;
    BVIndicatorButton* m_indicatorButton = nullptr;
    BVQuotesButton* m_quotesButton = nullptr;
    BVTradeSetButton* m_tradeSetButton = nullptr;
    kit::Slider* m_heightSlider = nullptr;
    bool m_sliderTouching = false;
    double m_placedForWidth = 0;
    std::vector<kit::View*> m_hidden;
};
