#pragma once

#include "base/collection/BVLimitedOfferFlowLayout.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/models/trade/BVPLExplainModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/controller/ViewController.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <optional>

namespace kit {
class Button;
class CollectionView;
class Label;
} // namespace kit

// One term of a formula: its value over its caption; the result (the last term) in the colour its
// sheet gives.
class BVFormulaTermCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVFormulaTermCell(const QString& reuseIdentifier = QStringLiteral("Cell"), QWidget* parent = nullptr);
    // `resultColor` for the result; the theme's text colour without one.
    void configure(const QString& value, const QString& title, std::optional<QColor> resultColor);
    kit::Label* valueLabel() const { return m_valueLabel; }
    kit::Label* titleLabel() const { return m_titleLabel; }

private:
    kit::Label* m_valueLabel = nullptr;
    kit::Label* m_titleLabel = nullptr;
};

// A bottom sheet that lays a calculation out as terms in wrapping rows under a title bar (the
// commission formula, a profit's make-up). It is as tall as its terms need (56 for the bar, 26
// below), cannot be dragged and closes through its close button. Fonts, insets and bar lengths
// follow the current scale, so a rotation places the terms again. A subclass gives the title and
// the result's colour.
class BVFormulaSheetViewController : public kit::ViewController,
                                     public BVPanModalPresentable,
                                     public kit::CollectionViewDataSource,
                                     private BVLimitedOfferFlowLayoutDelegate {
    Q_OBJECT
public:
    ~BVFormulaSheetViewController() override;

    const QList<BVPLExplainModel>& values() const { return m_values; }
    double currentPanModalHeight() const { return m_currentPanModalHeight; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    kit::View* topView() const { return m_topView; }
    kit::Button* closeButton() const { return m_closeButton; }

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

    int numberOfItems(kit::CollectionView*, int) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath) override;

protected:
    // `initialHeight` until the terms are measured; `followsContent`: each new height of the terms
    // sets the sheet's height again (else the first one does and later layouts keep it).
    BVFormulaSheetViewController(double initialHeight, bool followsContent, QObject* parent);

    virtual QString titleText() const = 0;
    virtual QColor resultColor(const QString& value) const = 0;
    // The title wraps and shrinks to fit.
    virtual bool titleWraps() const { return false; }
    // New terms; shown at once when the list is loaded.
    void setValues(const QList<BVPLExplainModel>& values);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QSizeF sizeForLimitedOfferItem(kit::IndexPath path) override;
    void updateHeight();
    QList<BVPLExplainModel> m_values;
    double m_currentPanModalHeight;
    bool m_followsContent;
    double m_contentHeight = -1;
    BVLimitedOfferFlowLayout* m_layout = nullptr;
    kit::View* m_topView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_closeButton = nullptr;
    // The view may go before the sheet (a window closing takes its views first).
    QPointer<kit::CollectionView> m_collectionView;
};
