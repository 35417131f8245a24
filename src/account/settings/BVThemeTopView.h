#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"

#include <functional>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// One theme card: the preview, the mark and the caption.
class BVThemeSelectButton : public kit::Button {
    Q_OBJECT
public:
    BVThemeSelectButton(const QString& preview, const QString& caption);
    void setChosen(bool chosen);
    bool isChosen() const { return m_isChosen; }
    kit::ImageView* selectImageView() const { return m_selectImageView; }
    kit::Label* infoLabel() const { return m_infoLabel; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_showImageView;
    kit::ImageView* m_selectImageView;
    kit::Label* m_infoLabel;
    bool m_isChosen = false;
};

// The two theme cards side by side, light (tag 1) and dark (tag 2). A tap runs `clickBlock`, then
// applies the card's theme and stores it. While the theme follows the system, the marks follow
// each change of theme.
class BVThemeTopView : public kit::View {
    Q_OBJECT
public:
    BVThemeTopView();
    std::function<void()> clickBlock;
    BVThemeSelectButton* lightButton() const { return m_lightButton; }
    BVThemeSelectButton* darkButton() const { return m_darkButton; }
    // Marks the card of theme `index` (0 dark, 1 light).
    void markTheme(int index);

protected:
    void layoutSubviews() override;

private:
    void themeSelect(int tag);

    BVThemeSelectButton* m_lightButton;
    BVThemeSelectButton* m_darkButton;
};
