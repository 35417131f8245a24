#include "chart/model/ChartModel.h"

#include "chart/indicators/AnyQuoteProcessor.h"
#include "chart/indicators/PriceColumns.h"
#include "chart/model/ContextKeys.h"
#include "sys/Dispatch.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace {

// The model and its value store (under QuoteContextKey) each hold the bar list.
constexpr long kOwnHolders = 2;

// From this many bars on, the outputs of a whole computation are shared out over the cores: with
// every indicator on, 100,000 bars take about 10 ms on one core, more than a frame.
constexpr std::size_t kBarsWorthSharing = 8192;

// Runs work(0) ... work(count - 1), each once, on this thread and on threads of the background
// pool, and returns when every one has run. The calling thread takes its share, so the work gets
// done even when the pool is busy; a helper that starts late finds nothing left and ends.
void runSharedOut(std::size_t count, const std::function<void(std::size_t)>& work) {
    struct Shared {
        std::size_t count = 0;
        const std::function<void(std::size_t)>* work = nullptr;
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable allDone;
        std::size_t done = 0; // under mutex
    };
    const auto shared = std::make_shared<Shared>();
    shared->count = count;
    shared->work = &work;
    // Once every item is done the caller returns: `work` is only called for items taken before.
    const auto takeItems = [](Shared& s) {
        for (std::size_t k = s.next++; k < s.count; k = s.next++) {
            (*s.work)(k);
            const std::lock_guard lock(s.mutex);
            if (++s.done == s.count) s.allDone.notify_all();
        }
    };
    const std::size_t helpers = std::min(count, std::size_t(std::max(QThread::idealThreadCount(), 1))) - 1;
    for (std::size_t h = 0; h < helpers; ++h) sys::Dispatch::background([shared, takeItems] { takeItems(*shared); });
    takeItems(*shared);
    std::unique_lock lock(shared->mutex);
    shared->allDone.wait(lock, [&] { return shared->done == shared->count; });
}

} // namespace

ChartModel::ChartModel() : m_bars(std::make_shared<QuoteList>()) {
    m_values.set<QuoteContextKey>(m_bars);
}

ChartModel::~ChartModel() = default;

void ChartModel::addProcessors(const std::vector<AnyQuoteProcessor>& processors) {
    m_processors.insert(m_processors.end(), processors.begin(), processors.end());
    computeOutputs(processors);
}

void ChartModel::addProcessor(const AnyQuoteProcessor& processor) { addProcessors({processor}); }

void ChartModel::removeProcessor(const AnyQuoteProcessor& processor) {
    const auto it = std::find_if(m_processors.begin(), m_processors.end(),
                                 [&](const AnyQuoteProcessor& p) { return p.identifier == processor.identifier; });
    if (it != m_processors.end()) m_processors.erase(it);
    // Processors with equal keys share one output: it goes with the first of them to leave, and
    // the others compute it again at the next change of bars.
    m_values.remove(processor.identifier);
}

void ChartModel::setBars(QuoteList bars) {
    m_bars = std::make_shared<QuoteList>(std::move(bars));
    m_values.set<QuoteContextKey>(m_bars);
}

QuoteList& ChartModel::mutableBars() {
    // A render context or a host may keep the list it was given; it keeps seeing those bars.
    if (m_bars.use_count() > kOwnHolders) setBars(QuoteList(*m_bars));
    return *m_bars;
}

void ChartModel::replaceData(QuoteList bars) {
    setBars(std::move(bars));
    recompute();
}

void ChartModel::append(const KLineModelV2& bar) {
    QuoteList& bars = mutableBars();
    bars.push_back(bar);
    updateOutputs(qsizetype(bars.size()) - 1);
}

void ChartModel::replaceLast(const KLineModelV2& bar) {
    QuoteList& bars = mutableBars();
    if (bars.empty()) bars.push_back(bar);
    else bars.back() = bar;
    updateOutputs(qsizetype(bars.size()) - 1);
}

void ChartModel::prependData(const QuoteList& olderBars) {
    if (olderBars.empty()) return;
    // The bars are one array indexed from the oldest, so the bars already here move back by the
    // number of older ones: within the array when nobody else holds it (it grows geometrically
    // when full), else into a new list, the held one staying as it was.
    if (m_bars.use_count() > kOwnHolders) {
        QuoteList bars;
        bars.reserve(olderBars.size() + m_bars->size());
        bars.insert(bars.end(), olderBars.begin(), olderBars.end());
        bars.insert(bars.end(), m_bars->begin(), m_bars->end());
        setBars(std::move(bars));
    } else {
        m_bars->insert(m_bars->begin(), olderBars.begin(), olderBars.end());
    }
    // Every index moved, and most series depend on their first bars: every output is computed anew.
    recompute();
}

void ChartModel::recompute() { computeOutputs(m_processors); }

namespace {

// Whether a processor with the same key comes before `i`: equal keys share one output, computed once.
bool isRepeated(const std::vector<AnyQuoteProcessor>& processors, size_t i) {
    const auto same = [&](const AnyQuoteProcessor& other) { return other.identifier == processors[i].identifier; };
    return std::any_of(processors.begin(), processors.begin() + std::ptrdiff_t(i), same);
}

} // namespace

void ChartModel::computeOutputs(const std::vector<AnyQuoteProcessor>& processors) {
    if (processors.empty()) return;
    std::vector<const AnyQuoteProcessor*> distinct;
    for (size_t i = 0; i < processors.size(); ++i)
        if (!isRepeated(processors, i)) distinct.push_back(&processors[i]);
    // Extracting the columns costs as much as a simple indicator; one set serves them all.
    const PriceColumns columns = PriceColumns::of(*m_bars);
    std::vector<std::shared_ptr<const void>> outputs(distinct.size());
    // Each output depends on the columns and its processor alone, so computing them side by side
    // gives the same outputs; the store is written here, on the model's thread, once all are done.
    const auto compute = [&](std::size_t k) { outputs[k] = distinct[k]->process(columns); };
    if (columns.size() >= kBarsWorthSharing && distinct.size() > 1) runSharedOut(distinct.size(), compute);
    else
        for (std::size_t k = 0; k < distinct.size(); ++k) compute(k);
    for (std::size_t k = 0; k < distinct.size(); ++k)
        m_values.write(distinct[k]->identifier, distinct[k]->outputType, std::move(outputs[k]));
}

void ChartModel::updateOutputs(qsizetype firstChanged) {
    if (firstChanged == 0) return computeOutputs(m_processors);
    for (size_t i = 0; i < m_processors.size(); ++i) {
        if (isRepeated(m_processors, i)) continue;
        const AnyQuoteProcessor& p = m_processors[i];
        ContextValues::Entry* entry = m_values.entry(p.identifier);
        if (!entry) {
            p.store(m_values, *m_bars);
            continue;
        }
        // Moved out of the store so that the update may reuse it when nobody else holds it.
        std::shared_ptr<const void> previous = std::move(entry->value);
        entry->value = p.update(*m_bars, previous, firstChanged);
    }
}
