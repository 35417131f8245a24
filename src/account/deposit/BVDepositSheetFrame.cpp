#include "account/deposit/BVDepositSheetFrame.h"

#include "account/deposit/BVDepositWaysParts.h"
#include "account/palette/AccountPalette.h"
#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/button/BVSheetButton.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "account/keys/BVAccountNotificationNames.h"

using DepositWaysParts::sheetLabel;

namespace {

// Design lengths of the sheets' frame, scaled where they are used.
struct DepositSheetStyle {
    double titleTop = 16;
    double titleFont = Design::subtitleFont;
    double listTop = 48;
    double closeInset = 16;
    double closeSide = 24;
    double closeCornerRadius = 12;
    double sectionInset = 16;
    double spacing = 12;
    double extraTopInset = 194;  // below the navigation bar, where the sheet's top edge sits
};
constexpr DepositSheetStyle kDepositSheet{};

} // namespace

struct BVDepositSheetFrame::Rows : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVDepositSheetFrame* sheet = nullptr;
    int numberOfItems(kit::CollectionView*, int) override { return sheet->rowCount(); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        kit::CollectionViewCell* cell = view->dequeueReusableCell(sheet->reuseIdentifier(path.item()), path);
        sheet->configureRow(cell, path.item());
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override {
        return QSizeF(screenWidth() - scaledToWidth(2 * kDepositSheet.sectionInset), sheet->rowHeight(path.item()));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const double inset = scaledToWidth(kDepositSheet.sectionInset);
        return kit::Insets{inset, inset, inset, inset};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kDepositSheet.spacing); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return scaledToWidth(kDepositSheet.spacing);
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { sheet->didTapRow(path.item()); }
};

BVDepositSheetFrame::BVDepositSheetFrame() = default;

BVDepositSheetFrame::~BVDepositSheetFrame() {
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setCollectionDelegate(nullptr);
    }
}

void BVDepositSheetFrame::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());
    m_titleLabel = sheetLabel(kDepositSheet.titleFont, kit::FontWeight::Medium);
    m_titleLabel->setText(sheetTitle());
    root->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDepositSheet.titleTop));
        make.centerX().equalToSuperview();
    });

    m_rows = std::make_unique<Rows>();
    m_rows->sheet = this;
    m_collectionView = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAlwaysBounceVertical(true);
    registerCells(m_collectionView);
    m_collectionView->setDataSource(m_rows.get());
    m_collectionView->setCollectionDelegate(m_rows.get());
    root->addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDepositSheet.listTop));
        make.leading().trailing().bottom().equalToSuperview();
    });

    m_closeButton = makeSheetCloseButton();
    m_closeButton->setHitAreaInsets({-10, -10, -10, -10});
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setCornerRadius(scaledToWidth(kDepositSheet.closeCornerRadius));
    QPointer<BVDepositSheetFrame> weak(this);
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->dismiss(true);
    });
    root->addSubview(m_closeButton);
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositSheet.closeInset));
        make.top().equalToSuperview().offset(scaledToWidth(kDepositSheet.closeInset));
        make.size().equalTo(QSizeF(scaledToWidth(kDepositSheet.closeSide), scaledToWidth(kDepositSheet.closeSide)));
    });
    m_collectionView->reloadData();
}

void BVDepositSheetFrame::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // A turn of the screen: the frame's lengths at the new width, and the cards measured anew.
    if (m_collectionView && m_scaledWidth != screenWidth()) {
        const bool first = m_scaledWidth == 0;
        m_scaledWidth = screenWidth();
        if (!first) {
            m_titleLabel->setFont(appFont(scaledToWidth(kDepositSheet.titleFont), kit::FontWeight::Medium));
            m_titleLabel->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(kDepositSheet.titleTop)); });
            m_collectionView->updateConstraints([](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(kDepositSheet.listTop)); });
            m_closeButton->setCornerRadius(scaledToWidth(kDepositSheet.closeCornerRadius));
            m_closeButton->updateConstraints([](kit::ConstraintMaker& make) {
                make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositSheet.closeInset));
                make.top().equalToSuperview().offset(scaledToWidth(kDepositSheet.closeInset));
                make.size().equalTo(QSizeF(scaledToWidth(kDepositSheet.closeSide), scaledToWidth(kDepositSheet.closeSide)));
            });
            m_collectionView->collectionViewLayout()->invalidateLayout();
        }
    }
    if (m_didScrollToInitial || rowCount() == 0 || !m_collectionView) return;
    m_didScrollToInitial = true;
    const int row = initialRow();
    if (row >= 0 && row < rowCount())
        m_collectionView->scrollToItem(kit::IndexPath::forItem(row, 0), kit::CollectionScrollPosition::CenteredVertically, false);
}

void BVDepositSheetFrame::sheetWillDismiss() {
    // Only the sheet that leaves the page: one that closes onto another deposit sheet leaves that
    // one up (and a covered sheet is not closing at all).
    if (dynamic_cast<BVDepositSheetFrame*>(presentingViewController())) return;
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::depositWaysTriangle);
}

void BVDepositSheetFrame::reloadRows() {
    if (m_collectionView) m_collectionView->reloadData();
}

void BVDepositSheetFrame::presentOver(kit::ViewController* sheet) { presentPanModal(this, sheet); }

BVPanModalFormHeight BVDepositSheetFrame::longForm() const {
    return BVPanModalFormHeight::belowTop(navigationBarTotalHeight() + scaledToWidth(kDepositSheet.extraTopInset));
}

kit::ScrollView* BVDepositSheetFrame::trackedScrollView() const { return m_collectionView.data(); }

kit::CollectionView* BVDepositSheetFrame::collectionView() const { return m_collectionView.data(); }

#include "moc_BVDepositSheetFrame.cpp"
