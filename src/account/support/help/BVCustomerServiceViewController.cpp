/*
 * Shows the support channels as tappable cards and decides where a tap leads. Each list from the
 * view model is copied into a private data-source object, and a reload makes the collection view
 * ask that object for counts, cells and sizes. A selection travels back from it to the screen,
 * which tries the app's web screen, then the system, then the channel's second address. Shared
 * list helpers create the list and its refresh header and tie them to the view model.
 */
#include "account/support/help/BVCustomerServiceViewController.h"

#include "account/palette/AccountPalette.h"
#include "account/support/BVSupportLayout.h"
#include "account/support/help/BVCustomerServiceViewModel.h"
#include "account/support/help/BVSupportListBinding.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/web/BVWebScreenSupport.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the channel list and its cards, scaled where they are used.
struct CustomerServiceStyle {
    double cardHeight = 76;
    // Equals twice listInsetSide (14 + 14), so the two must change together. At scale 1 a 375-wide
    // screen gives a 347-wide card with 14 free on each side.
    double cardInsets = 28;    // the card's width is the screen's less this
    double cardSpacing = 14;
    double listInsetTop = 12;  // above the first card and below the last
    double listInsetSide = 14;
    double titleFont = Design::bodyFont;
    double accountFont = Design::captionFont;
    double iconSide = 44;
    double iconEdge = 16;      // before the icon and between the icon and the texts
    double arrowWidth = 7;
    double arrowHeight = 12;
    double arrowTrailing = 18;
    double titleTrailing = 42; // the name's end from the card's trailing edge
    // With the arrow's 18 and 7 this ends the account 29 from the card's trailing edge, so it may
    // run 13 further than the name, which stops at 42.
    double accountGap = 4;     // the account's end before the arrow
};
constexpr CustomerServiceStyle kServiceList{};
// Corners, not scaled.
constexpr double kServiceCardCornerRadius = 14;
constexpr double kServiceIconCornerRadius = 12;

// Registering and dequeuing must use the same identifier: the static_cast in cellForItem relies on
// getting the class registered under it.
const QString kServiceCellId = QStringLiteral("cell");

// One channel: icon, name, account and a trailing arrow.
class BVCustomerServiceCollectionViewCell : public kit::CollectionViewCell {
public:
    // Sets only what does not depend on the screen's scale; fonts and frames are left to
    // layoutSubviews, which can run again with other sizes.
    explicit BVCustomerServiceCollectionViewCell(const QString& identifier = {}, QWidget* parent = nullptr)
        : kit::CollectionViewCell(identifier, parent), m_icon(new kit::ImageView), m_title(new kit::Label),
          m_arrow(new kit::ImageView(kit::Image::named(QStringLiteral("su_arrow_right")).imageFlippedForRightToLeftLayoutDirection())), m_account(new kit::Label) {
        kit::View* content = contentView();
        kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
        content->setCornerRadius(kServiceCardCornerRadius);
        content->setClipsToBounds(true);
        // An aspect-filled picture can be larger than its square, so without clipping it would
        // spill over the edges and the round corners.
        m_icon->setClipsToBounds(true);
        m_icon->setCornerRadius(kServiceIconCornerRadius);
        m_icon->setContentMode(kit::ContentMode::ScaleAspectFill);
        kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
        kit::themeTextColor(m_account, GlobalPicker::themeTextServiceAccount());
        for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_arrow, m_account}) content->addSubview(v);
    }
    void configure(const BVServiceModel& model) {
        m_title->setText(model.name);
        m_account->setText(model.account);
        const QUrl thumb(model.thumb, QUrl::StrictMode);
        if (!thumb.isValid() || thumb.isEmpty()) return;
        // Theme index 0 takes the "_lt" placeholder and other indexes the plain one. The theme is
        // read when the card is configured, not when the picture arrives.
        const QString placeholder = kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle");
        m_icon->setImageUrl(thumb, kit::Image::named(placeholder));
    }
    kit::Label* titleLabel() const { return m_title; }
    // Centres the icon and lines the texts up with it: the name starts at the icon's top and the
    // account ends at its bottom. For a content view of 347 by 76 at scale 1, the icon's top is
    // (76 - 44) / 2 = 16, the texts start at 16 + 44 + 16 = 76, the name is 347 - 42 - 76 = 229
    // wide and the account 322 - 4 - 76 = 242.
    void layoutSubviews() override {
        kit::CollectionViewCell::layoutSubviews();
        const auto& st = kServiceList;
        m_title->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
        m_account->setFont(appFont(scaledToWidth(st.accountFont)));
        const QRectF b = contentView()->bounds();
        const double icon = scaledToWidth(st.iconSide), edge = scaledToWidth(st.iconEdge);
        const double top = (b.height() - icon) / 2;
        m_icon->setFrame(BVSupportLayout::leading(b.width(), edge, top, icon, icon));
        const double arrowWidth = scaledToWidth(st.arrowWidth), arrowHeight = scaledToWidth(st.arrowHeight);
        const double arrowX = b.width() - scaledToWidth(st.arrowTrailing) - arrowWidth;
        m_arrow->setFrame(BVSupportLayout::leading(b.width(), arrowX, (b.height() - arrowHeight) / 2, arrowWidth, arrowHeight));
        const double x = edge + icon + edge;
        // The fonts must be set before this point, because the intrinsic heights are measured with
        // them.
        const double titleHeight = m_title->intrinsicContentSize().height(), accountHeight = m_account->intrinsicContentSize().height();
        m_title->setFrame(BVSupportLayout::leading(b.width(), x, top, std::max(0.0, b.width() - scaledToWidth(st.titleTrailing) - x), titleHeight));
        m_account->setFrame(BVSupportLayout::leading(b.width(), x, top + icon - accountHeight, std::max(0.0, arrowX - scaledToWidth(st.accountGap) - x), accountHeight));
    }

