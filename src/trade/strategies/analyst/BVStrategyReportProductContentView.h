#pragma once

#include "kit/View.h"

namespace kit {
class GradientView;
class Label;
} // namespace kit

// The market summary card of the strategy report: a colour band fading to the right with its
// title, and the built-in summary under it. Its height follows the text.
class BVStrategyReportProductContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyReportProductContentView(QWidget* parent = nullptr);
    static QString summaryParagraph();
    kit::GradientView* gradientView() const { return m_gradientView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* contentLabel() const { return m_contentLabel; }

private:
    kit::GradientView* m_gradientView;
    kit::Label* m_titleLabel;
    kit::Label* m_contentLabel;
};
