#include "chart/model/ChartModel.h"

#include "chart/model/AnyQuoteProcessor.h"
#include "chart/model/PriceColumns.h"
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

// A whole computation of at least this many bars times indicators runs off the model's thread: at
// about 10 ns for one indicator's bar, it would take half a 120 Hz frame (4 ms) on one core, and
// a first load in a process takes several times that.
constexpr std::size_t kWorkAside = 400'000;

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

// Each processor's output over the columns, shared out over the cores when there is much to do.
void computeEach(const PriceColumns& columns, const std::vector<const AnyQuoteProcessor*>& processors,
                 std::vector<std::shared_ptr<const void>>& outputs) {
    outputs.resize(processors.size());
    // Each output depends on the columns and its processor alone, so computing them side by side
    // gives the same outputs.
    const auto compute = [&](std::size_t k) { outputs[k] = processors[k]->process(columns); };
    if (columns.size() >= kBarsWorthSharing && processors.size() > 1) runSharedOut(processors.size(), compute);
    else
        for (std::size_t k = 0; k < processors.size(); ++k) compute(k);
}

bool hasProcessor(const std::vector<AnyQuoteProcessor>& processors, const AnyContextKey& identifier) {
    return std::any_of(processors.begin(), processors.end(),
                       [&](const AnyQuoteProcessor& p) { return p.identifier == identifier; });
}

} // namespace

// A whole computation running off the model's thread, over a copy of the price columns.
struct ChartModel::Aside {
    // The model waiting for the outputs; null once it no longer does. Read and written on the
    // model's thread only.
    ChartModel* model = nullptr;
    // The first bar changed by live bars since the columns were taken; -1 for none (model's thread).
    qsizetype firstChanged = -1;
    std::vector<AnyQuoteProcessor> processors;
    PriceColumns columns;
    std::vector<std::shared_ptr<const void>> outputs; // written by the computation before `done`
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false; // under mutex
};

ChartModel::ChartModel() : m_bars(std::make_shared<QuoteList>()) {
    m_values.set<QuoteContextKey>(m_bars);
}

ChartModel::~ChartModel() {
    if (m_aside) m_aside->model = nullptr;
}

void ChartModel::addProcessors(const std::vector<AnyQuoteProcessor>& processors) {
    m_processors.insert(m_processors.end(), processors.begin(), processors.end());
    computeOutputs(processors);
}

void ChartModel::addProcessor(const AnyQuoteProcessor& processor) { addProcessors({processor}); }

void ChartModel::removeProcessor(const AnyQuoteProcessor& processor) {
    // An output being computed aside is not stored once its processor has gone.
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

void ChartModel::recompute() {
    // Outputs still being computed aside are of bars that changed since: every output starts anew.
    if (m_aside) {
        m_aside->model = nullptr;
        m_aside.reset();
    }
    computeOutputs(m_processors);
}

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
    if (m_aside || m_bars->size() * distinct.size() >= kWorkAside) return computeAside(distinct);
    // Extracting the columns costs as much as a simple indicator; one set serves them all.
    const PriceColumns columns = PriceColumns::of(*m_bars);
    std::vector<std::shared_ptr<const void>> outputs;
    computeEach(columns, distinct, outputs);
    for (std::size_t k = 0; k < distinct.size(); ++k)
        m_values.write(distinct[k]->identifier, distinct[k]->outputType, std::move(outputs[k]));
}

void ChartModel::computeAside(const std::vector<const AnyQuoteProcessor*>& processors) {
    const auto aside = std::make_shared<Aside>();
    aside->model = this;
    for (const AnyQuoteProcessor* p : processors) aside->processors.push_back(*p);
    if (m_aside) {
        // Outputs still being computed are computed again with these, over the bars as they are now.
        for (const AnyQuoteProcessor& p : m_aside->processors)
            if (!hasProcessor(aside->processors, p.identifier)) aside->processors.push_back(p);
        m_aside->model = nullptr;
    }
    // Until they are in, renderers find no output rather than one of other bars.
    for (const AnyQuoteProcessor& p : aside->processors) m_values.remove(p.identifier);
    aside->columns = PriceColumns::of(*m_bars);
    m_aside = aside;
    sys::Dispatch::background([aside] {
        std::vector<const AnyQuoteProcessor*> each;
        for (const AnyQuoteProcessor& p : aside->processors) each.push_back(&p);
        computeEach(aside->columns, each, aside->outputs);
        {
            const std::lock_guard lock(aside->mutex);
            aside->done = true;
        }
        aside->finished.notify_all();
        sys::Dispatch::main([weak = std::weak_ptr<Aside>(aside)] {
            if (const auto a = weak.lock(); a && a->model) a->model->storeAside(*a);
        });
    });
}

bool ChartModel::isComputingAside(const AnyContextKey& identifier) const {
    return m_aside && hasProcessor(m_aside->processors, identifier);
}

void ChartModel::finishComputing() {
    if (!m_aside) return;
    const std::shared_ptr<Aside> aside = m_aside;
    {
        std::unique_lock lock(aside->mutex);
        aside->finished.wait(lock, [&] { return aside->done; });
    }
    storeAside(*aside);
}

void ChartModel::storeAside(Aside& aside) {
    const std::shared_ptr<Aside> kept = std::move(m_aside);
    aside.model = nullptr;
    for (std::size_t k = 0; k < aside.processors.size(); ++k) {
        const AnyQuoteProcessor& p = aside.processors[k];
        if (!hasProcessor(m_processors, p.identifier)) continue;
        // Held here alone, so that live bars since the columns were taken carry it on in place.
        std::shared_ptr<const void> output = std::move(aside.outputs[k]);
        if (aside.firstChanged >= 0) output = p.update(*m_bars, output, aside.firstChanged);
        m_values.write(p.identifier, p.outputType, std::move(output));
    }
    if (onOutputsStored) onOutputsStored();
}

void ChartModel::updateOutputs(qsizetype firstChanged) {
    if (firstChanged == 0) return recompute();
    if (m_aside) {
        // Live bars change the last bar or add bars, never one before the columns' last bar.
        if (m_aside->firstChanged < 0 || firstChanged < m_aside->firstChanged) m_aside->firstChanged = firstChanged;
    }
    for (size_t i = 0; i < m_processors.size(); ++i) {
        if (isRepeated(m_processors, i)) continue;
        const AnyQuoteProcessor& p = m_processors[i];
        if (isComputingAside(p.identifier)) continue;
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
