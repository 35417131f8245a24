#pragma once

#include "chart/model/BarRange.h"
#include "chart/model/ContextValues.h"
#include "chart/model/KLineModelV2.h"

#include <functional>
#include <memory>
#include <vector>

struct AnyQuoteProcessor;

// A chart's data apart from its view: the bars, oldest first, the output of every indicator
// processor its panes draw (cached under each processor's key, next to the bars) and the range of
// bars in view. A live bar (append, replaceLast) changes the list in place and brings each output
// up to date from its tail; the other changes compute every output anew, over many bars on every
// core. Where that work would take more than a frame on one core, it runs off the calling thread:
// the bars change at once, the outputs being computed are absent from the store until they are in,
// and onOutputsStored tells when; live bars meanwhile are carried on into them when they arrive.
// Otherwise the change returns once every output is in the store. The model belongs to one thread
// with an event loop (the main thread), where outputs computed aside are stored.
class ChartModel {
public:
    ChartModel();
    ~ChartModel();
    ChartModel(const ChartModel&) = delete;
    ChartModel& operator=(const ChartModel&) = delete;

    const QuoteList& bars() const { return *m_bars; }
    std::shared_ptr<const QuoteList> sharedBars() const { return m_bars; }
    int barCount() const { return int(m_bars->size()); }
    // The bars under QuoteContextKey and every processor's output under its identifier.
    const ContextValues& values() const { return m_values; }
    ContextValues& values() { return m_values; }

    // The processors whose outputs are kept. Adding computes the outputs over the bars now, from
    // one set of price columns; removing drops the output stored under the processor's key.
    void addProcessors(const std::vector<AnyQuoteProcessor>& processors);
    void addProcessor(const AnyQuoteProcessor& processor);
    void removeProcessor(const AnyQuoteProcessor& processor);

    void replaceData(QuoteList bars);
    void append(const KLineModelV2& bar);
    // With no bars the bar becomes the first one.
    void replaceLast(const KLineModelV2& bar);
    // Older bars go in front, in place when nobody else holds the list.
    void prependData(const QuoteList& olderBars);
    // Every output computed anew over the bars.
    void recompute();

    BarRange visibleRange() const { return m_visibleRange; }
    void setVisibleRange(BarRange range) { m_visibleRange = range; }

    // Whether outputs are being computed off this thread.
    bool isComputing() const { return m_aside != nullptr; }
    // Waits for the outputs being computed off this thread and stores them now.
    void finishComputing();
    // Called once outputs computed off this thread are in the store.
    std::function<void()> onOutputsStored;

private:
    struct Aside;
    void setBars(QuoteList bars);
    // The list to change in place: a copy first when someone outside the model still holds it.
    QuoteList& mutableBars();
    void updateOutputs(qsizetype firstChanged);
    // Every output of `processors` computed anew; they all read one set of price columns.
    void computeOutputs(const std::vector<AnyQuoteProcessor>& processors);
    // The same off this thread, together with any outputs still being computed so.
    void computeAside(const std::vector<const AnyQuoteProcessor*>& processors);
    void storeAside(Aside& aside);
    bool isComputingAside(const AnyContextKey& identifier) const;

    std::shared_ptr<QuoteList> m_bars;
    std::vector<AnyQuoteProcessor> m_processors;
    ContextValues m_values;
    BarRange m_visibleRange;
    std::shared_ptr<Aside> m_aside;
};
