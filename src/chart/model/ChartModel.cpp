#include "chart/model/ChartModel.h"

#include "chart/indicators/AnyQuoteProcessor.h"
#include "chart/indicators/PriceColumns.h"
#include "chart/model/ContextKeys.h"

#include <algorithm>
#include <cstddef>

namespace {

// The model and its value store (under QuoteContextKey) each hold the bar list.
constexpr long kOwnHolders = 2;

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
    QuoteList bars;
    bars.reserve(olderBars.size() + m_bars->size());
    bars.insert(bars.end(), olderBars.begin(), olderBars.end());
    bars.insert(bars.end(), m_bars->begin(), m_bars->end());
    setBars(std::move(bars));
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
    // Extracting the columns costs as much as a simple indicator; one set serves them all.
    const PriceColumns columns = PriceColumns::of(*m_bars);
    for (size_t i = 0; i < processors.size(); ++i) {
        if (isRepeated(processors, i)) continue;
        const AnyQuoteProcessor& p = processors[i];
        m_values.write(p.identifier, p.outputType, p.process(columns));
    }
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
