/*
 * Wraps a shared renderer of any type in a copyable value that forwards calls to it and can serve
 * as a hash key. Copies share one renderer, so a change made through one shows in all.
 */
#pragma once

#include "chart/render/ChartRenderer.h"

#include <functional>
#include <memory>

// A renderer of any kind, shared; equal to another exactly when both wrap the same object.
class AnyChartRenderer {
public:
    // The pointer must not be null, since construction already calls the renderer. The extra 0
    // selects the private constructor.
    template <class R>
    AnyChartRenderer(std::shared_ptr<R> renderer) : AnyChartRenderer(std::shared_ptr<ChartRenderer>(std::move(renderer)), 0) {}

    const std::optional<AnyQuoteProcessor>& processor() const { return m_processor; }
    ChartRenderer* base() const { return m_base.get(); }
    // Gives null when the renderer is not an R.
    template <class R>
    R* as() const { return dynamic_cast<R*>(m_base.get()); }

    void setup(ChartView& view) const { m_base->setup(view); }
    void render(const RendererContext& context) const { m_base->render(context); }
    void tearDown(ChartView& view) const { m_base->tearDown(view); }
    std::optional<ExtremePoint> extremePoint(const ContextValues& values, BarRange range) const {
        return m_base->extremePoint(values, range);
    }
    void updateZPosition(double z) const { m_base->updateZPosition(z); }
    QList<Caption> captions(int index, const RendererContext& context) const { return m_base->captions(index, context); }

    friend bool operator==(const AnyChartRenderer& a, const AnyChartRenderer& b) { return a.m_base == b.m_base; }

private:
    // The one body of every renderer type's constructor.
    AnyChartRenderer(std::shared_ptr<ChartRenderer> renderer, int);

    // Must stay declared before m_processor, whose initialiser reads it.
    std::shared_ptr<ChartRenderer> m_base;
    std::optional<AnyQuoteProcessor> m_processor;
};

// Hashes the same pointer that equality compares, so equal wrappers get equal hashes.
template <>
struct std::hash<AnyChartRenderer> {
    std::size_t operator()(const AnyChartRenderer& r) const { return std::hash<const void*>()(r.base()); }
};
