#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The leverage button of the one-click bar and its sheet of leverages with their margins.
class BVDetailOneClickLevelButton : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailOneClickLevelButton(QWidget* parent = nullptr);

    rx::BehaviorRelay<QString> selectMultis{QString()};
    QStringList multis;
    rx::BehaviorRelay<std::pair<double, double>> cashDeposit{std::pair(0.0, 0.0)};
    std::optional<int> selectIndex;

    void updateSelection(const QString& multi);
    // Opens the sheet from the screen that holds the button.
    void openSheet();
    kit::Label* valueLabel() const { return m_value; }
    QSizeF sizeThatFits(QSizeF size) const override;
    void layoutSubviews() override;

private:
    kit::Label* m_value = nullptr;
    kit::ImageView* m_icon = nullptr;
};
