#pragma once

#include "kit/View.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The price strip of the bottom bar: instrument, change and an arrow over a hairline.
class BVStrategyDetailBottomInfoView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailBottomInfoView(QWidget* parent = nullptr);
    kit::Label* leftLabel = nullptr;
    kit::ImageView* iconImageView = nullptr;
    kit::Label* rightLabel = nullptr;
    kit::View* lineView = nullptr;
};

// The bottom bar: the price strip over a sell tile and a buy tile.
class BVStrategyDetailBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailBottomView(QWidget* parent = nullptr);
    BVStrategyDetailBottomInfoView* infoView() const { return m_infoView; }
    kit::View* sellView() const { return m_sellView; }
    kit::View* buyView() const { return m_buyView; }

private:
    BVStrategyDetailBottomInfoView* m_infoView;
    kit::View* m_sellView;
    kit::View* m_buyView;
};
