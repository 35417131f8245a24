#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include <QColor>
#include <QString>
#include <optional>

namespace kit {
class Label;
} // namespace kit

// A title/value pair: the title at the leading edge, the value at the trailing edge. The owner
// gives it its width.
class BVOpenValueView : public kit::View {
    Q_OBJECT
public:
    explicit BVOpenValueView(QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_titleLabel;
    kit::Label* m_valueLabel;
};

// A pair titled with the localised `titleKey`.
BVOpenValueView* makeOpenValueView(const QString& titleKey);

// The widths of the two pair columns, high/low and open/close: each column's wider title (measured
// once, in the language of the first record), its wider value and the gap between title and value,
// 16 for a latest price shorter than 9 UTF-16 units, else 10 (scaled).
class BVOpenPairColumns {
public:
    struct Widths {
        double highLow = 0, openClose = 0;
    };
    Widths widths(const BVTradeDetailsPanelDataShowModel& display);
    static double pairGap(const QString& current);

private:
    std::optional<double> m_maxWidth, m_openCloseWidth;
};

// The opening-information strip of the instrument page: the latest price large with its change
// below, and the open/close and high/low pairs in two columns sized to their widest text.
class BVOpenInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVOpenInfoView(QWidget* parent = nullptr);

    rx::Observer<BVTradeDetailsPanelDataShowModel> panelDataBinder();
    void apply(const BVTradeDetailsPanelDataShowModel& display);

    // The space between a pair's title and its value.
    static double pairGap(const QString& current) { return BVOpenPairColumns::pairGap(current); }

    BVOpenValueView* highView() const { return m_highView; }
    BVOpenValueView* lowView() const { return m_lowView; }
    BVOpenValueView* openView() const { return m_openView; }
    BVOpenValueView* closeView() const { return m_closeView; }
    kit::Label* nowPriceLabel() const { return m_nowPriceLabel; }
    kit::Label* riseLabel() const { return m_riseLabel; }
    double openWidth() const { return m_openWidthValue; }

private:
    BVOpenValueView* m_highView;
    BVOpenValueView* m_lowView;
    BVOpenValueView* m_openView;
    BVOpenValueView* m_closeView;
    kit::View* m_lineView;
    kit::Label* m_nowPriceLabel;
    kit::Label* m_riseLabel;
    BVOpenPairColumns m_columns;
    double m_highWidthValue = 20, m_openWidthValue = 20;
};
