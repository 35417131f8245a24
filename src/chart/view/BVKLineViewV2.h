#pragma once

#include "chart/render/ChartLayer.h"

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class ShapeLayer;

// A plain view that holds layers for candles drawn one group of shape layers per bar, under an
// overlay. It draws nothing of its own: a host fills `layersForIndex` and the two layer hosts.
class BVKLineViewV2 : public QWidget {
    Q_OBJECT
public:
    explicit BVKLineViewV2(QWidget* parent = nullptr);
    ~BVKLineViewV2() override;

    ChartLayerHost staticContainerLayer;
    ChartLayerHost overlayLayer;
    double candleWidth = 10;
    double candleSpace = 2;
    QRectF chartRect;
    std::map<int, std::vector<std::shared_ptr<ShapeLayer>>> layersForIndex;
    QSizeF chartSize{0, 0};
    double mainHeight = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
