#include "chart/view/BVKLineViewV2.h"

#include "chart/render/ShapeLayer.h"

#include <QPainter>

BVKLineViewV2::BVKLineViewV2(QWidget* parent)
    : QWidget(parent), staticContainerLayer([this] { update(); }), overlayLayer([this] { update(); }) {}

BVKLineViewV2::~BVKLineViewV2() = default;

void BVKLineViewV2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    staticContainerLayer.paint(painter);
    overlayLayer.paint(painter);
}

#include "moc_BVKLineViewV2.cpp"
