#pragma once

#include <functional>

#include "chart/model/ChartOption.h"
#include "chart/model/KLineModelV2.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/View.h"
#include "foundation/models/trade/BVPLExplainModel.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QList>
#include <QPointer>

class BVChartLoadingView;
class BVChartNoDataView;
class BVPLExplainViewController;
class BVPSPositionsButtonViewV2;
class BVPositionLeverView;
class BVPositionTypeStateView;
class ChartView;
struct BVMarketSocketModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The card under the detail chart: instrument, side, leverage and lots, then open price, current
// price and the floating net profit. A tap opens the instrument's page; the info buttons open the
// current-price glossary and the net profit's explanation.
class BVPositionDetailInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionDetailInfoView(QWidget* parent = nullptr);
    ~BVPositionDetailInfoView() override;

    void setPosition(const BVPSPositionItemModel& order);
    void setCurrentPrice(const QString& text);
    void setNetProfitLoss(double value);
    void setNetPLModel(const QList<BVPLExplainModel>& values);

    kit::Button* shareButton() const { return m_shareButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    kit::Label* openValueLabel() const { return m_openValueLabel; }
    kit::Label* nowValueLabel() const { return m_nowValueLabel; }
    kit::Label* floatValueLabel() const { return m_floatValueLabel; }
    kit::Button* nowInfoButton() const { return m_nowInfoButton; }
    kit::Button* floatInfoButton() const { return m_floatInfoButton; }
    // The instrument route of a card tap; none before the first order.
    QString instrumentRoute() const;
    void openInstrument();
    void floatInfoButtonAction();
    BVPLExplainViewController* netPLExplainVC();
    // Told after each layout of the card (its height follows its texts).
    std::function<void()> laidOut;

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_shareButton = nullptr;
    kit::ImageView* m_rightImageView = nullptr;
    kit::Label* m_effortLabel = nullptr;
    BVPositionLeverView* m_leverView = nullptr;
    BVPositionTypeStateView* m_stateView = nullptr;
    kit::Label* m_openValueLabel = nullptr;
    kit::Label* m_nowValueLabel = nullptr;
    kit::Label* m_floatValueLabel = nullptr;
    kit::Button* m_nowInfoButton = nullptr;
    kit::Button* m_floatInfoButton = nullptr;
    QPointer<BVPLExplainViewController> m_netPLExplainVC;
    QString m_futureId, m_productCode;
    bool m_hasOrder = false;
};

// The upper part of the open-order detail: the instrument's chart with the order's open price as a
// dashed line, the period strip, the information card, and the loading and no-data covers. It asks
// for older bars when the chart reaches its oldest bar and reports the card's share taps.
class BVPositionDetailHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionDetailHeaderView(QWidget* parent = nullptr);
    ~BVPositionDetailHeaderView() override;

    rx::PublishSubject<rx::Unit> shareTrigger;
    rx::PublishSubject<qint64> loadMoreData;

    // Takes effect at the next full load.
    void setOpenPrice(double price) { m_openPrice = price; }
    void setLineData(const QuoteList& bars);
    void prependData(const QuoteList& bars);
    // A live quote of the instrument, applied in a later turn of the main queue.
    void updateQuote(const BVMarketSocketModel& quote);
    void setOrderType(const QString& orderType) { m_isBuyPrice = orderType == QLatin1String("1"); }
    // The decimals of the price axis; takes effect at the next full load.
    void setPricePrecision(int digits) { m_pricePrecision = digits; }
    void setNoData(bool noData);
    void setLoading(bool loading);
    // Down to the card's bottom and the gap under it, as laid out: more than the header's height
    // where the card's texts need more room than the header gives it.
    double contentHeight() const;
    // Told after a layout in which the card came out taller than the header holds.
    std::function<void()> cardOutgrewHeader;

    ChartView* chartView() const { return m_chartView; }
    BVPositionDetailInfoView* infoView() const { return m_infoView; }
    BVPSPositionsButtonViewV2* buttonView() const { return m_buttonView; }
    double openPrice() const { return m_openPrice; }
    bool isTimeShare() const { return m_isTimeShare; }
    ChartOption chartOptions() const { return m_chartOptions; }

private:
    void reloadDescriptor();
    void applyQuote(const BVMarketSocketModel& quote);
    double m_openPrice = 0;
    bool m_isTimeShare = false;
    bool m_isBuyPrice = false;
    int m_pricePrecision = 2;
    ChartOption m_chartOptions;
    ChartView* m_chartView = nullptr;
    BVPSPositionsButtonViewV2* m_buttonView = nullptr;
    BVChartNoDataView* m_noDataView = nullptr;
    BVChartLoadingView* m_loadingView = nullptr;
    BVPositionDetailInfoView* m_infoView = nullptr;
    double m_laidOutChartWidth = 0;
    rx::DisposeBag m_bag;
};
