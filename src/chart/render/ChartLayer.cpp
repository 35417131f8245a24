/*
 * Links layers to the host that paints them. Neither side owns the other, and each clears the link
 * when destroyed, so either may go first. Changes in membership or z only mark the order as stale,
 * and the next paint sorts again.
 */
#include "chart/render/ChartLayer.h"

#include <QPainter>
#include <algorithm>

ChartLayer::~ChartLayer() { removeFromSuperlayer(); }

void ChartLayer::setZPosition(double z) {
    if (m_z == z) return;
    m_z = z;
    if (m_host) m_host->m_sortDirty = true;
    setNeedsDisplay();
}

void ChartLayer::setHidden(bool hidden) {
    if (m_hidden == hidden) return;
    m_hidden = hidden;
    setNeedsDisplay();
}

void ChartLayer::removeFromSuperlayer() {
    if (m_host) m_host->detach(this);
}

void ChartLayer::setNeedsDisplay() {
    if (m_host) m_host->changed();
}

ChartLayerHost::~ChartLayerHost() {
    for (ChartLayer* l : m_layers) l->m_host = nullptr;
}

void ChartLayerHost::addSublayer(ChartLayer* layer) {
    // A layer added again is detached first, so it is never listed twice, and its new order number
    // puts it above others of equal z.
    if (layer->m_host == this) detach(layer);
    else layer->removeFromSuperlayer();
    layer->m_host = this;
    layer->m_order = m_nextOrder++;
    m_layers.push_back(layer);
    m_sortDirty = true;
    changed();
}

void ChartLayerHost::detach(ChartLayer* layer) {
    std::erase(m_layers, layer);
    layer->m_host = nullptr;
    m_sortDirty = true;
    changed();
}

void ChartLayerHost::changed() {
    if (m_onChange) m_onChange();
}

void ChartLayerHost::paint(QPainter& painter) const {
    if (m_sortDirty) {
        m_sorted = m_layers;
        std::stable_sort(m_sorted.begin(), m_sorted.end(), [](const ChartLayer* a, const ChartLayer* b) {
            return a->m_z != b->m_z ? a->m_z < b->m_z : a->m_order < b->m_order;
        });
        m_sortDirty = false;
    }
    for (const ChartLayer* l : m_sorted) {
        if (l->isHidden()) continue;
        // Saved and restored around each layer, so that one layer's translation or pen does not
        // reach the next.
        painter.save();
        l->paint(painter);
        painter.restore();
    }
}
