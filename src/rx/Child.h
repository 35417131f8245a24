#pragma once
// For the core's own .cpp files: the sink of an operator's subscription to one of its inputs.

#include "rx/Core.h"

#include <cstdint>

namespace rx {

// Hands each event to the operator's state, with the tag that says which input it came from
// (an index, a key, a generation).
template <class State>
class Child final : public Sink {
public:
    Child(Ref<State> state, std::uint64_t tag) : m_state(std::move(state)), m_tag(tag) {}

protected:
    void next(const void* element) override { m_state->childNext(m_tag, element); }
    void failed(const Error& error) override { m_state->childFailed(m_tag, error); }
    void completed() override { m_state->childCompleted(m_tag); }

private:
    Ref<State> m_state;
    std::uint64_t m_tag;
};

template <class State>
SinkRef childOf(State* state, std::uint64_t tag) {
    return makeRef<Child<State>>(Ref<State>(state), tag);
}

} // namespace rx
