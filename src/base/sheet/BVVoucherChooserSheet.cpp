/*
 * Runs a voucher sheet whose title, lengths and card type come from a subclass through look,
 * registerCards and cardIdentifier. viewDidLoad builds the views once, and the nested Cards object
 * answers the collection view's questions from the sheet's list and selectIndex. A tap travels
 * from Cards to tapItem, which changes selectIndex and reloads, so the marks are redrawn from that
 * one index. The confirm button hands the marked voucher to selectOnModel and then dismisses. The
 * owner should set list and selectedModel before the view loads, because the first mark is worked
 * out there.
 */
#include "base/sheet/BVVoucherChooserSheet.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVVoucherCard.h"
#include "base/button/BVSheetButton.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/collection/CollectionViewLayout.h"
#include "kit/control/Button.h"
#include "kit/empty/EmptyState.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths both voucher sheets share, scaled where used.
struct VoucherFrameStyle {
    double sideInset = Design::sideInset;
    double cardSpacing = 12;
    double titleFontSize = Design::subtitleFont;
    double listBottomGap = 10;  // above the confirm button
    double buttonFontSize = Design::bodyFont;
    double closeInset = 16;
    double closeSide = 24;
};
constexpr VoucherFrameStyle kFrame{};
constexpr double kFrameCornerRadius = 12;
constexpr double kEmptySpacing = 12;

} // namespace

