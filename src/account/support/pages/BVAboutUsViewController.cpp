#include "account/support/pages/BVAboutUsViewController.h"

#include "account/settings/BVAccountSetCell.h"
#include "account/support/pages/BVAboutUsViewModel.h"
#include "account/support/pages/BVAboutWebViewController.h"
#include "account/support/help/BVContactUsViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/route/BVCustomerService.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/StoreReview.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the about page, scaled where they are used.
struct AboutPageStyle {
    double headerHeight = 160;
    double logoWidth = 100;
    double logoHeight = 84.5;
    double logoTop = 44;
    double sloganFont = Design::bodyFont;
    double sloganGap = 2;    // the slogan under the logo
    double rowHeight = 48;
    double footerHeight = 12; // under each card
};
constexpr AboutPageStyle kAboutPage{};
// The cards' corners, not scaled.
constexpr double kAboutCardRadius = 14;

// The legal rows of the first card, from its third row on.
constexpr BVStatementType kLegalRows[] = {BVStatementType::customerAgreement, BVStatementType::privacyPolicy,
                                          BVStatementType::productStatement, BVStatementType::riskStatement};

} // namespace

BVAboutUsHeaderView::BVAboutUsHeaderView(QWidget* parent) : kit::View(parent), m_iconImageView(new kit::ImageView), m_valueLabel(new kit::Label) {
    setBackgroundColor(Qt::transparent);
    kit::Theme::bind(m_iconImageView, QStringLiteral("image"), [icon = m_iconImageView](int index) {
        icon->setImage(kit::Image::named(index == 0 ? QStringLiteral("about_logo_lt") : QStringLiteral("about_logo")));
    });
    kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    m_valueLabel->setText(sys::localized(QStringLiteral("是你最好的选择")));
    addSubview(m_iconImageView);
    addSubview(m_valueLabel);
}

void BVAboutUsHeaderView::layoutSubviews() {
    kit::View::layoutSubviews();
    const auto& st = kAboutPage;
    m_valueLabel->setFont(appFont(scaledToWidth(st.sloganFont)));
    const double width = bounds().width();
    const double iconWidth = scaledToWidth(st.logoWidth), iconHeight = scaledToWidth(st.logoHeight), top = scaledToWidth(st.logoTop);
    m_iconImageView->setFrame(QRectF((width - iconWidth) / 2, top, iconWidth, iconHeight));
    const QSizeF label = m_valueLabel->intrinsicContentSize();
    m_valueLabel->setFrame(QRectF((width - label.width()) / 2, top + iconHeight + scaledToWidth(st.sloganGap), label.width(), label.height()));
}

BVAboutUsViewController::BVAboutUsViewController(QObject* parent) : BVBaseViewController<BVAboutUsViewModel>(parent) {
    // Localised once: a language switch shows on the next opening.
    const auto t = [](const char* text) { return sys::localized(QString::fromUtf8(text)); };
    m_data = {{t("版本号"), t("关于 Brisvale"), t("客户协议"), t("隐私政策"), t("产品披露声明"), t("风险披露声明")}, {t("联系我们"), t("去评价")}};
}

BVAboutUsViewController::~BVAboutUsViewController() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setTableDelegate(nullptr);
    }
}

QUrl BVAboutUsViewController::reviewURL() { return sys::StoreReview::writeReviewURL(appStoreIdentifier()); }

void BVAboutUsViewController::viewDidLoad() {
    BVBaseViewController<BVAboutUsViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("关于 Brisvale")));
    m_tableView = makeAccountSetTable(this, this);
    m_headerView = new BVAboutUsHeaderView;
    m_headerView->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kAboutPage.headerHeight)));
    m_tableView->setTableHeaderView(m_headerView);
    view()->addSubview(m_tableView);
    m_tableView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    bindViewModel();
}

void BVAboutUsViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVAboutUsViewModel>::viewDidLayoutSubviews();
    const QRectF frame(0, 0, screenWidth(), scaledToWidth(kAboutPage.headerHeight));
    if (m_headerView && m_headerView->frame() != frame) {
        m_headerView->setFrame(frame);
        m_tableView->setTableHeaderView(m_headerView);
    }
}

