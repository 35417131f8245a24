#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QPainterPath>
#include <memory>

namespace kit {
class Button;
class Label;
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