// Data source, delegate and empty-state source in one object. It keeps a plain pointer to the
// sheet, which owns it, and a copy of the look taken when the view loaded.
struct BVVoucherChooserSheet::Cards : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout, kit::EmptyStateSource {
    BVVoucherChooserSheet* sheet = nullptr;
    Look look;
    int numberOfItems(kit::CollectionView*, int) override { return sheet->voucherCount(); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The cast is unchecked: the subclass must register a BVVoucherCard type under the
        // identifier that cardIdentifier returns.
        auto* card = static_cast<BVVoucherCard*>(view->dequeueReusableCell(sheet->cardIdentifier(), path));
        // Marked before configure, so an override of configure already finds isCheck set for this
        // item. Marking unselected cards too clears a mark left on a reused card.
        card->setMarked(path.item() == sheet->selectIndex);
        // QList::value gives a default model for an index outside the list instead of failing.
        card->configure(sheet->list.value_or(QList<BVDepositCouponsItemModel>()).value(path.item()));
        return card;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // The screen width less both side insets, matching insetForSection, so one card fills a
        // row.
        return QSizeF(screenWidth() - scaledToWidth(2 * kFrame.sideInset), scaledToWidth(look.cardHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        // The safe area is already a real screen length and is added unscaled.
        const double bottom = scaledToWidth(look.listBottomInset) + (look.listInsetAddsSafeArea ? bottomSafeAreaInset() : 0);
        return kit::Insets{0, scaledToWidth(kFrame.sideInset), bottom, scaledToWidth(kFrame.sideInset)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kFrame.cardSpacing); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { sheet->tapItem(path.item()); }
    kit::AttributedText emptyTitle(kit::ScrollView*) override {
        kit::TextAttributes attributes;
        attributes.font = appFont(scaledToWidth(look.emptyFontSize), kit::FontWeight::Medium);
        attributes.color = GlobalPicker::emptyTextGrey();
        return kit::AttributedText(sys::localized(QStringLiteral("暂无抵金券")), attributes);
    }
    kit::Image emptyImage(kit::ScrollView*) override {
        return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
    }
    double emptyVerticalOffset(kit::ScrollView*) override { return look.emptyVerticalOffset; }
    double emptySpacing(kit::ScrollView*) override { return kEmptySpacing; }
};

BVVoucherChooserSheet::BVVoucherChooserSheet() = default;

// The Cards object goes with this class's members, while the collection view may live until the
// base class is torn down. Detaching it first keeps it from calling into a destroyed object. The
// QPointer is null if the view is already gone, or was never made.
BVVoucherChooserSheet::~BVVoucherChooserSheet() {
    if (m_collectionView) {
        kit::EmptyState::of(m_collectionView)->setSource(nullptr);
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setCollectionDelegate(nullptr);
    }
}

void BVVoucherChooserSheet::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    // look is pure virtual, so it can be asked here but not in the constructor, where the subclass
    // part does not exist yet.
    const Look shown = look();
    kit::View* root = view();
    if (shown.background) kit::themeBackgroundColor(root, *shown.background);
    auto* title = new kit::Label(shown.title);
    m_titleLabel = title;
    title->setFont(appFont(scaledToWidth(kFrame.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    root->addSubview(title);
    title->makeConstraints([&shown](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(shown.titleTop));
        make.centerX().equalToSuperview();
    });
    m_sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    m_sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_sureButton->setClipsToBounds(true);
    m_sureButton->setCornerRadius(kFrameCornerRadius);
    m_sureButton->setTitleColor(GlobalPicker::textOnAccent());
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(kFrame.buttonFontSize), kit::FontWeight::Medium));
    // Both button actions hold this weak pointer, so an action that fires after the sheet is gone
    // does nothing.
    QPointer<BVVoucherChooserSheet> weak(this);
    m_sureButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->sureButtonAction();
    });
    root->addSubview(m_sureButton);
    // The safe area is taken as it is and only the design length is scaled. The negative offsets
    // below move the trailing and bottom edges inward.
    const double bottom = bottomSafeAreaInset() + scaledToWidth(shown.buttonBottom);
    m_sureButton->makeConstraints([&shown, bottom](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFrame.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrame.sideInset));
        make.height().equalTo(scaledToWidth(shown.buttonHeight));
        make.bottom().equalToSuperview().offset(-bottom);
    });

    // Cards must be complete, with sheet and look set, before the collection view gets it as data
    // source and delegate. applyLengths later reads the same copy of the look.
    m_cards = std::make_unique<Cards>();
    m_cards->sheet = this;
    m_cards->look = shown;
    m_collectionView = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAlwaysBounceVertical(true);
    // The card type is registered before the data source is attached, since cellForItem dequeues
    // by that identifier.
    registerCards(m_collectionView);
    m_collectionView->setDataSource(m_cards.get());
    m_collectionView->setCollectionDelegate(m_cards.get());
    kit::EmptyState* empty = kit::EmptyState::of(m_collectionView);
    empty->setSource(m_cards.get());
    empty->setItemCount([this] { return voucherCount(); });
    root->addSubview(m_collectionView);
    m_collectionView->makeConstraints([this, &shown](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(shown.listTop));
        make.leading().trailing().equalToSuperview();
        // The list ends above the confirm button, which is why the button has to be created and
        // added first.
        make.bottom().equalTo(m_sureButton->anchors().top()).offset(-scaledToWidth(kFrame.listBottomGap));
    });

    m_closeButton = makeSheetCloseButton();
    // Negative insets extend the touch area beyond the button: at a scale of one, 24 plus 10 on
    // both sides makes 44.
    m_closeButton->setHitAreaInsets({-10, -10, -10, -10});
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setCornerRadius(kFrameCornerRadius);
    // Dismisses without calling selectOnModel, so the owner hears nothing.
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
    root->addSubview(m_closeButton);
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrame.closeInset));
        make.top().equalToSuperview().offset(scaledToWidth(kFrame.closeInset));
        make.size().equalTo(QSizeF(scaledToWidth(kFrame.closeSide), scaledToWidth(kFrame.closeSide)));
    });

    // The loop runs to the end without stopping at a match: ids A, B, A with A selected give index
    // 2. Without a match selectIndex keeps the value it had.
    if (selectedModel && list)
        for (int i = 0; i < list->size(); ++i)
            if (list->at(i).id == selectedModel->id) selectIndex = i;
    // Reloads after the index is settled, so the cards are drawn with the right mark.
    m_collectionView->reloadData();
}

