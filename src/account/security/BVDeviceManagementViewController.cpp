#include "account/endpoints/BVAccountEndpoints.h"
#include "account/security/BVDeviceManagementViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVDeviceDetailViewController.h"
#include "base/display/DesignValues.h"
#include "base/model/SubscribeFor.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the device list, scaled to the screen's width.
struct DeviceListStyle {
    double side = Design::sideInset; // the cards and the notes from the screen's sides
    double rowHeight = 72;
    double rowGap = 14;
    double headerTop = 10;
    double footerGap = 8;       // under the last card
    double noteRoom = 20;       // the header or footer: its text and this
    double noteFont = Design::captionFont;
    // A device's card: its icon, name and last sign-in time, and the arrow.
    double iconSide = 44;
    double iconLeading = 10;
    double textGap = 6;         // between the icon and the texts
    double textTrailing = 40;   // the texts stop this short of the card's trailing side
    double arrowSide = 12;
    double arrowTrailing = 16;
    double nameFont = Design::bodyFont;
    double timeFont = Design::captionFont;
};
constexpr DeviceListStyle kDeviceList;
constexpr double kDeviceCardRadius = 14;  // not scaled

} // namespace

kit::Label* BVDeviceLabels::themedLabel(double size, kit::FontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

namespace {

using BVDeviceLabels::themedLabel;

const QString kDeviceCellId = QStringLiteral("BVDeviceManagementCell");

// One login: icon, device name, time and the arrow.
class BVDeviceManagementCell : public kit::CollectionViewCell {
public:
    explicit BVDeviceManagementCell(const QString& identifier = {}, QWidget* parent = nullptr)
        : kit::CollectionViewCell(identifier, parent), m_icon(new kit::ImageView), m_name(themedLabel(kDeviceList.nameFont, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary())),
          m_time(themedLabel(kDeviceList.timeFont, kit::FontWeight::Regular, GlobalPicker::themeTextDeviceTime())),
          m_arrow(new kit::ImageView(kit::Image::named(QStringLiteral("authen_arrow_right")).imageFlippedForRightToLeftLayoutDirection())) {
        kit::View* content = contentView();
        kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
        content->setCornerRadius(kDeviceCardRadius);
        content->setClipsToBounds(true);
        kit::themeTintColor(m_icon, GlobalPicker::themeTextPrimary());
        for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_name, m_time, m_arrow}) content->addSubview(v);
        configure({});
    }
    void configure(const BVDeviceManagementModel& model) {
        m_icon->setImage(kit::Image::named(model.iconName()).withRenderingMode(kit::Image::RenderingMode::Template));
        m_name->setText(model.deviceName);
        m_time->setText(model.timeText());
    }
    void layoutSubviews() override {
        kit::CollectionViewCell::layoutSubviews();
        const QRectF b = contentView()->bounds();
        // Frames from the leading edge, mirrored in a right-to-left language.
        const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
        const double icon = scaledToWidth(kDeviceList.iconSide), arrow = scaledToWidth(kDeviceList.arrowSide);
        const double top = (b.height() - icon) / 2;
        place(m_icon, {scaledToWidth(kDeviceList.iconLeading), top, icon, icon});
        const double x = scaledToWidth(kDeviceList.iconLeading) + icon + scaledToWidth(kDeviceList.textGap);
        const double width = std::max(0.0, b.width() - x - scaledToWidth(kDeviceList.textTrailing));
        const double nameHeight = m_name->intrinsicContentSize().height(), timeHeight = m_time->intrinsicContentSize().height();
        place(m_name, {x, top, width, nameHeight});
        place(m_time, {x, top + icon - timeHeight, width, timeHeight});
        place.trailing(m_arrow, scaledToWidth(kDeviceList.arrowTrailing), (b.height() - arrow) / 2, arrow, arrow);
    }

private:
    kit::ImageView* m_icon;
    kit::Label* m_name;
    kit::Label* m_time;
    kit::ImageView* m_arrow;
};

QString headerText() { return sys::localized(QStringLiteral("设备列表提示语")); }
QString footerText() { return sys::localized(QStringLiteral("设备底部提示语")); }

} // namespace

BVDeviceManagementViewModel::Services BVDeviceManagementViewModel::Services::live() { return {BVRequestService::app()}; }

BVDeviceManagementViewModel::BVDeviceManagementViewModel(Services services)
    : m_requests(std::move(services.requests)) {}

BVDeviceManagementViewModel::DeviceManagementOutput BVDeviceManagementViewModel::transform(const DeviceManagementInput& input) {
    rx::BehaviorRelay<QList<BVDeviceManagementModel>> list{{}};
    const auto requests = m_requests;
    ErrorTracker* errors = &error;
    const auto load = [requests, errors]() {
        return trackError(rx::deferred([requests] {
                              return requests->requestList(BVEndpoint::loginDeviceList()).asObservable();
                          }),
                          *errors)
            .map([](const QList<sys::JSON>& items) {
                QList<BVDeviceManagementModel> out;
                for (const sys::JSON& item : items) out.append(BVDeviceManagementModel(item));
                return out;
            })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVDeviceManagementModel>>(); });
    };
    const ActivityIndicator* hud = &hudLoading;
    const ActivityIndicator* spinner = &loading;
    rx::DisposeBag& bag = disposeBag();
    bag.insert(rx::merge(input.getData, input.reloadTrigger)
                   .flatMapLatest([=](const rx::Unit&) { return trackActivity(trackActivity(load(), *hud), *spinner); })
                   .subscribe([list](const QList<BVDeviceManagementModel>& items) { list.accept(items); }));
    const auto endHeader = refreshInputs.endHeaderRefresh;
    const auto endFooter = refreshInputs.endFooterRefresh;
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([=](const rx::Unit&) { return trackActivity(load(), *spinner); })
                   .subscribe([list, endHeader](const QList<BVDeviceManagementModel>& items) {
                       list.accept(items);
                       endHeader.onNext(rx::Unit{});
                   }));
    bag.insert(list.asObservable().subscribe([endFooter](const QList<BVDeviceManagementModel>&) { endFooter.onNext(BVFooterState::Hidden); }));
    return {list.asObservable()};
}

