#pragma once

#include "chart/Model/KLineModelV2.h"
#include "chart/View/ContextValues.h"

#include <functional>
#include <memory>
#include <typeindex>

// A processor with its type hidden: the cache key its output is stored under, and a run over
// all bars that returns the output boxed. The key is the processor's configuration when it has
// one, else its key type, so equal configurations share one cached output.
struct AnyQuoteProcessor {
    AnyContextKey identifier;
    std::type_index outputType;
    std::function<std::shared_ptr<const void>(const QuoteList&)> process;

    template <class P>
    explicit AnyQuoteProcessor(P processor)
        : identifier(processor.identifier ? AnyContextKey::of(*processor.identifier)
                                          : AnyContextKey::ofType<typename P::Key>()),
          outputType(typeid(typename P::Output)),
          process([p = std::move(processor)](const QuoteList& bars) -> std::shared_ptr<const void> {
              return std::make_shared<const typename P::Output>(p.process(bars));
          }) {}

    // The output for `bars`, equal to process(bars), from `previous`: this processor's output for
    // an earlier bar list that agrees with `bars` on the indices [0, firstChanged). Appended bars
    // have firstChanged == the old size; a replaced last bar has firstChanged == size - 1.
    std::shared_ptr<const void> update(const QuoteList& bars, const std::shared_ptr<const void>& previous,
                                       qsizetype firstChanged) const {
        (void)previous;
        (void)firstChanged;
        return process(bars);
    }

    // Runs the processor and stores its output under its key.
    void store(ContextValues& values, const QuoteList& bars) const { values.write(identifier, outputType, process(bars)); }
};
