#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

struct BVTradeDetailChangePercentageModel;

namespace kit {
class Button;
class Label;
} // namespace kit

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
