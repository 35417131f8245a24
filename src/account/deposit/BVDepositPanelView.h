#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "foundation/models/account/BVDepositModel.h"
#include "kit/View.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "rx/BehaviorRelay.h"
#include "rx/BehaviorSubject.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"

#include <QList>
#include <optional>

class BVDepositPanelButton;
class BVDepositPanelViewModel;
class DepositCustomAmountView;

namespace kit {
class CollectionView;
class Label;
class TextField;
} // namespace kit

// The amount card of the deposit page: a title, the custom amount field, the grid of presets, the
// payment in the chosen method's currency with the rate under it, the minimum tip that covers the
// payment line while the typed amount is too small, and the voucher row that opens the chooser.
// The page hands in the presets, the vouchers and the method, and reads back the amount and the
// chosen voucher; the rules between them are the panel view model's.
class BVDepositPanelView : public kit::View, private kit::CollectionViewDataSource, private kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit BVDepositPanelView(QWidget* parent = nullptr);
    ~BVDepositPanelView() override;

    // What the page reads: the amount as text (possibly empty, not checked against the minimum)
    // and the chosen voucher.
    rx::BehaviorRelay<QString> depositAmountValue{QString()};
    rx::BehaviorRelay<std::optional<BVDepositCouponsItemModel>> depositCouponModel{std::nullopt};

    void updateDepositModel(const BVDepositModel& model);
    void updateCoupons(const QList<BVDepositCouponsItemModel>& coupons);
    void updateWayModel(const BVDepositWayModel& way);

    kit::Label* titleLabel() const { return m_title; }
    kit::TextField* textField() const;
    kit::CollectionView* collectionView() const { return m_grid; }
    kit::Label* amountTitleLabel() const { return m_amountTitle; }
    kit::Label* amountValueLabel() const { return m_amountValue; }
    kit::Label* rateLabel() const { return m_rate; }
    kit::Label* lowTipsLabel() const { return m_lowTips; }
    BVDepositPanelButton* couponButton() const { return m_coupon; }
    // The highlighted preset; noPreset (100) for none.
    int selectIndex() const { return m_selectIndex; }
    const QList<BVDepositItemModel>& presets() const { return m_list; }
    // The size of one preset tile: four to a row across the screen.
    static QSizeF tileSize();

protected:
    void layoutSubviews() override;

private:
    int numberOfItems(kit::CollectionView*, int) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;

    void setupUI();
    void applyScaledLengths();
    void bindViewModel();
    void reloadGrid(int selectIndex);
    void presentCouponChooser(const QList<BVDepositCouponsItemModel>& vouchers, const std::optional<BVDepositCouponsItemModel>& chosen);

    std::shared_ptr<BVDepositPanelViewModel> m_viewModel;
    rx::PublishSubject<QString> m_typed;
    rx::PublishSubject<BVDepositModel> m_pubModel;
    rx::PublishSubject<BVDepositWayModel> m_wayModel;
    rx::PublishSubject<BVDepositItemModel> m_itemSelect;
    rx::PublishSubject<QList<BVDepositCouponsItemModel>> m_couponValue;
    rx::BehaviorSubject<std::optional<BVDepositCouponsItemModel>> m_couponSelectModel{std::nullopt};
    QList<BVDepositItemModel> m_list;
    int m_selectIndex = 100;
    QString m_lastTyped;
    double m_scaledWidth = 0;  // the screen width the card's lengths were taken at

    kit::Label* m_title = nullptr;
    DepositCustomAmountView* m_customAmount = nullptr;
    kit::CollectionView* m_grid = nullptr;
    kit::Label* m_amountTitle = nullptr;
    kit::Label* m_amountValue = nullptr;
    kit::Label* m_rate = nullptr;
    kit::View* m_line = nullptr;
    kit::Label* m_lowTips = nullptr;
    BVDepositPanelButton* m_coupon = nullptr;
    rx::DisposeBag m_bag;
};