void BVAboutUsViewController::bindViewModel() {
    const auto output = viewModel().transform({m_versionTrigger.asObservable(), m_aboutUsTrigger.asObservable(),
                                               m_contactUsTrigger.asObservable(), m_statementTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVAboutUsViewController> self(this);
    bag.insert(output.showVersionMsg.subscribe([](const rx::Unit&) { BVProgressHUD::show(3, sys::localized(QStringLiteral("已是最新版本"))); }));
    bag.insert(output.openStatement.subscribe([self](const BVStatementItemModel& item) {
        if (!self) return;
        const QString route = appendingQueryItems(QStringLiteral("bv://page/info_webview"), {{QStringLiteral("a"), item.url}, {QStringLiteral("b"), item.name}});
        appNavigator().open(route, self->navigationController());
    }));
    bag.insert(output.openAboutUs.subscribe([self](const WebViewUrlItem& item) {
        if (!self || !self->navigationController()) return;
        auto* page = new BVAboutWebViewController;
        page->titleStr = item.title;
        page->webUrl = item.url;
        self->navigationController()->pushViewController(page, true);
    }));
    bag.insert(output.pushContactUs.subscribe([self](const QString& address) {
        if (self) self->presentContactUs(address);
    }));
}

void BVAboutUsViewController::presentContactUs(const QString& address) {
    auto* sheet = new BVContactUsViewController;
    sheet->setSupportEmail(address);
    QPointer<BVAboutUsViewController> self(this);
    sheet->onlineCompletion = [self] {
        if (self) openCustomerService(self);
    };
    sheet->emailCompletion = [address] {
        // One recipient, encoded for the mail program; anything else the server sent opens nothing.
        const QUrl mail = BVOutsideRoutes::mailtoAddress(address);
        kit::Application& app = kit::Application::shared();
        if (!mail.isEmpty() && app.canOpenURL(mail)) app.openURL(mail);
    };
    presentPanModal(this, sheet);
}

void BVAboutUsViewController::selectRow(int section, int row) {
    if (section == 0 && row == 0) m_versionTrigger.onNext(rx::Unit{});
    else if (section == 0 && row == 1) m_aboutUsTrigger.onNext(rx::Unit{});
    else if (section == 0 && row >= 2 && row < 6) m_statementTrigger.onNext(kLegalRows[row - 2]);
    else if (section == 1 && row == 0) m_contactUsTrigger.onNext(rx::Unit{});
    else if (section == 1 && row == 1) sys::StoreReview::open(reviewURL());
}

int BVAboutUsViewController::numberOfSections(kit::TableView*) { return int(m_data.size()); }

int BVAboutUsViewController::numberOfRows(kit::TableView*, int section) { return int(m_data.value(section).size()); }

kit::TableViewCell* BVAboutUsViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVAccountSetCell*>(table->dequeueReusableCell(BVAccountSetCell::reuseIdentifier, path));
    cell->setTitle(m_data.value(path.section).value(path.row));
    cell->setRedDotHidden(true);
    const bool version = path.section == 0 && path.row == 0;
    cell->setCacheSize(version ? std::optional(QStringLiteral("v ") + appVersionString()) : std::nullopt);
    const bool last = path.row == numberOfRows(table, path.section) - 1;
    unsigned corners = 0;
    if (path.row == 0) corners |= kit::TopCorners;
    if (last) corners |= kit::BottomCorners;
    cell->setCardCorners(corners, corners ? kAboutCardRadius : 0);
    cell->setLineHidden(last);
    return cell;
}

std::optional<double> BVAboutUsViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kAboutPage.rowHeight); }

std::optional<double> BVAboutUsViewController::heightForHeader(kit::TableView*, int) { return 0.01; }

std::optional<double> BVAboutUsViewController::heightForFooter(kit::TableView*, int) { return scaledToWidth(kAboutPage.footerHeight); }

kit::View* BVAboutUsViewController::viewForHeader(kit::TableView*, int) { return new kit::View; }

kit::View* BVAboutUsViewController::viewForFooter(kit::TableView*, int) { return new kit::View; }

void BVAboutUsViewController::didSelectRow(kit::TableView*, kit::IndexPath path) { selectRow(path.section, path.row); }

#include "moc_BVAboutUsViewController.cpp"