// Needs the views and Cards that viewDidLoad makes. It repeats the scaled lengths set there, so a
// length changed in one place must be changed in the other as well.
void BVVoucherChooserSheet::applyLengths() {
    const Look shown = m_cards->look;
    m_titleLabel->setFont(appFont(scaledToWidth(kFrame.titleFontSize), kit::FontWeight::Medium));
    m_sureButton->titleLabel()->setFont(appFont(scaledToWidth(kFrame.buttonFontSize), kit::FontWeight::Medium));
    m_closeButton->setCornerRadius(kFrameCornerRadius);
    // Only the top offset depends on the scale; the horizontal centring from viewDidLoad stays in
    // force.
    m_titleLabel->updateConstraints([&shown](kit::ConstraintMaker& make) { make.top().equalToSuperview().offset(scaledToWidth(shown.titleTop)); });
    const double bottom = bottomSafeAreaInset() + scaledToWidth(shown.buttonBottom);
    m_sureButton->updateConstraints([&shown, bottom](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFrame.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrame.sideInset));
        make.height().equalTo(scaledToWidth(shown.buttonHeight));
        make.bottom().equalToSuperview().offset(-bottom);
    });
    m_collectionView->updateConstraints([this, &shown](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(shown.listTop));
        make.bottom().equalTo(m_sureButton->anchors().top()).offset(-scaledToWidth(kFrame.listBottomGap));
    });
    m_closeButton->updateConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrame.closeInset));
        make.top().equalToSuperview().offset(scaledToWidth(kFrame.closeInset));
        make.size().equalTo(QSizeF(scaledToWidth(kFrame.closeSide), scaledToWidth(kFrame.closeSide)));
    });
    // Card sizes, insets and spacing come from Cards and follow the screen width, so the layout
    // has to ask for them again.
    m_collectionView->collectionViewLayout()->invalidateLayout();
}

void BVVoucherChooserSheet::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().width();
    // The first pass finds -1 and does not count as a turn, because viewDidLoad has just set the
    // lengths. Widths of 375, 375 and then 812 give a turn on the third pass alone.
    const bool turned = m_collectionView && m_laidOutWidth >= 0 && width != m_laidOutWidth;
    // Stored before the forced layout below: if that leads back into this method, the nested pass
    // sees an unchanged width and does not apply the lengths again.
    m_laidOutWidth = width;
    if (turned) {
        applyLengths();
        // Lays out at once, so that the scroll below works with the new card positions.
        view()->layoutIfNeeded();
    }
    // Runs on any layout pass while a card is marked, and so brings the marked card back to the
    // middle without animation.
    if (selectIndex != -1 && m_collectionView)
        m_collectionView->scrollToItem(kit::IndexPath::forItem(selectIndex, 0), kit::CollectionScrollPosition::CenteredVertically, false);
}

// With card 2 marked, a tap on 2 gives -1 (none) and a tap on 0 gives 0. The whole list is
// reloaded because the card losing its mark must be redrawn along with the one gaining it.
void BVVoucherChooserSheet::tapItem(int item) {
    selectIndex = item == selectIndex ? -1 : item;
    if (m_collectionView) m_collectionView->reloadData();
}

// Reports once: a second tap while the sheet closes does nothing.
void BVVoucherChooserSheet::sureButtonAction() {
    if (m_reported) return;
    // Set before the callback runs, so a confirm triggered from inside selectOnModel stops at the
    // check above.
    m_reported = true;
    if (selectOnModel) {
        std::optional<BVDepositCouponsItemModel> chosen;
        // The index is checked against the list as it is now, since the owner may have replaced it
        // with a shorter one. An index that no longer fits is reported as no choice.
        if (selectIndex != -1 && list && selectIndex < list->size()) chosen = list->at(selectIndex);
        selectOnModel(chosen);
    }
    // The sheet closes after the owner has been told, and also when no callback is set.
    dismissPanModal(this, true);
}

// Null until viewDidLoad has made the list.
kit::ScrollView* BVVoucherChooserSheet::trackedScrollView() const { return m_collectionView.data(); }

kit::CollectionView* BVVoucherChooserSheet::collectionView() const { return m_collectionView.data(); }

#include "moc_BVVoucherChooserSheet.cpp"
