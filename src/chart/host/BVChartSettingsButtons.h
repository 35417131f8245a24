#pragma once

#include "kit/Font.h"
#include "kit/control/Button.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A navigation row of the chart settings: a title and a forward chevron on a rounded plate.
class BVIndicatorButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVIndicatorButton(QWidget* parent = nullptr) : BVIndicatorButton(QStringLiteral("指标设置"), parent) {}
    kit::Label* label() const { return m_label; }
    kit::ImageView* showImageView() const { return m_showImageView; }
    // The title's weight, regular unless set (the landscape menu's row is medium).
    void setTitleWeight(kit::FontWeight weight);

protected:
    BVIndicatorButton(const QString& titleSource, QWidget* parent);
    void layoutSubviews() override;

private:
    kit::Label* m_label;
    kit::ImageView* m_showImageView;
    kit::FontWeight m_titleWeight = kit::FontWeight::Regular;
};

class BVQuotesButton : public BVIndicatorButton {
    Q_OBJECT
public:
    explicit BVQuotesButton(QWidget* parent = nullptr) : BVIndicatorButton(QStringLiteral("行情设置"), parent) {}
};

class BVTradeSetButton : public BVIndicatorButton {
    Q_OBJECT
public:
    explicit BVTradeSetButton(QWidget* parent = nullptr) : BVIndicatorButton(QStringLiteral("交易设置"), parent) {}
};

// The chart period buttons of the button-row period bars (the position detail's): a title that
// is fully opaque when selected and at 0.7 otherwise; the "more" button adds a triangle.
class BVKLineSwitchNormalButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVKLineSwitchNormalButton(QWidget* parent = nullptr);
    kit::Label* tLabel() const { return m_tLabel; }

protected:
    void stateChanged() override;

private:
    kit::Label* m_tLabel;
};

class BVKLineSwitchMoreButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVKLineSwitchMoreButton(QWidget* parent = nullptr);
    kit::Label* tLabel() const { return m_tLabel; }
    kit::ImageView* triangleImageView() const { return m_triangleImageView; }
    void setTipString(const std::optional<QString>& text);

protected:
    void stateChanged() override;

private:
    kit::ImageView* m_triangleImageView;
    kit::Label* m_tLabel;
    std::optional<QString> m_tipString;
};