private:
    kit::ImageView* m_icon;
    kit::Label* m_title;
    kit::ImageView* m_arrow;
    kit::Label* m_account;
};

} // namespace

// Data source and delegate in one, owned by the screen and lent to the collection view as a plain
// pointer. The list is what the rows are read from, so whoever replaces it must reload the
// collection view for counts and cells to agree.
struct BVCustomerServiceViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVCustomerServiceViewController* screen = nullptr;
    QList<BVServiceModel> list;

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVCustomerServiceCollectionViewCell*>(view->dequeueReusableCell(kServiceCellId, path));
        // A path beyond the current list still has to be answered with a cell, so the cell is
        // returned without being configured.
        if (path.item() < list.size()) cell->configure(list.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // The width comes from the screen, not from the collection view, so it does not depend on
        // the list having been laid out.
        return QSizeF(screenWidth() - scaledToWidth(kServiceList.cardInsets), scaledToWidth(kServiceList.cardHeight));
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kServiceList.cardSpacing); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        const auto& st = kServiceList;
        return kit::Insets{scaledToWidth(st.listInsetTop), scaledToWidth(st.listInsetSide), scaledToWidth(st.listInsetTop), scaledToWidth(st.listInsetSide)};
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override {
        if (path.item() < list.size()) screen->openService(list.at(path.item()));
    }
};

BVCustomerServiceViewController::BVCustomerServiceViewController(QObject* parent)
    : BVBaseViewController<BVCustomerServiceViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

BVCustomerServiceViewController::~BVCustomerServiceViewController() {
    // The data source is a member of this class and is destroyed before the base class is, so the
    // collection view has to let go of it first. The pointer is null when the view never loaded.
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setCollectionDelegate(nullptr);
    }
}

const QList<BVServiceModel>& BVCustomerServiceViewController::list() const { return d->list; }

// The empty result is a signal, not an error: openService takes it to mean that the address
// belongs outside the app's web screen.
QString BVCustomerServiceViewController::webRoute(const QString& url) {
    if (!BVWebScreen::isAllowedPageAddress(QUrl(url, QUrl::StrictMode))) return {};
    // As a query item, so that the address's own "&" and "#" reach the web screen.
    return appendingQueryItems(QStringLiteral("bv://main/web"), {{QStringLiteral("a"), url}});
}

// Tries the ways in a fixed order and stops at the first that applies. Once there is a route, the
// system and appurl are not consulted.
void BVCustomerServiceViewController::openService(const BVServiceModel& model) {
    const QString route = webRoute(model.url);
    if (!route.isEmpty()) {
        appNavigator().open(route, navigationController());
        return;
    }
    const QUrl address(model.url, QUrl::StrictMode);
    // A missing or malformed first address ends the attempt here; appurl stands in only for an
    // address that the system was asked to open and did not.
    if (!address.isValid() || address.isEmpty()) return;
    kit::Application& app = kit::Application::shared();
    if (app.openURL(address)) return;
    const QUrl fallback(model.appurl, QUrl::StrictMode);
    if (fallback.isValid() && !fallback.isEmpty()) app.openURL(fallback);
}

void BVCustomerServiceViewController::viewDidLoad() {
    BVBaseViewController<BVCustomerServiceViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("在线客服")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // Also fills m_header, which the bind call below needs, so the list has to be made first.
    m_collectionView = BVSupportListBinding::makeList(view(), d.get(), &m_header);
    m_collectionView->registerCell<BVCustomerServiceCollectionViewCell>(kServiceCellId);

    BVCustomerServiceViewModel& vm = viewModel();
    // Before the first load starts, so that its failure shows too.
    BVSupportListBinding::bind(this, vm, m_header);
    const auto output = vm.transform({});
    QPointer<BVCustomerServiceViewController> self(this);
    // The relay replays its current value, so the first call comes during subscribe itself. The
    // collection view and its cell class must be in place by then.
    objectDisposeBag(this).insert(output.list.subscribe([self](const QList<BVServiceModel>& list) {
        if (!self) return;
        // Stored before the reload, because reloadData makes the data source read this list.
        self->d->list = list;
        self->m_collectionView->reloadData();
    }));
}

void BVCustomerServiceViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVCustomerServiceViewModel>::viewDidLayoutSubviews();
    BVSupportListBinding::placeBelowBar(view(), m_collectionView);
}

#include "moc_BVCustomerServiceViewController.cpp"
