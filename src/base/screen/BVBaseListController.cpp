#include "base/screen/BVBaseListController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshBinding.h"
#include "base/refresh/BVRefreshFooter.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVClassRegistry.h"
#include "base/screen/TypeName.h"
#include "kit/View.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the list screens' empty state, scaled to the screen width where used.
struct BaseListStyle {
    double emptyOffset = 50;            // the empty state stands this far above the list's centre
    double emptyTitleFontSize = 13;
};
constexpr BaseListStyle kBaseList{};

} // namespace

BVBaseListController::BVBaseListController(const Defaults& defaults, QObject* parent)
    : BaseViewController(parent),
      m_emptyDataSetTitle(sys::localized(QStringLiteral("暂无数据"))),
      m_emptyDataSetImage(kit::Theme::index() == 0 ? QStringLiteral("empty_lt") : QStringLiteral("empty")),
      m_noConnectionTitle(sys::localized(defaults.noConnectionTitle)),
      m_noConnectionImage(kit::Theme::index() == 0 ? defaults.noConnectionImageDark : defaults.noConnectionImageLight),
      m_emptyOffset(-scaledToWidth(kBaseList.emptyOffset)),
      m_spacing(defaults.imageTitleSpacing) {}

BVBaseListController::~BVBaseListController() = default;

std::shared_ptr<BVBaseViewModel> BVBaseListController::registeredViewModel(const std::type_info& viewModelType) {
    return BVClassRegistry::makeViewModel(unqualifiedTypeName(viewModelType));
}

kit::RefreshHeader* BVBaseListController::refreshHeader() const { return m_header; }
BVRefreshFooter* BVBaseListController::refreshFooter() const { return m_footer; }

void BVBaseListController::setRefreshHeader(kit::RefreshHeader* header) {
    if (!m_list) listView(); // the list comes with its own header first
    if (m_header == header) return;
    delete m_header.data();
    m_header = header;
    if (m_header && m_list) m_header->attach(m_list);
}

void BVBaseListController::setRefreshFooter(BVRefreshFooter* footer) {
    if (!m_list) listView();
    if (m_footer == footer) return;
    delete m_footer.data();
    m_footer = footer;
    if (m_footer && m_list) m_footer->attach(m_list);
}

void BVBaseListController::prepareList(kit::ScrollView* list) {
    m_list = list;
    m_header = new BVRefreshHeader;
    m_header->attach(list);
    m_footer = new BVRefreshFooter;
    m_footer->attach(list);
    kit::EmptyState* empty = kit::EmptyState::of(list);
    empty->setSource(this);
    empty->setDelegate(this);
    kit::Insets inset = list->contentInset();
    inset.bottom = tabBarTotalHeight();
    list->setContentInset(inset);
}

kit::EmptyState* BVBaseListController::emptyState() { return kit::EmptyState::of(listView()); }

void BVBaseListController::followViewModel(BVRefreshViewModel& viewModel) {
    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto loading = isLoading;
    const auto error = isError;
    viewModel.loading.asDriver()
        .drive([loading, error](bool on) {
            // A new load starts afresh: its own failure, if any, is held again when it ends.
            if (on && !loading.value()) error.accept(std::nullopt);
            loading.accept(on);
        })
        .disposed(bag);
    viewModel.error.asDriver().drive([error](const rx::Error& e) { error.accept(e); }).disposed(bag);
}

void BVBaseListController::endSubscriptions() { setObjectDisposeBag(this, rx::DisposeBag()); }

void BVBaseListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    setupUI();
    listView();

    rx::DisposeBag& bag = objectDisposeBag(this);
    BVRefreshViewModel& vm = refreshViewModel();
    QPointer<BVBaseListController> self(this);
    BVRefreshBinding binding{[self] { return self ? self->itemCount() : 0; },
                             [self] { return self && self->isLoadingSkeleton(); }};
    binding.bind(vm, m_header, m_footer, bag);

    // The empty state follows loading and the held error.
    const auto reload = [self](const auto&) {
        if (self && self->listView()) kit::EmptyState::of(self->listView())->reload();
    };
    isLoading.asDriver().distinctUntilChanged().drive(reload).disposed(bag);
    isError.asDriver()
        .map([](const std::optional<rx::Error>& e) { return e.has_value(); })
        .distinctUntilChanged()
        .drive(reload)
        .disposed(bag);

    // A retry from the empty state counts only while a failure is held.
    const auto error = isError;
    const auto trigger = reloadTrigger;
    didTapEmptyView.asObservable()
        .subscribe([error, trigger](const rx::Unit&) {
            if (!error.value()) return;
            error.accept(std::nullopt);
            trigger.onNext(rx::Unit{});
        })
        .disposed(bag);
}

BVListState BVBaseListController::listState() {
    return ::listState(isLoading.value(), itemCount(), isError.value().has_value(),
                       reachabilityConnection.value() != Connection::Unavailable);
}

bool BVBaseListController::showsFailure() const {
    return reachabilityConnection.value() == Connection::Unavailable || isError.value().has_value();
}

kit::AttributedText BVBaseListController::emptyTitle(kit::ScrollView*) {
    kit::TextAttributes attributes;
    attributes.font = appFont(scaledToWidth(kBaseList.emptyTitleFontSize), kit::FontWeight::Medium);
    attributes.color = GlobalPicker::emptyTextGrey();
    return kit::AttributedText(showsFailure() ? noConnectionTitle() : emptyDataSetTitle(), attributes);
}

kit::Image BVBaseListController::emptyImage(kit::ScrollView*) {
    return kit::Image::named(showsFailure() ? noConnectionImage() : emptyDataSetImage());
}

double BVBaseListController::emptySpacing(kit::ScrollView*) { return scaledToWidth(m_spacing); }

void BVBaseListController::emptyStateTapped(kit::ScrollView*, kit::View*) { didTapEmptyView.onNext(rx::Unit{}); }

#include "moc_BVBaseListController.cpp"
