#include "trade/orderform/BVTradeCouponViewController.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/widgets/BVActivityTagViews.h"
#include "foundation/CouponExpiryText.h"
#include "foundation/GlobalPicker.h"
#include "foundation/TextHelpers.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/TextMeasure.h"
#include "sys/Localization.h"
#include "trade/orderform/OrderFormStyle.h"

using OrderFormStyle::s;

namespace {

const QString kCouponCellId = QStringLiteral("CouponCell");

kit::Label* couponCardLabel(kit::View* parent, const QFont& font, const QColor& color) {
    auto* label = new kit::Label;
    label->setFont(font);
    label->setTextColor(color);
    parent->addSubview(label);
    return label;
}

kit::Image couponMirrored(const QString& name) {
    const kit::Image image = kit::Image::named(name);
    return isInterfaceRightToLeft() ? image.horizontallyFlipped() : image;
}

} // namespace

BVCouponRedemptionCell::BVCouponRedemptionCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    kit::View* content = contentView();
    m_bgImageView = new kit::ImageView;
    kit::Theme::bind(m_bgImageView, QStringLiteral("couponBackground"), [view = m_bgImageView](int theme) {
        view->setImage(couponMirrored(theme == 0 ? QStringLiteral("coupon_bg_lt") : QStringLiteral("coupon_bg")));
    });
    content->addSubview(m_bgImageView);
    m_bgImageView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    m_titleLabel = couponCardLabel(content, appFont(s(16), kit::FontWeight::Semibold), GlobalPicker::textOnLight());
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(15));
        make.top().equalToSuperview().offset(s(14));
    });
    m_idLabel = couponCardLabel(content, appFont(s(13), kit::FontWeight::Medium), GlobalPicker::themeBlueColor());
    m_idLabel->setTextAlignment(kit::TextAlignment::Center);
    m_idLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(30));
        make.width().equalTo(s(117));
        make.trailing().equalToSuperview();
    });
    m_valueLabel = couponCardLabel(content, appFont(s(24), kit::FontWeight::Bold), GlobalPicker::highlightOrange());
    m_valueLabel->setText(QStringLiteral("+200"));
    m_valueLabel->makeConstraints([content](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-s(14));
        make.leading().equalTo(content->anchors().trailing()).offset(-s(102));
    });
    m_unitLabel = couponCardLabel(content, appFont(s(14), kit::FontWeight::Medium), GlobalPicker::highlightOrange());
    m_unitLabel->setText(QStringLiteral("USD"));
    m_unitLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_valueLabel->anchors().trailing()).offset(s(2));
        make.bottom().equalTo(m_valueLabel->anchors().bottom()).offset(-s(2));
    });
    m_iconImageView = new kit::ImageView;
    content->addSubview(m_iconImageView);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(10));
        make.trailing().equalToSuperview().offset(-s(14));
        make.size().equalTo(QSizeF(s(14), s(14)));
    });
    m_timeLabel = couponCardLabel(content, appFont(s(12)), GlobalPicker::inactiveGrey());
    m_timeLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(15));
        make.bottom().equalToSuperview().offset(-s(13));
    });
    // The tags sit in one row that wraps, 6 apart and 2 between rows; they take no touches.
    m_tagCollectionView = new kit::View;
    m_tagCollectionView->setUserInteractionEnabled(false);
    content->addSubview(m_tagCollectionView);
    m_tagCollectionView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(15));
        make.trailing().equalToSuperview().offset(-s(117));
        make.centerY().equalToSuperview();
        make.height().equalTo(s(22));
    });
}

void BVCouponRedemptionCell::configure(const BVDepositCouponsItemModel& model) {
    for (kit::View* tag : m_tagViews) {
        tag->removeFromSuperview();
        tag->deleteLater();
    }
    m_tagViews.clear();
    m_itemSize.clear();
    m_titleLabel->setText(model.name);
    m_valueLabel->setText(QStringLiteral("+") + localizedDecimalText(model.money));
    m_idLabel->setText(QStringLiteral("ID:") + model.id);
    m_timeLabel->setText(couponExpiryText(model.expiretime));

    const QFont tagFont = appFont(s(12));
    const QString condition = sys::localized(QStringLiteral("条件"));
    auto* conditionTag = new BVActivityIndicateView;
    conditionTag->color = GlobalPicker::themeBlueColor();
    conditionTag->termLabel()->setText(condition);
    conditionTag->termLabel()->setTextColor(GlobalPicker::textOnAccent());
    conditionTag->termLabel()->setFont(tagFont);
    m_tagViews.push_back(conditionTag);
    m_itemSize.emplace_back(kit::measureText(condition, tagFont, 10000).width() + s(12) + 4, s(22));

    const QString lots = model.tradeNums + sys::localized(QStringLiteral("手"));
    auto* lotsTag = new BVActivityValueView;
    lotsTag->titleLabel()->setText(lots);
    m_tagViews.push_back(lotsTag);
    m_itemSize.emplace_back(kit::measureText(lots, tagFont, 10000).width() + s(12), s(22));

    for (kit::View* tag : m_tagViews) m_tagCollectionView->addSubview(tag);
    setNeedsLayout();
}

// The tags flow from the leading edge and wrap when the row is full.
void BVCouponRedemptionCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    // The tag area spans the card less 15 on the leading and 117 on the trailing side. The card's
    // own width, not its content view's: a list sizes the card first and its content view only
    // after this pass, which then wrapped the second tag out of the row.
    const double width = bounds().width() - s(15) - s(117);
    const bool rtl = isInterfaceRightToLeft();
    double x = 0, y = 0;
    for (size_t i = 0; i < m_tagViews.size(); ++i) {
        const QSizeF size = m_itemSize[i];
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += size.height() + 2;
        }
        const double left = rtl ? width - x - size.width() : x;
        m_tagViews[i]->setFrame({left, y, size.width(), size.height()});
        x += size.width() + 6;
    }
}

