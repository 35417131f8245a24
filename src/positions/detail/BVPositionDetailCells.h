#pragma once

#include "kit/list/TableViewCell.h"

#include <QColor>
#include <QPointer>
#include <QString>

namespace kit {
class Button;
class Label;
class View;
} // namespace kit

// What the profit row's owner hears when its information button is tapped.
class BVPositionDetailCellDelegate {
public:
    virtual ~BVPositionDetailCellDelegate() = default;
    virtual void positionDetailCellDidTapInfo() = 0;
};

// The parts of a detail row: a label of the row's font added to `parent`, the hairline at its
// bottom, and the title's place (leading, 10 above and below, as many lines as it needs).
kit::Label* detailRowLabel(kit::View* parent, double alpha);
void detailRowHairline(kit::View* parent);
void detailRowTitleConstraints(kit::Label* title);

// The colour of a profit text as the detail rows read it: "$" and "," removed, the rest a C-locale
// number (the whole text); above 0 rising, below falling, else neutral.
QColor detailProfitTextColor(const QString& value);
// The colour of a profit: rising, falling, neutral RGB (137, 150, 170).
QColor detailProfitColor(double value);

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

// The voucher row: the amount in the text colour at "$0.00", else orange.
class BVPositionDetailCouponCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPositionDetailCouponCell(const QString& reuseIdentifier = QStringLiteral("CouponCell"), QWidget* parent = nullptr);
    void configure(const QString& title, const QString& value);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
};

// A plain title / value row, and with `copies` a copy button after the value (the order number).
class BVPositionDetailTextCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPositionDetailTextCell(const QString& reuseIdentifier, bool copies = false, QWidget* parent = nullptr);
    void configure(const QString& title, const QString& value);
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::Button* m_copyButton = nullptr;
};
