#pragma once

#include "chart/model/ChartOption.h"
#include "kit/View.h"
#include "positions/pending/BVEntrustOrderEditSynopsisView.h"
#include "rx/PublishSubject.h"

#include <QString>
#include <functional>
#include <vector>

class BVChartLoadingView;
class BVPSPositionsButtonViewV2;
class BVChartNoDataView;
class ChartView;
struct BVMarketSocketModel;
struct KLineModelV2;
namespace kit {
class Button;
class ImageView;
} // namespace kit

// The detail's panel: the change screen's summary views as a card of its own layout: the name with
// an arrow, the badges and lots, under a hairline the current price (with its information icon) and
// the pending price in two columns; a tap opens the instrument.
class BVEntrustOrderDetailInfoView : public BVEntrustOrderEditSynopsisView {
    Q_OBJECT
public:
    explicit BVEntrustOrderDetailInfoView(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& model);
    // The route a tap opens; empty before an order is shown.
    QString instrumentRoute() const { return m_route; }
    // The information icon beside the current price opens the glossary's explanation of it.
    kit::Button* infoButton() const { return m_infoButton; }
    static QString priceExplanationRoute();
    kit::ImageView* rightImageView() const { return m_rightImageView; }
    kit::ImageView* infoImageView() const { return m_infoImageView; }
    void layoutSubviews() override;

private:
    QString m_route;
    kit::ImageView* m_rightImageView;
    kit::ImageView* m_infoImageView;
    kit::Button* m_infoButton;
};

// The upper block of the pending-order detail: a compact chart of the order's instrument (candles
// or the time-share line) with the pending price as a dashed line, its no-data and loading covers,
// and the information panel under it. Scrolling to the oldest bar asks for older ones.
class BVEntrustOrderDetailHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVEntrustOrderDetailHeaderView(QWidget* parent = nullptr);
    ~BVEntrustOrderDetailHeaderView() override;

    rx::PublishSubject<qint64> loadMoreData;

    void setOpenPrice(double price);
    void replaceKLineData(const std::vector<KLineModelV2>& bars);
    void prependKLineData(const std::vector<KLineModelV2>& bars);
    void setOrderType(const QString& orderType);
    void applyLiveQuote(const BVMarketSocketModel& quote);
    void setLoading(bool loading);

    ChartView* chartView() const { return m_chartView; }
    BVChartNoDataView* noDataView() const { return m_noDataView; }
    BVPSPositionsButtonViewV2* buttonView() const { return m_buttonView; }
    BVEntrustOrderDetailInfoView* infoView() const { return m_infoView; }
    double openPrice() const { return m_openPrice; }
    bool isBuyPrice() const { return m_isBuyPrice; }
    // The price-pane indicators drawn, as stored when the header was made.
    const ChartOption& chartOptions() const { return m_chartOptions; }

    void layoutSubviews() override;

private:
    void rebuild();
    ChartView* m_chartView;
    kit::View* m_kLineLineView;
    kit::View* m_topLineView;
    BVPSPositionsButtonViewV2* m_buttonView;
    kit::View* m_dividLineView;
    BVChartNoDataView* m_noDataView;
    BVChartLoadingView* m_loadingView;
    BVEntrustOrderDetailInfoView* m_infoView;
    double m_openPrice = 0;
    ChartOption m_chartOptions;
    bool m_isTimeShare = false;
    bool m_isBuyPrice = false;
    double m_laidOutChartWidth = 0;
};

// The foot of the pending-order detail: "修改" and "撤销", both outlined. "撤销" asks first and
// tells `deleteTrigger` only of a confirmed cancellation.
class BVEntrustOrderDetailBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVEntrustOrderDetailBottomView(QWidget* parent = nullptr);
    QString title;  // the instrument named in the question
    rx::PublishSubject<rx::Unit> deleteTrigger;
    kit::Button* editButton() const { return m_editButton; }
    kit::Button* deleteButton() const { return m_deleteButton; }
    void deleteButtonAction();
    void layoutSubviews() override;

private:
    kit::Button* m_editButton;
    kit::Button* m_deleteButton;
};
