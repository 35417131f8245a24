#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <functional>

namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
} // namespace kit

// The system-styled symbol button kept in `slot`: made on first use, tinted with the theme text
// colour, its taps calling `action`. The owner adds and places it.
kit::Button* lazySystemImageButton(kit::Button*& slot, std::function<void()> action, const QString& symbol);

// The price tab's middle card: the side buttons, the hint and the price field with its direction
// icon and steppers. It publishes the side and a price text with at most the instrument's decimals.
class BVPriceAlertsChangeView : public kit::View {
    Q_OBJECT
public:
    explicit BVPriceAlertsChangeView(QWidget* parent = nullptr);

    rx::BehaviorRelay<int> priceType{1};
    rx::BehaviorRelay<QString> priceInput{QString()};

    void setPrecision(int digits);
    void setIsUp(bool up);
    void setIconHidden(bool hidden);

    kit::Button* sellButton() const { return m_sellButton; }
    kit::Button* buyButton() const { return m_buyButton; }
    kit::Button* plusButton() { return lazySystemImageButton(m_plusButton, [this] { plusButtonAction(); }, QStringLiteral("plus")); }
    kit::Button* minusButton() { return lazySystemImageButton(m_minusButton, [this] { minusButtonAction(); }, QStringLiteral("minus")); }
    kit::TextField* editTextField() const { return m_editTextField; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }

    void plusButtonAction();
    void minusButtonAction();
    void buttonAction(kit::Button* sender);
    // What the field does with a change of its text.
    void textChanged(const QString& text);

private:
    void setupUI();
    void showText(const QString& text);
    kit::Button* m_sellButton;
    kit::Button* m_buyButton;
    kit::Label* m_tipsLabel;
    kit::View* m_bgView;
    kit::ImageView* m_iconImageView;
    kit::Button* m_plusButton = nullptr;
    kit::Button* m_minusButton = nullptr;
    kit::TextField* m_editTextField;
    QString m_charactersInStr;
    int m_places = 0;
    int m_priceDigits = 0;
};

// The side buttons' looks: the chosen side in its colour, the other neutral.
void styleSideButton(kit::Button* button, const QColor* sideColor);
// The sell and buy buttons side by side at the top of `card`, 12 apart across its centre.
void layoutSideButtons(kit::View* card, kit::Button* sell, kit::Button* buy);