struct BVTradeCouponViewController::Cards : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout, kit::EmptyStateSource {
    BVTradeCouponViewController* sheet = nullptr;
    int numberOfItems(kit::CollectionView*, int) override { return int(sheet->couponsModel.value_or(QList<BVDepositCouponsItemModel>()).size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVCouponRedemptionCell*>(view->dequeueReusableCell(kCouponCellId, path));
        sheet->configureCell(cell, path.item());
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        return QSizeF(screenWidth() - s(32), s(101));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return kit::Insets{0, s(16), s(10) + bottomSafeAreaInset(), s(16)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return s(12); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { sheet->toggleItem(path.item()); }
    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        kit::TextAttributes attributes;
        attributes.font = appFont(s(13), kit::FontWeight::Medium);
        attributes.color = GlobalPicker::emptyTextGrey();
        return kit::AttributedText(sys::localized(QStringLiteral("暂无抵金券")), attributes);
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
    }
    double emptyVerticalOffset(kit::ScrollView*) override { return -20; }
    double emptySpacing(kit::ScrollView*) override { return 12; }
};

BVTradeCouponViewController::BVTradeCouponViewController() = default;

BVTradeCouponViewController::~BVTradeCouponViewController() {
    if (m_collectionView) {
        kit::EmptyState::of(m_collectionView)->setSource(nullptr);
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setCollectionDelegate(nullptr);
    }
}

void BVTradeCouponViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundElevatedAlt());
    auto* title = OrderFormStyle::addLabel(root, sys::localized(QStringLiteral("使用抵金券")), 16, kit::FontWeight::Medium);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(20));
        make.centerX().equalToSuperview();
    });
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setClipsToBounds(true);
    m_sureButton->setCornerRadius(12);
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->titleLabel()->setFont(appFont(s(14), kit::FontWeight::Medium));
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [this] { confirmSelection(); });
    root->addSubview(m_sureButton);
    const double bottom = bottomSafeAreaInset() + s(6);
    m_sureButton->makeConstraints([bottom](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(16));
        make.height().equalTo(s(45));
        make.bottom().equalToSuperview().offset(-bottom);
    });

    m_cards = std::make_unique<Cards>();
    m_cards->sheet = this;
    m_collectionView = new kit::CollectionView(std::make_unique<kit::CollectionViewFlowLayout>());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->registerCell<BVCouponRedemptionCell>(kCouponCellId);
    m_collectionView->setDataSource(m_cards.get());
    m_collectionView->setCollectionDelegate(m_cards.get());
    kit::EmptyState* empty = kit::EmptyState::of(m_collectionView);
    empty->setSource(m_cards.get());
    empty->setItemCount([this] { return int(couponsModel.value_or(QList<BVDepositCouponsItemModel>()).size()); });
    root->addSubview(m_collectionView);
    m_collectionView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(58));
        make.leading().trailing().equalToSuperview();
        make.bottom().equalTo(m_sureButton->anchors().top()).offset(-s(10));
    });

    m_closeButton = new kit::Button;
    kit::Theme::bind(m_closeButton, QStringLiteral("close"), [button = m_closeButton](int theme) {
        button->setBackgroundImage(kit::Image::named(theme == 0 ? QStringLiteral("country_close_lt") : QStringLiteral("country_close")));
    });
    m_closeButton->setHitAreaInsets({-10, -10, -10, -10});
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setCornerRadius(12);
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });
    root->addSubview(m_closeButton);
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.top().equalToSuperview().offset(s(16));
        make.size().equalTo(QSizeF(s(24), s(24)));
    });

    // The chosen voucher by id; of two equal ids the later is marked.
    if (selectedModel && couponsModel)
        for (int i = 0; i < couponsModel->size(); ++i)
            if (couponsModel->at(i).id == selectedModel->id) selectIndex = i;
    m_collectionView->reloadData();
}

void BVTradeCouponViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    if (selectIndex != -1 && m_collectionView)
        m_collectionView->scrollToItem(kit::IndexPath::forItem(selectIndex, 0), kit::CollectionScrollPosition::CenteredVertically, false);
}

void BVTradeCouponViewController::configureCell(BVCouponRedemptionCell* cell, int item) const {
    cell->isCheck = item == selectIndex;
    cell->iconImageView()->setImage(kit::Image::named(cell->isCheck ? QStringLiteral("mg_sel") : QStringLiteral("mg_nol")));
    cell->configure(couponsModel.value_or(QList<BVDepositCouponsItemModel>()).value(item));
}

void BVTradeCouponViewController::toggleItem(int item) {
    selectIndex = item == selectIndex ? -1 : item;
    if (m_collectionView) m_collectionView->reloadData();
}

// Reports once: a second tap while the sheet closes does nothing.
void BVTradeCouponViewController::confirmSelection() {
    if (m_reported) return;
    m_reported = true;
    if (selectOnModel) {
        std::optional<BVDepositCouponsItemModel> chosen;
        if (selectIndex != -1 && couponsModel && selectIndex < couponsModel->size()) chosen = couponsModel->at(selectIndex);
        selectOnModel(chosen);
    }
    dismiss(true);
}

BVPanModalFormHeight BVTradeCouponViewController::longForm() const { return BVPanModalFormHeight::content(s(430)); }

kit::ScrollView* BVTradeCouponViewController::trackedScrollView() const { return m_collectionView.data(); }

kit::CollectionView* BVTradeCouponViewController::collectionView() const { return m_collectionView.data(); }

#include "moc_BVTradeCouponViewController.cpp"
