#pragma once

#include "chart/model/PriceColumns.h"
#include "chart/model/ContextValues.h"
#include "chart/model/KLineModelV2.h"

#include <memory>
#include <typeindex>

// A processor with its type hidden: the cache key its output is stored under, and its runs over
// the bars, which return the output boxed. The key is the processor's configuration when it has
// one, else its key type, so equal configurations share one cached output.
struct AnyQuoteProcessor {
    AnyContextKey identifier;
    std::type_index outputType;

    template <class P>
    explicit AnyQuoteProcessor(P processor)
        : identifier(processor.identifier ? AnyContextKey::of(*processor.identifier)
                                          : AnyContextKey::ofType<typename P::Key>()),
          outputType(typeid(typename P::Output)), m_processor(std::make_shared<const Model<P>>(std::move(processor))) {}

    // The output over every bar.
    std::shared_ptr<const void> process(const QuoteList& bars) const { return process(PriceColumns::of(bars)); }
    // The same from the bars' price columns (PriceColumns::of(bars)), which every processor of a
    // bar list can share.
    std::shared_ptr<const void> process(const PriceColumns& columns) const { return m_processor->process(columns); }

    // The output for `bars`, equal to process(bars), from `previous`: this processor's output for
    // an earlier bar list that agrees with `bars` on the indices [0, firstChanged). Appended bars
    // have firstChanged == the old size; a replaced last bar has firstChanged == size - 1. Without
    // a previous output it computes every bar.
    //
    // A replaced last bar or appended bars cost the few bars of the indicator's window, not the
    // whole series, when `previous` is the only reference to its output (pass the cache's own
    // pointer and hold no copy meanwhile): that output is then carried on in place and returned.
    // Otherwise `previous` stays as it was and the series is copied first.
    std::shared_ptr<const void> update(const QuoteList& bars, const std::shared_ptr<const void>& previous,
                                       qsizetype firstChanged) const {
        return m_processor->update(bars, previous, firstChanged);
    }

    // Runs the processor and stores its output under its key.
    void store(ContextValues& values, const QuoteList& bars) const { values.write(identifier, outputType, process(bars)); }

private:
    struct Erased {
        virtual ~Erased() = default;
        virtual std::shared_ptr<const void> process(const PriceColumns& columns) const = 0;
        virtual std::shared_ptr<const void> update(const QuoteList& bars, const std::shared_ptr<const void>& previous,
                                                   qsizetype firstChanged) const = 0;
    };
    template <class P>
    struct Model final : Erased {
        explicit Model(P p) : processor(std::move(p)) {}
        // The box points at the output itself, so that the store reads it as its output type.
        std::shared_ptr<const void> process(const PriceColumns& columns) const override {
            return std::shared_ptr<const typename P::Output>(processor.compute(columns));
        }
        std::shared_ptr<const void> update(const QuoteList& bars, const std::shared_ptr<const void>& previous,
                                           qsizetype firstChanged) const override {
            return processor.update(bars, previous, firstChanged);
        }
        P processor;
    };
    std::shared_ptr<const Erased> m_processor;
};
