#pragma once

#include <functional>
#include <vector>

class QPainter;
class ChartLayerHost;

// Something the chart view paints in content coordinates, stacked by z position. A renderer owns
// its layers and adds them to the view's host in setup; changes show at the next paint, never
// animated.
class ChartLayer {
public:
    ChartLayer() = default;
    ChartLayer(const ChartLayer&) = delete;
    ChartLayer& operator=(const ChartLayer&) = delete;
    virtual ~ChartLayer();

    virtual void paint(QPainter& painter) const = 0;

    double zPosition() const { return m_z; }
    void setZPosition(double z);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    ChartLayerHost* superlayer() const { return m_host; }
    void removeFromSuperlayer();

protected:
    void setNeedsDisplay();

private:
    friend class ChartLayerHost;
    ChartLayerHost* m_host = nullptr;
    unsigned long long m_order = 0;
    double m_z = 0;
    bool m_hidden = false;
};

// The chart view's root layer: paints its sublayers by z position, equal z in the order added.
class ChartLayerHost {
public:
    explicit ChartLayerHost(std::function<void()> onChange = {}) : m_onChange(std::move(onChange)) {}
    ~ChartLayerHost();
    ChartLayerHost(const ChartLayerHost&) = delete;
    ChartLayerHost& operator=(const ChartLayerHost&) = delete;

    void addSublayer(ChartLayer* layer);
    const std::vector<ChartLayer*>& sublayers() const { return m_layers; }
    void paint(QPainter& painter) const;
    void changed();

private:
    friend class ChartLayer;
    void detach(ChartLayer* layer);
    std::vector<ChartLayer*> m_layers;
    mutable std::vector<ChartLayer*> m_sorted;
    mutable bool m_sortDirty = true;
    unsigned long long m_nextOrder = 0;
    std::function<void()> m_onChange;
};
