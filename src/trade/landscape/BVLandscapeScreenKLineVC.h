#pragma once

#include "chart/model/ChartOption.h"
#include "chart/model/KLineModelV2.h"
#include "kit/controller/ViewController.h"
#include "trade/kline/BVLandscapeScreenKLineVCDelegate.h"

#include <QPointer>
#include <QStringList>
#include <memory>

namespace kit {
class ScrollView;
class View;
} // namespace kit
struct BVChartStreams;
class BVKLineRightMenuView;
class BVKLineIndicatorSwitchView;
class BVLandScreenKLineSwitchView;
class BVLandscapeScreenKLineNavBar;
class BVLeftPopupViewController;
class ChartView;


// The instrument's chart full screen in landscape. It has no data of its own: bars, live bars,
// prices and the instrument come from the streams of the chart host that opened it, and it asks
// for older bars through them. Buy and sell close it and hand the order back to the instrument
// page; turning the device to portrait closes it too.
class BVLandscapeScreenKLineVC : public kit::ViewController {
    Q_OBJECT
public:
    BVLandscapeScreenKLineVC(std::shared_ptr<BVChartStreams> streams, QuoteList dataSource, QObject* parent = nullptr);
    ~BVLandscapeScreenKLineVC() override;

    // Held weakly through `lifetime`.
    void setDelegate(BVLandscapeScreenKLineVCDelegate* delegate, QObject* lifetime);
    // The chart host's streams it follows (its instrument among them).
    const std::shared_ptr<BVChartStreams>& streams() const { return m_streams; }

    static const QStringList& subChartIndicatorNames();
    // The drawn indicators from the stored flags (volume only with volume data).
    static ChartOption chartOptionsFromFlags(bool hasVolume);
    struct Heights {
        double mainHeight = 0;
        double subHeight = 0;
    };
    // The price pane fills what the bars leave of the short side; each shown sub-chart adds 60, a
    // hidden one 0.01.
    static Heights chartHeights(bool hasVolume, double shortSide);

    unsigned supportedOrientations() const override { return kit::LandscapeMask; }
    bool prefersStatusBarHidden() const override { return true; }

    // What the bars ask of the screen.
    void navBarDidTapSwitch();
    void navBarDidTapBuy();
    void navBarDidTapSell();
    void switchViewDidTapSetButton();
    void didToggleIndicator(const QString& name, bool isSub);
    void close();

    ChartOption chartOptions() const { return m_chartOptions; }
    void setChartOptions(ChartOption options);
    bool isTimeShare() const { return m_isTimeShare; }
    double mainHeight() const { return m_heights.mainHeight; }
    double subHeight() const { return m_heights.subHeight; }
    QString quoteCode() const { return m_quoteCode; }
    ChartView* chartView() const { return m_chartView; }
    BVLandscapeScreenKLineNavBar* navBar() const { return m_navBar; }
    BVLandScreenKLineSwitchView* switchView() const { return m_switchView; }
    BVKLineIndicatorSwitchView* indicatorSwitchView() const { return m_indicatorSwitchView; }
    BVKLineRightMenuView* rightMenuView() const { return m_rightMenuView; }
    BVLeftPopupViewController* popupViewController();
    kit::ScrollView* bgScrollView() const { return m_bgScrollView; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindStreams();
    void applyChartGroups();
    void updateChartHeights(bool hasVolume);
    void applyTradeColors();
    void leave(const QString& notification);

    std::shared_ptr<BVChartStreams> m_streams;
    QuoteList m_dataSource;
    BVLandscapeScreenKLineVCDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateLife;
    ChartOption m_chartOptions;
    bool m_isTimeShare = false;
    bool m_isHasVolume = true;
    bool m_loadingOver = true;
    bool m_isResigningActive = false;
    QString m_quoteCode;
    Heights m_heights;
    double m_scaledForWidth = 0; // the view's width the scaled lengths were last set for
    BVLandscapeScreenKLineNavBar* m_navBar = nullptr;
    BVLandScreenKLineSwitchView* m_switchView = nullptr;
    BVKLineIndicatorSwitchView* m_indicatorSwitchView = nullptr;
    BVKLineRightMenuView* m_rightMenuView = nullptr;
    kit::ScrollView* m_bgScrollView = nullptr;
    kit::View* m_bgView = nullptr;
    ChartView* m_chartView = nullptr;
    QPointer<BVLeftPopupViewController> m_popupViewController;  // deleted by the presentation after each dismissal
};
