#include "chart/Model/ChartModel.h"

#include "chart/Indicator/AnyQuoteProcessor.h"
#include "chart/View/ContextKeys.h"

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

void ChartModel::addProcessor(const AnyQuoteProcessor& processor) {
    m_processors.push_back(processor);
    processor.store(m_values, *m_bars);
}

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

void ChartModel::recompute() { updateOutputs(0); }

void ChartModel::updateOutputs(qsizetype firstChanged) {
    for (size_t i = 0; i < m_processors.size(); ++i) {
        const AnyQuoteProcessor& p = m_processors[i];
        // Equal keys share one output; it is brought up to date once.
        const auto same = [&](const AnyQuoteProcessor& other) { return other.identifier == p.identifier; };
        if (std::any_of(m_processors.begin(), m_processors.begin() + std::ptrdiff_t(i), same)) continue;
        ContextValues::Entry* entry = firstChanged > 0 ? m_values.entry(p.identifier) : nullptr;
        if (!entry) {
            p.store(m_values, *m_bars);
            continue;
        }
        // Moved out of the store so that the update may reuse it when nobody else holds it.
        std::shared_ptr<const void> previous = std::move(entry->value);
        entry->value = p.update(*m_bars, previous, firstChanged);
    }
}
