#pragma once

#include "base/orderform/BVLevelSheet.h"
#include "kit/View.h"
#include "kit/list/TableViewCell.h"
#include "rx/BehaviorRelay.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace kit {
class Label;
class TableView;
}

// The leverage row of the order form: the chosen leverage with "X"; a tap opens the sheet of
// every leverage with the margin each would need.
class BVSelectLevelView : public kit::View {
    Q_OBJECT
public:
    explicit BVSelectLevelView(QWidget* parent = nullptr);
    ~BVSelectLevelView() override;

    rx::BehaviorRelay<QString> selectMultis{QString()};
    rx::BehaviorRelay<double> cashDeposit{0.0};  // the margin at leverage 1
    rx::BehaviorRelay<int> selectIndex{-1};
    QStringList multis() const { return m_multis; }

    void updateMultis(const QStringList& list);  // shown highest first
    void updateSelectMultis(const QString& leverage);
    void updateCashDeposit(double amount);
    void openLevelSheet();
    kit::Label* numbersLabel() const { return m_numbers; }

private:
    QStringList m_multis;
    kit::Label* m_numbers = nullptr;
};

// The sheet of leverages; the margins follow the row's live amount while it is open. It cannot be
// dragged: a row or the backdrop closes it.
class BVTradeLevelTableViewCell;

class BVTradeLevelViewController : public BVLevelSheetOf<BVTradeLevelTableViewCell> {
    Q_OBJECT
public:
    BVTradeLevelViewController();
    ~BVTradeLevelViewController() override;

    std::optional<rx::BehaviorRelay<double>> cashDeposit;

protected:
    void viewDidLoad() override;
    void fillRow(BVTradeLevelTableViewCell* cell, const QString& leverage) const override;

private:
    double m_amount = 0;
};