struct BVDeviceManagementViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVDeviceManagementViewController* screen = nullptr;
    QPointer<kit::CollectionView> collection;
    QList<BVDeviceManagementModel> list;
    kit::Label* header = nullptr;
    kit::Label* footer = nullptr;
    rx::PublishSubject<rx::Unit> getData;

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVDeviceManagementCell*>(view->dequeueReusableCell(kDeviceCellId, path));
        if (path.item() >= 0 && path.item() < list.size()) cell->configure(list.at(path.item()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        return QSizeF(screenWidth() - scaledToWidth(2 * kDeviceList.side), scaledToWidth(kDeviceList.rowHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return kit::Insets{textBlock(header), scaledToWidth(kDeviceList.side), textBlock(footer) + bottomSafeAreaInset(), scaledToWidth(kDeviceList.side)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kDeviceList.rowGap); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->selectRow(path.item()); }

    // The height the header or footer takes: its text and 20, whichever offset the text has in it.
    static double textBlock(kit::Label* label) {
        if (!label) return 0;
        return wrappedTextHeight(label->text(), appFont(scaledToWidth(kDeviceList.noteFont)), screenWidth() - scaledToWidth(2 * kDeviceList.side)) + scaledToWidth(kDeviceList.noteRoom);
    }
};

BVDeviceManagementViewController::BVDeviceManagementViewController(QObject* parent)
    : BVBaseCollectionController<BVDeviceManagementViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

BVDeviceManagementViewController::~BVDeviceManagementViewController() {
    if (d->collection) {
        d->collection->setDataSource(nullptr);
        d->collection->setCollectionDelegate(nullptr);
    }
}

const QList<BVDeviceManagementModel>& BVDeviceManagementViewController::list() const { return d->list; }
kit::Label* BVDeviceManagementViewController::headerLabel() const { return d->header; }

void BVDeviceManagementViewController::setupUI() {
    setTitle(sys::localized(QStringLiteral("设备管理")));
    kit::CollectionView* list = collectionView();
    d->collection = list;
    list->registerCell<BVDeviceManagementCell>(kDeviceCellId);
    list->setDataSource(d.get());
    list->setCollectionDelegate(d.get());
    view()->addSubview(list);
    d->header = themedLabel(kDeviceList.noteFont, kit::FontWeight::Regular, GlobalPicker::themeTextDeviceNote());
    d->header->setNumberOfLines(0);
    d->header->setText(headerText());
    d->footer = themedLabel(kDeviceList.noteFont, kit::FontWeight::Regular, GlobalPicker::themeTextDeviceNote());
    d->footer->setNumberOfLines(0);
    d->footer->setText(footerText());
    list->addSubview(d->header);
    list->addSubview(d->footer);
}

void BVDeviceManagementViewController::viewDidLayoutSubviews() {
    BVBaseCollectionController<BVDeviceManagementViewModel>::viewDidLayoutSubviews();
    const QRectF bounds = view()->bounds();
    const double top = navigationBarTotalHeight();
    collectionView()->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
    const double width = bounds.width() - scaledToWidth(2 * kDeviceList.side);
    const double headerHeight = wrappedTextHeight(d->header->text(), appFont(scaledToWidth(kDeviceList.noteFont)), width);
    d->header->setFrame({scaledToWidth(kDeviceList.side), scaledToWidth(kDeviceList.headerTop), width, headerHeight});
    const double rows = d->list.size() * scaledToWidth(kDeviceList.rowHeight) + std::max<qsizetype>(0, d->list.size() - 1) * scaledToWidth(kDeviceList.rowGap);
    const double footerTop = Private::textBlock(d->header) + rows + scaledToWidth(kDeviceList.footerGap);
    d->footer->setFrame({scaledToWidth(kDeviceList.side), footerTop, width, wrappedTextHeight(d->footer->text(), appFont(scaledToWidth(kDeviceList.noteFont)), width)});
}

void BVDeviceManagementViewController::viewDidLoad() {
    BVBaseCollectionController<BVDeviceManagementViewModel>::viewDidLoad();
    BVDeviceManagementViewModel& vm = viewModel();
    const auto output = vm.transform({reloadTrigger.asObservable(), d->getData.asObservable()});
    subscribeFor(this, output.list, [](BVDeviceManagementViewController& screen, const QList<BVDeviceManagementModel>& list) {
        screen.showList(list);
    });
    subscribeFor(this, vm.hudLoading.asObservable(), [](BVDeviceManagementViewController& screen, bool loading) {
        BVLoading::loadingBinder(screen.view(), loading);
    });
    d->getData.onNext(rx::Unit());
}

void BVDeviceManagementViewController::showList(const QList<BVDeviceManagementModel>& list) {
    d->list = list;
    collectionView()->reloadData();
    view()->setNeedsLayout();
}

void BVDeviceManagementViewController::selectRow(int index) {
    if (index < 0 || index >= d->list.size() || !navigationController()) return;
    auto* detail = new BVDeviceDetailViewController;
    detail->model = d->list.at(index);
    navigationController()->pushViewController(detail, true);
}

#include "moc_BVDeviceManagementViewController.cpp"
