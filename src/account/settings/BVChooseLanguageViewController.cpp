#include "account/settings/BVChooseLanguageViewController.h"

#include "account/palette/AccountPalette.h"
#include "account/settings/BVChooseLanguageViewModel.h"
#include "account/settings/BVSettingsList.h"
#include "account/settings/BVAccountSetCell.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/graphic/CheckMarkImageView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "kit/Geometry.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

namespace {

// Design lengths of the language list.
struct LanguageListStyle {
    double rowHeight = 48;
    double side = Design::sideInset;
    double vertical = 12;
    double flagLeading = 14;
    double flagSize = 22;
    double nameGap = 6;
    double checkSize = 16;
    double checkTrailing = 16;
    double lineInset = 16;
    double buttonTrailing = 14;
    double flagFont = Design::subtitleFont;
    double nameFont = Design::bodyFont;
    double buttonFont = Design::bodyFont; // the done button's
    double buttonHitVertical = 6;  // the done button's touch area beyond its top and bottom
    double buttonHitSide = 16;     // and beyond its sides
};
constexpr LanguageListStyle kLanguage;
constexpr double kLanguageCardRadius = 14;
constexpr int kLanguageLineTag = 100;
const QString kChooseLanguageCell = QStringLiteral("cell");

} // namespace

BVChooseLanguageCell::BVChooseLanguageCell(const QString& identifier)
    : kit::CollectionViewCell(identifier), m_iconLabel(new kit::Label), m_titleLabel(new kit::Label),
      m_stateImageView(makeCheckMarkImageView()), m_lineView(new kit::View) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setClipsToBounds(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_lineView->setTag(kLanguageLineTag);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    for (kit::View* v : {static_cast<kit::View*>(m_iconLabel), static_cast<kit::View*>(m_titleLabel),
                         static_cast<kit::View*>(m_stateImageView), m_lineView})
        contentView()->addSubview(v);
    QPointer<BVChooseLanguageCell> weak(this);
    m_observer = sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::languageDidChange, [weak](const sys::Notification&) {
        if (weak) weak->applyDirection();
    });
    applyDirection();
}

BVChooseLanguageCell::~BVChooseLanguageCell() { sys::NotificationCenter::defaultCenter().removeObserver(m_observer); }

void BVChooseLanguageCell::applyDirection() {
    m_rightToLeft = isInterfaceRightToLeft();
    const kit::LayoutDirection direction = m_rightToLeft ? kit::LayoutDirection::RightToLeft : kit::LayoutDirection::LeftToRight;
    setSemanticDirection(direction);
    contentView()->setSemanticDirection(direction);
    setNeedsLayout();
}

void BVChooseLanguageCell::configure(const QString& flag, const QString& name, bool checked) {
    m_iconLabel->setText(flag);
    m_titleLabel->setText(name);
    m_stateImageView->setHidden(!checked);
    setNeedsLayout();
}

void BVChooseLanguageCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    m_iconLabel->setFont(appFont(scaledToWidth(kLanguage.flagFont)));
    m_titleLabel->setFont(appFont(scaledToWidth(kLanguage.nameFont), kit::FontWeight::Medium));
    const double flag = scaledToWidth(kLanguage.flagSize);
    m_iconLabel->setFrame(QRectF(scaledToWidth(kLanguage.flagLeading), midY - flag / 2, flag, flag));
    const double check = scaledToWidth(kLanguage.checkSize);
    const double checkX = b.width() - scaledToWidth(kLanguage.checkTrailing) - check;
    m_stateImageView->setFrame(QRectF(checkX, midY - check / 2, check, check));
    const double titleX = m_iconLabel->frame().right() + scaledToWidth(kLanguage.nameGap);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(titleX, midY - title.height() / 2, std::max(0.0, std::min(title.width(), checkX - titleX)), title.height()));
    const double hairline = settingsHairline();
    m_lineView->setFrame(QRectF(scaledToWidth(kLanguage.lineInset), b.height() - hairline, b.width() - 2 * scaledToWidth(kLanguage.lineInset), hairline));
    if (m_rightToLeft) mirrorSettingsRow(contentView(), b.width());
}

void rebuildRootAfterLanguageChange() {
    // The start-up popups have been seen; the rebuilt tabs do not show them a second time.
    BVStartupPopupsStore::shared().startupPopupsDone = true;
    if (kit::Window* window = currentKeyWindow()) window->setRootViewController(nullptr);
    if (kit::Window* window = currentKeyWindow()) {
        // The window holds the reading direction of the language it was opened in; the new root
        // is laid out in the new one, so that edges and arrows agree.
        window->setLanguage(BVLanguageManager::shared().currentLanguage());
        if (auto* root = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(BVScreenName::tabBar)))
            window->setRootViewController(root);
    }
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::languageDidChange);
}

BVChooseLanguageViewController::BVChooseLanguageViewController(QObject* parent) : BVBaseViewController(parent) {}

