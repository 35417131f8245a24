#pragma once

#include "kit/collection/CollectionReusableView.h"
#include "rx/BehaviorRelay.h"

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The list's pinned section header: on the page colour, the top of the card the items close, with
// "今天" and the "只看重要" switch. A tap on the switch turns it over and sends its state to
// `importantRelay`: on, the label and icon in the accent colour at full opacity; off, in the text
// colour at half.
class BVHomeBreakingHeaderView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("BreakingHeaderView");
    explicit BVHomeBreakingHeaderView(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    rx::BehaviorRelay<bool> importantRelay{false};
    kit::View* bgView() const { return m_bgView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* importantButton() const { return m_importantButton; }
    kit::Label* importantLabel() const { return m_importantLabel; }
    kit::ImageView* importantImageView() const { return m_importantImageView; }
    void importantButtonAction();

protected:
    void layoutSubviews() override;

private:
    void restyle();
    kit::View* m_bgView;
    kit::Label* m_titleLabel;
    kit::Button* m_importantButton;
    kit::Label* m_importantLabel;
    kit::ImageView* m_importantImageView;
};
