#pragma once
// mapTo: each element of a stream becomes one value given once (a trigger's kind, a flag).

#include "rx/Observable.h"

#include <type_traits>
#include <utility>

namespace rx {

SourceRef mapToSource(const SourceRef& upstream, Box value);

// Each element of `source` becomes `value`; failures and completion pass. It costs no typed glue
// beyond the value's box, where a map with a lambda costs a stage per call site.
template <class T, class U>
Observable<std::decay_t<U>> mapTo(const Observable<T>& source, U&& value) {
    using V = std::decay_t<U>;
    return Observable<V>(mapToSource(source.source(), Box::of<V>(V(std::forward<U>(value)))));
}

} // namespace rx
