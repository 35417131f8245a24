#pragma once

#include "kit/View.h"

namespace kit {
class Label;
} // namespace kit

// The disclaimer under the rows; it sets its own frame.
class BVStrategyDetailFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailFooterView(QWidget* parent = nullptr);
    // The disclaimer in the interface language, or as written (the strategy report shows it so).
    enum class Text { Translated, AsWritten };
    static QString disclaimer(Text text = Text::Translated);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* disLabel() const { return m_disLabel; }

private:
    kit::Label* m_titleLabel;
    kit::Label* m_disLabel;
};
