#pragma once

#include <QString>
#include <memory>

// How the values of one chart pane are written as text (axis prices, captions, panels).
class NumberFormatting {
public:
    virtual ~NumberFormatting() = default;
    virtual QString format(double value) const = 0;
};

using NumberFormattingPtr = std::shared_ptr<const NumberFormatting>;
