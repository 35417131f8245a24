#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

// Holds one callback from an input to an optional output, that can be tied to a target without
// keeping it alive: once the target is gone, invoke() answers nothing and calls nobody.
template <class Input, class Output>
class BVDelegate {
public:
    using Block = std::function<std::optional<Output>(const Input&)>;
    Block block;

    // For targets owned by shared pointers.
    template <class Target, class Handler>
    void attach(const std::shared_ptr<Target>& target, Handler handler) {
        block = [weak = std::weak_ptr<Target>(target), handler = std::move(handler)](const Input& input) -> std::optional<Output> {
            if (auto strong = weak.lock()) return handler(*strong, input);
            return std::nullopt;
        };
    }
    // For Qt objects (screens, views).
    template <class Target, class Handler>
        requires std::is_base_of_v<QObject, Target>
    void attach(Target* target, Handler handler) {
        block = [weak = QPointer<Target>(target), handler = std::move(handler)](const Input& input) -> std::optional<Output> {
            if (weak) return handler(*weak, input);
            return std::nullopt;
        };
    }

    std::optional<Output> invoke(const Input& input) const {
        if (!block) return std::nullopt;
        return block(input);
    }
};
