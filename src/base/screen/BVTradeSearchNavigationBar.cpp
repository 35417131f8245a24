#include "base/screen/BVTradeSearchNavigationBar.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SettledSearchText.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/OwningViewController.h"
#include "base/palette/BasePalette.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

namespace {

// Design lengths of the search bar and its field, scaled to the screen width where used.
struct TradeSearchBarStyle {
    // The field
    double fontSize = 12;
    double iconSide = 12;
    double iconInset = 10;              // before the icon and between it and the text
    double textTrailing = 12;
    // The bar
    double backWidth = 31;
    double backImageInset = 14;         // the arrow from the button's leading edge
    double fieldTrailing = 16;
};
constexpr TradeSearchBarStyle kTradeSearchBar{};

// Unscaled: the field's corners and height.
constexpr double kSearchFieldCornerRadius = 10;
constexpr double kSearchFieldHeight = 32;

} // namespace

BVTradeSearchTextFiledView::BVTradeSearchTextFiledView(QWidget* parent)
    : kit::View(parent), m_iconImageView(new kit::ImageView), m_textField(new kit::TextField) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundSearchBar());
    setCornerRadius(kSearchFieldCornerRadius);
    setClipsToBounds(true);
    kit::themeImage(m_iconImageView, kit::ImagePicker{QStringLiteral("country_search_lt"), QStringLiteral("country_search")});
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    m_textField->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    kit::Theme::bind(m_textField, QStringLiteral("searchColours"), [this](int index) {
        m_textField->setTextColor(GlobalPicker::themeTextPrimary().at(index));
        m_textField->setPlaceholderColor(GlobalPicker::themeTextPlaceholder().at(index));
        m_iconImageView->setImage(kit::Image::named(index == 0 ? QStringLiteral("country_search_lt") : QStringLiteral("country_search")));
    });
    addSubview(m_iconImageView);
    addSubview(m_textField);
}

BVTradeSearchTextFiledView::~BVTradeSearchTextFiledView() = default;

// Font and placeholder again at every pass, so a new interface language shows.
void BVTradeSearchTextFiledView::layoutSubviews() {
    m_textField->setFont(appFont(scaledToWidth(kTradeSearchBar.fontSize), kit::FontWeight::Medium));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("输入品种名称/代码搜索")));
    const QRectF b = bounds();
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    const double icon = scaledToWidth(kTradeSearchBar.iconSide), inset = scaledToWidth(kTradeSearchBar.iconInset);
    place(m_iconImageView, inset, (b.height() - icon) / 2, icon, icon);
    const double lead = inset + icon + inset, trail = scaledToWidth(kTradeSearchBar.textTrailing);
    const double width = std::max(0.0, b.width() - lead - trail);
    place(m_textField, lead, 0, width, b.height());
}

BVTradeSearchNavigationBar::BVTradeSearchNavigationBar(QWidget* parent)
    : kit::View(parent), m_leftButton(new kit::Button), m_searchView(new BVTradeSearchTextFiledView) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_leftButton->setBackgroundColor(Qt::transparent);
    m_leftButton->setImage(kit::Image::named(isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr"))
                               .withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(m_leftButton, QStringLiteral("tint"),
                     [button = m_leftButton](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    addSubview(m_leftButton);
    addSubview(m_searchView);
    rx::DisposeBag& bag = objectDisposeBag(this);
    m_leftButton->tap().subscribe([this](const rx::Unit&) { leftButtonAction(); }).disposed(bag);
    // A picked recent search also enters the wait, so that a typed text still resting there cannot
    // replace it when the wait ends.
    auto picked = std::make_shared<rx::PublishRelay<QString>>();
    settledSearchText(rx::merge(m_searchView->textField()->textValues(), picked->asObservable())).bind(searchText).disposed(bag);
    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::historySearchClick),
                 [picked](BVTradeSearchNavigationBar& bar, const BVHistorySearchPick& pick) {
                     bar.m_searchView->textField()->setText(pick.text);
                     picked->accept(pick.text);
                     bar.searchText.accept(pick.text);
                 });
}

BVTradeSearchNavigationBar::~BVTradeSearchNavigationBar() = default;

void BVTradeSearchNavigationBar::leftButtonAction() {
    kit::ViewController* owner = owningViewController(this);
    if (owner && owner->navigationController()) owner->navigationController()->popViewController(true);
}

void BVTradeSearchNavigationBar::layoutSubviews() {
    const QRectF b = bounds();
    const bool rtl = isInterfaceRightToLeft();
    const double back = scaledToWidth(kTradeSearchBar.backWidth), barHeight = navigationBarHeight();
    const double top = b.height() - barHeight;
    const kit::LeadingPlacer place{b.width(), rtl};
    place(m_leftButton, 0, top, back, barHeight);
    m_leftButton->setImageEdgeInsets(rtl ? kit::Insets{0, 0, 0, scaledToWidth(kTradeSearchBar.backImageInset)}
                                         : kit::Insets{0, scaledToWidth(kTradeSearchBar.backImageInset), 0, 0});
    const double trail = scaledToWidth(kTradeSearchBar.fieldTrailing);
    const double width = std::max(0.0, b.width() - back - trail);
    place(m_searchView, back, top + (barHeight - kSearchFieldHeight) / 2, width, kSearchFieldHeight);
}

#include "moc_BVTradeSearchNavigationBar.cpp"
