#pragma once

#include <QString>
#include <functional>

// What the margin-level rules sheet hands back to its opener once it has closed: the demo
// account's adjust action, or the deposit action with the user's verification state. Openers in
// other areas make the sheet by class name and set these through this base.
class BVMarginLevelRulesCompletions {
public:
    virtual ~BVMarginLevelRulesCompletions() = default;
    std::function<void()> demoCompletion;
    std::function<void(const QString&)> completion;
};
