#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QPainterPath>
#include <memory>

struct BVTradeDetailChangePercentageModel;
struct BVTradeDetailChangeRangeModel;

namespace kit {
class Button;
class Label;
class ImageView;
} // namespace kit

// ---- Trade sentiment

// One segment of the sentiment bar, filled with the fall colour (sellers) or the rise colour
// (buyers): a rounded rectangle below a share of 0.05 and at 1, else a band with a slanted inner
// end. Mirrored under a right-to-left language.
class BVDataSellView : public kit::View {
    Q_OBJECT
public:
    explicit BVDataSellView(QWidget* parent = nullptr);
    double value = 0;
    bool mirrored = false;
    // The outline for a share within a rectangle of `size`; empty for a share that is not a number.
    virtual QPainterPath outline(QSizeF size) const;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    virtual QColor fillColor() const;
};

class BVDataBuyView : public BVDataSellView {
    Q_OBJECT
public:
    explicit BVDataBuyView(QWidget* parent = nullptr);
    QPainterPath outline(QSizeF size) const override;

protected:
    QColor fillColor() const override;
};

// "60%" for 0.6; "--%" for a share that is not a finite number (zero totals).
QString sentimentShareText(double share);
// The 3.5-point gap that keeps the two slants apart, none near either end.
double sentimentGap(double share);

// Sellers on the leading side, buyers on the trailing side, their shares in percent, and a source
// note with a disclaimer button.
class BVDataTradeSentimentView : public kit::View {
    Q_OBJECT
public:
    explicit BVDataTradeSentimentView(QWidget* parent = nullptr);
    ~BVDataTradeSentimentView() override;
    rx::Observer<double> buyer();
    rx::Observer<double> seller();
    void applyBuyer(double share);
    void applySeller(double share);

    BVDataSellView* sellView() const { return m_sellView; }
    BVDataBuyView* buyView() const { return m_buyView; }
    kit::Label* sellValueLabel() const { return m_sellValueLabel; }
    kit::Label* bugValueLabel() const { return m_bugValueLabel; }
    kit::Button* tipInfoButton() const { return m_tipInfoButton; }

private:
    void applyShare(double share, BVDataSellView* bar, kit::Label* caption, kit::Label* valueLabel, bool leading);
    void recolourValueLabels();

    BVDataSellView* m_sellView;
    BVDataBuyView* m_buyView;
    kit::Label* m_sellLabel;
    kit::Label* m_buyLabel;
    kit::Label* m_sellValueLabel;
    kit::Label* m_bugValueLabel;
    kit::Label* m_tipLabel;
    kit::Button* m_tipInfoButton;
    kit::View* m_lineView;
    bool m_sellShown = false; // a share of the side has arrived
    bool m_buyShown = false;
    std::unique_ptr<rx::DisposeBag> m_bag;
};

// ---- Price change

// "+0.30%", "-1.26%", "0.00%"; "--%" for a value that is not a finite number.
QString priceChangeText(double percent);
// Rise colour above 0, fall colour below, grey otherwise.
QColor priceChangeColor(double percent);

// One window's cell: its name over its signed percentage.
class BVDataPriceChangeCell : public kit::View {
    Q_OBJECT
public:
    enum class Place { leading, centre, trailing };
    BVDataPriceChangeCell(const QString& titleKey, Place place);
    void setLinesVisible(bool on);
    void setValue(double value);
    double value() const { return m_value; }
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
    kit::View* m_line1View = nullptr;
    kit::View* m_line2View = nullptr;
    double m_value = 0;
};

class BVDataPriceChangeView : public kit::View {
    Q_OBJECT
public:
    explicit BVDataPriceChangeView(QWidget* parent = nullptr);
    rx::Observer<BVTradeDetailChangePercentageModel> changePercentage();
    void apply(const BVTradeDetailChangePercentageModel& model);

    BVDataPriceChangeCell* fiveView() const { return m_fiveView; }
    BVDataPriceChangeCell* sixtyView() const { return m_sixtyView; }
    BVDataPriceChangeCell* todayView() const { return m_todayView; }
    kit::Button* warnButton() const { return m_warnButton; }

private:
    kit::Label* m_titleLabel;
    kit::Button* m_warnButton;
    kit::View* m_bgView;
    BVDataPriceChangeCell* m_fiveView;
    BVDataPriceChangeCell* m_sixtyView;
    BVDataPriceChangeCell* m_todayView;
};

// ---- Price range

// The marker's distance from the row's leading edge: 16 + p x (W - 40) scaled, p read as 0 when
// not finite and clamped to 0 … 1; W the screen's width.
double priceMarkerOffset(double position, double screenWidth);

class BVDataPriceValueView : public kit::View {
    Q_OBJECT
public:
    BVDataPriceValueView(double viewAlpha, const QString& titleKey);
    void configure(int precision, double low, double high, double position);

private:
    kit::ImageView* m_triangleView;
    kit::View* m_valueView;
    kit::Label* m_titleLabel;
    kit::Label* m_minValueLabel;
    kit::Label* m_maxValueLabel;
    double m_markerOffset;
};

class BVPriceRangeView : public kit::View {
    Q_OBJECT
public:
    explicit BVPriceRangeView(QWidget* parent = nullptr);
    rx::Observer<BVTradeDetailChangeRangeModel> fiveMinutes();
    rx::Observer<BVTradeDetailChangeRangeModel> sixtyMinutes();
    rx::Observer<BVTradeDetailChangeRangeModel> today();

    BVDataPriceValueView* fiveView() const { return m_fiveView; }
    BVDataPriceValueView* todayView() const { return m_todayView; }

private:
    kit::Label* m_lowLabel;
    kit::Label* m_heightLabel;
    BVDataPriceValueView* m_fiveView;
    BVDataPriceValueView* m_sixthView;
    BVDataPriceValueView* m_todayView;
};

// ---- The tab

// The data tab of the instrument page: trade sentiment, price change and price range under the
// title "数据". The page drives the panels' targets.
class BVDataView : public kit::View {
    Q_OBJECT
public:
    explicit BVDataView(QWidget* parent = nullptr);
    BVDataTradeSentimentView* tradeSentimentView() const { return m_tradeSentimentView; }
    BVDataPriceChangeView* priceChangeView() const { return m_priceChangeView; }
    BVPriceRangeView* priceRangView() const { return m_priceRangView; }

private:
    kit::Label* m_titleLabel;
    BVDataTradeSentimentView* m_tradeSentimentView;
    BVDataPriceChangeView* m_priceChangeView;
    BVPriceRangeView* m_priceRangView;
    kit::View* m_lineView;
};
