#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/control/Button.h"

#include <QPointer>
#include <functional>

namespace kit {
class ImageView;
class Label;
class Switch;
} // namespace kit
class BVScreenAlwaysOnView;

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

// The follow-system row. Turned on it adopts the system's look at once; turned off it keeps the
// theme in force.
class BVSystemSelectionView : public kit::View {
    Q_OBJECT
public:
    BVSystemSelectionView();
    std::function<void(bool on)> onChange;
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Switch* selectSwitch() const { return m_selectSwitch; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Switch* m_selectSwitch;
};

// "主题模式": the light and dark cards, following the system's look, and keeping the screen on.
// A card's theme holds until the user lets the system decide again.
class BVThemeManagerViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVThemeManagerViewController(QObject* parent = nullptr);

    // Applies theme `index` (0 dark, 1 light) and stores it as the chosen one.
    static void applyTheme(int index);
    // The system's look as a theme index; the theme in force where the system says nothing.
    static int systemThemeIndex();

    BVThemeTopView* topView() const { return m_topView; }
    BVSystemSelectionView* systemSelectView() const { return m_systemSelectView; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    BVScreenAlwaysOnView* screenAlwaysOnView() const { return m_screenAlwaysOnView; }

protected:
    void viewDidLoad() override;

private:
    void applyMetrics();
    void followSystemChanged(bool on);

    BVThemeTopView* m_topView = nullptr;
    BVSystemSelectionView* m_systemSelectView = nullptr;
    kit::Label* m_tipLabel = nullptr;
    BVScreenAlwaysOnView* m_screenAlwaysOnView = nullptr;
};
