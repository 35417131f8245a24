#pragma once

#include "kit/list/TableViewCell.h"

#include <QString>

namespace kit {
class Button;
class Label;
} // namespace kit

// What the profit row's owner hears when its information button is tapped.
class BVPositionDetailCellDelegate {
public:
    virtual ~BVPositionDetailCellDelegate() = default;
    virtual void positionDetailCellDidTapInfo() = 0;
};

// The profit row: title, information button, colon and the amount coloured by its sign.
class BVPositionDetailCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPositionDetailCell(const QString& reuseIdentifier = QStringLiteral("PLCell"), QWidget* parent = nullptr);

    BVPositionDetailCellDelegate* delegate = nullptr;

    void configure(const QString& title, const QString& value);
    void updateProfitLoss(double value);
    void infoButtonAction();

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Button* infoButton() const { return m_infoButton; }

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_infoButton = nullptr;
    kit::Label* m_colonLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
};
