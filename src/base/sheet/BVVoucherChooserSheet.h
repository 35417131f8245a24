#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/controller/ViewController.h"
#include "kit/theme/Theme.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class Button;
class CollectionView;
class ColorPicker;
class Label;
} // namespace kit

// A sheet that offers vouchers as cards, with the chosen one marked (by id; of two equal ids the
// later): a tap marks a card or clears its mark, and only "确定" reports the choice (or none),
// once. Closing it otherwise reports nothing, so its owner keeps its voucher. The order form and
// the deposit page each give it their title, look and card (a BVVoucherCard). It cannot be dragged.
class BVVoucherChooserSheet : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    BVVoucherChooserSheet();
    ~BVVoucherChooserSheet() override;

    std::optional<QList<BVDepositCouponsItemModel>> list;
    std::optional<BVDepositCouponsItemModel> selectedModel;
    std::function<void(const std::optional<BVDepositCouponsItemModel>&)> selectOnModel;
    int selectIndex = -1;

    void tapItem(int item);
    void sureButtonAction();

    kit::CollectionView* collectionView() const;
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* closeButton() const { return m_closeButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    int voucherCount() const { return int(list.value_or(QList<BVDepositCouponsItemModel>()).size()); }

    kit::ScrollView* trackedScrollView() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }

protected:
    // What differs between the sheets, in design lengths scaled where used.
    struct Look {
        QString title;
        const kit::ColorPicker* background = nullptr;
        double titleTop = 20;
        double listTop = 58;
        double cardHeight = 101;
        double listBottomInset = 0;   // under the last card (the safe area is added when asked)
        bool listInsetAddsSafeArea = false;
        double buttonHeight = 44;
        double buttonBottom = 6;      // above the safe area
        double emptyFontSize = 14;
        double emptyVerticalOffset = -60;
    };
    virtual Look look() const = 0;
    virtual void registerCards(kit::CollectionView* list) = 0;
    // The identifier of the card registered, a BVVoucherCard.
    virtual QString cardIdentifier() const = 0;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Cards;
    std::unique_ptr<Cards> m_cards;
    QPointer<kit::CollectionView> m_collectionView;
    // Fonts, corners and lengths anew for a new screen width (a turn of the device).
    void applyLengths();
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_sureButton = nullptr;
    kit::Button* m_closeButton = nullptr;
    double m_laidOutWidth = -1;
    bool m_reported = false;
};
