#pragma once

#include "account/rebates/BVEarningsDetailModel.h"
#include "base/collection/BVLimitedOfferFlowLayout.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/controller/ViewController.h"

#include <QList>
#include <QPointer>
#include <optional>

namespace kit {
class Button;
class Label;
} // namespace kit

// One term of the commission formula: its value over its caption; the result in orange.
class BVCommissionFormulaCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVCommissionFormulaCell(const QString& reuseIdentifier = QStringLiteral("Cell"), QWidget* parent = nullptr);
    void configure(const QString& value, const QString& title, bool isLast);
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_valueLabel = nullptr;
    kit::Label* m_titleLabel = nullptr;
};

// How a rebate's commission was computed, as a bottom sheet: the terms of
// `BVEarningsDetailRows::formulaValues` in wrapping rows under a title bar. Built once when the view
// loads; as tall as its terms need (56 for the bar, 26 below); it cannot be dragged and closes through
// its close button.
class BVCommissionFormulaViewController : public kit::ViewController,
                                          public BVPanModalPresentable,
                                          public kit::CollectionViewDataSource,
                                          private BVLimitedOfferFlowLayoutDelegate {
    Q_OBJECT
public:
    explicit BVCommissionFormulaViewController(QObject* parent = nullptr);
    ~BVCommissionFormulaViewController() override;

    std::optional<BVEarningsDetailModel> model;
    const QList<BVPLExplainModel>& values() const { return m_values; }
    double currentPanModalHeight() const { return m_currentPanModalHeight; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    kit::Button* closeButton() const { return m_closeButton; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

    int numberOfItems(kit::CollectionView*, int) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QSizeF sizeForLimitedOfferItem(kit::IndexPath path) override;
    void updateHeight();
    QList<BVPLExplainModel> m_values;
    double m_currentPanModalHeight;
    double m_contentHeight = -1;
    BVLimitedOfferFlowLayout* m_layout = nullptr;
    kit::View* m_topView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_closeButton = nullptr;
    QPointer<kit::CollectionView> m_collectionView;
};