BVChooseLanguageViewController::~BVChooseLanguageViewController() {
    BVSettingsList::detach(m_collectionView);
}

void BVChooseLanguageViewController::viewDidLoad() {
    BVBaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("选择语言")));
    m_rightButton = new kit::Button(sys::localized(QStringLiteral("完成")));
    m_rightButton->titleLabel()->setFont(appFont(scaledToWidth(kLanguage.buttonFont)));
    m_rightButton->titleLabel()->setNumberOfLines(0);
    const double hitVertical = scaledToWidth(kLanguage.buttonHitVertical), hitSide = scaledToWidth(kLanguage.buttonHitSide);
    setHitAreaInsets(m_rightButton, {hitVertical, hitSide, hitVertical, hitSide});
    xNavBar()->contentView()->addSubview(m_rightButton);
    m_rightButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kLanguage.buttonTrailing));
        make.centerY().equalToSuperview();
    });
    m_collectionView = BVSettingsList::make(this, this, this, [button = QPointer<kit::Button>(m_rightButton)] {
        if (button) button->titleLabel()->setFont(appFont(scaledToWidth(kLanguage.buttonFont)));
    });
    m_collectionView->registerCell(kChooseLanguageCell, [] { return new BVChooseLanguageCell(kChooseLanguageCell); });
    bindViewModel();
}

void BVChooseLanguageViewController::bindViewModel() {
    const auto output = viewModel().transform({m_itemSelect.asObservable(), m_doneTrigger.asObservable()});
    QPointer<BVChooseLanguageViewController> weak(this);
    m_bag.insert(output.list.subscribe([weak](const QList<BVChooseLanguageModel>& list) {
        if (!weak) return;
        weak->m_list = list;
        if (weak->m_collectionView) weak->m_collectionView->reloadData();
    }));
    m_bag.insert(output.buttonAlpha.subscribe([weak](double alpha) {
        if (weak) weak->applyButtonAlpha(alpha);
    }));
    m_bag.insert(output.changeSuccess.subscribe([](const rx::Unit&) { rebuildRootAfterLanguageChange(); }));
    m_bag.insert(BVProgressHUD::loadingBinder(viewModel().batchLoading().distinctUntilChanged().skip(1)));
    auto done = m_doneTrigger;
    m_rightButton->addAction(kit::ControlEvent::TouchUpInside, [done] { done.accept(rx::Unit{}); });
}

// Done is tappable only fully opaque, in the accent colour.
void BVChooseLanguageViewController::applyButtonAlpha(double alpha) {
    if (!m_rightButton) return;
    m_rightButton->setAlpha(alpha);
    const bool enabled = alpha == 1.0;
    kit::Theme::unbind(m_rightButton, QStringLiteral("languageDoneTitle"));
    if (enabled) {
        m_rightButton->setTitleColor(GlobalPicker::themeBlueColor());
    } else {
        QPointer<kit::Button> button(m_rightButton);
        kit::Theme::bind(m_rightButton, QStringLiteral("languageDoneTitle"), [button](int index) {
            if (button) button->setTitleColor(GlobalPicker::themeTextPrimary().at(index));
        });
    }
    m_rightButton->setUserInteractionEnabled(enabled);
}

BVChooseLanguageCell* BVChooseLanguageViewController::row(int index) const {
    return m_collectionView ? dynamic_cast<BVChooseLanguageCell*>(m_collectionView->cellForItem({0, index})) : nullptr;
}

kit::CollectionViewCell* BVChooseLanguageViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* cell = static_cast<BVChooseLanguageCell*>(view->dequeueReusableCell(kChooseLanguageCell, path));
    const int i = path.item();
    const int n = int(m_list.size());
    const BVChooseLanguageModel& entry = m_list[i];
    cell->configure(entry.country, entry.name, entry.isCheck);
    kit::View* content = cell->contentView();
    if (n == 1) {
        content->setCornerRadius(kLanguageCardRadius);
        content->setMaskedCorners(kit::AllCorners);
    } else if (i == 0) {
        content->setCornerRadius(kLanguageCardRadius);
        content->setMaskedCorners(kit::TopCorners);
    } else if (i == n - 1) {
        content->setCornerRadius(kLanguageCardRadius);
        content->setMaskedCorners(kit::BottomCorners);
    } else {
        content->setCornerRadius(0);
    }
    if (kit::View* line = content->viewWithTag(kLanguageLineTag)) line->setHidden(i == n - 1);
    return cell;
}

std::optional<QSizeF> BVChooseLanguageViewController::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) {
    return QSizeF(screenWidth() - scaledToWidth(2 * kLanguage.side), scaledToWidth(kLanguage.rowHeight));
}

std::optional<kit::Insets> BVChooseLanguageViewController::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kLanguage.side), vertical = scaledToWidth(kLanguage.vertical);
    return kit::Insets{vertical, side, vertical, side};
}

#include "moc_BVChooseLanguageViewController.cpp"
