#include "account/settings/BVTradingSetupViewController.h"

#include "account/palette/AccountPalette.h"
#include "account/settings/BVSettingsList.h"
#include "account/settings/BVAccountChartTypeViewController.h"
#include "account/settings/BVAccountSetCell.h"
#include "base/display/DesignValues.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVSheetCompletion.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/settings/BVOneClickSetting.h"
#include "kit/Geometry.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QVariant>

namespace {

// Design lengths of the trade settings list.
struct TradingSetupStyle {
    double rowHeight = 48;
    double side = Design::sideInset;
    double vertical = 12;
    double spacing = 16;
    double titleLeading = 16;
    double arrowSize = 12;
    double infoSize = 10;
    double infoGap = 4;
    double infoHitArea = 8;
    double switchTrailing = 16;
    double lineInset = 16;
    double titleFont = Design::bodyFont;
    double arrowTrailing = 16;
};
constexpr TradingSetupStyle kSetup;
constexpr double kSetupCardRadius = 14;
constexpr double kSetupSwitchScale = 0.8;
constexpr int kLineTag = 100;
constexpr int kQuickCloseTag = 0;
constexpr int kQuickOpenTag = 1;

const QString kOneCell = QStringLiteral("cell1");
const QString kTwoCell = QStringLiteral("cell2");

void setupTitle(kit::Label* label) {
    kit::themeTextColor(label, GlobalPicker::themeTextSoft());
    label->setFont(appFont(scaledToWidth(kSetup.titleFont), kit::FontWeight::Medium));
}

kit::View* setupLine() {
    auto* line = new kit::View;
    line->setTag(kLineTag);
    kit::themeBackgroundColor(line, GlobalPicker::themeRowSeparator());
    return line;
}

void layoutSetupLine(kit::View* line, const QRectF& b) {
    const double hairline = settingsHairline();
    const double inset = scaledToWidth(kSetup.lineInset);
    line->setFrame(QRectF(inset, b.height() - hairline, b.width() - 2 * inset, hairline));
}

// Corners of a row's card by its place in the section; the last row has no hairline.
void shapeSetupRow(kit::CollectionViewCell* cell, int row, int rows) {
    unsigned corners = 0;
    if (rows == 1) corners = kit::AllCorners;
    else if (row == 0) corners = kit::TopCorners;
    else if (row == rows - 1) corners = kit::BottomCorners;
    cell->contentView()->setCornerRadius(corners ? kSetupCardRadius : 0);
    cell->contentView()->setMaskedCorners(corners ? corners : unsigned(kit::AllCorners));
    if (kit::View* line = cell->contentView()->viewWithTag(kLineTag)) line->setHidden(row == rows - 1);
}

} // namespace

BVTradingSetupOneCell::BVTradingSetupOneCell(const QString& identifier)
    : kit::CollectionViewCell(identifier), m_titleLabel(new kit::Label), m_arrowImageView(makeSettingsArrowImageView()),
      m_lineView(setupLine()) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setClipsToBounds(true);
    setupTitle(m_titleLabel);
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_arrowImageView), m_lineView})
        contentView()->addSubview(v);
}

void BVTradingSetupOneCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = bounds();
    setupTitle(m_titleLabel);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(scaledToWidth(kSetup.titleLeading), (b.height() - title.height()) / 2, title.width(), title.height()));
    const double arrow = scaledToWidth(kSetup.arrowSize);
    m_arrowImageView->setFrame(QRectF(b.width() - scaledToWidth(kSetup.arrowTrailing) - arrow, (b.height() - arrow) / 2, arrow, arrow));
    layoutSetupLine(m_lineView, b);
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

BVTradingSetupTwoCell::BVTradingSetupTwoCell(const QString& identifier)
    : kit::CollectionViewCell(identifier), m_titleLabel(new kit::Label), m_infoButton(new kit::Button), m_stateSwitch(new kit::Switch),
      m_lineView(setupLine()) {
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    contentView()->setClipsToBounds(true);
    setupTitle(m_titleLabel);
    BVSettingsList::setInfoImage(m_infoButton);
    const double grow = kSetup.infoHitArea;
    setHitAreaInsets(m_infoButton, {grow, grow, grow, grow});
    m_stateSwitch->setScale(kSetupSwitchScale);
    m_stateSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_infoButton),
                         static_cast<kit::View*>(m_stateSwitch), m_lineView})
        contentView()->addSubview(v);
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (didTapInfo) didTapInfo(tag());
    });
    m_stateSwitch->addAction(kit::ControlEvent::ValueChanged, [this] {
        if (stateSwitchAction) stateSwitchAction(tag(), m_stateSwitch);
    });
}

void BVTradingSetupTwoCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = bounds();
    setupTitle(m_titleLabel);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(scaledToWidth(kSetup.titleLeading), (b.height() - title.height()) / 2, title.width(), title.height()));
    const double info = scaledToWidth(kSetup.infoSize);
    m_infoButton->setFrame(QRectF(m_titleLabel->frame().right() + scaledToWidth(kSetup.infoGap), m_titleLabel->frame().center().y() - info / 2, info, info));
    const QSizeF sw = m_stateSwitch->intrinsicContentSize();
    m_stateSwitch->setFrame(QRectF(b.width() - scaledToWidth(kSetup.switchTrailing) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height()));
    layoutSetupLine(m_lineView, b);
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

BVTradingSetupViewController::BVTradingSetupViewController(QObject* parent) : BaseViewController(parent) {
    m_list = {{sys::localized(QStringLiteral("图表类型")), sys::localized(QStringLiteral("指标设置"))},
              {sys::localized(QStringLiteral("快捷平仓")), sys::localized(QStringLiteral("快捷开仓")),
               sys::localized(QStringLiteral("保证金水平提醒"))}};
}

BVTradingSetupViewController::~BVTradingSetupViewController() {
    BVSettingsList::detach(m_collectionView);
}

void BVTradingSetupViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("交易设置")));
    m_collectionView = BVSettingsList::make(this, this, this);
    m_collectionView->registerCell(kOneCell, [] { return new BVTradingSetupOneCell(kOneCell); });
    m_collectionView->registerCell(kTwoCell, [] { return new BVTradingSetupTwoCell(kTwoCell); });
}

kit::CollectionViewCell* BVTradingSetupViewController::row(int section, int item) const {
    return m_collectionView ? m_collectionView->cellForItem({section, item}) : nullptr;
}

kit::CollectionViewCell* BVTradingSetupViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    const int item = path.item();
    const int rows = numberOfItems(view, path.section);
    if (path.section == 0) {
        auto* cell = static_cast<BVTradingSetupOneCell*>(view->dequeueReusableCell(kOneCell, path));
        cell->titleLabel()->setText(m_list[0].value(item));
        shapeSetupRow(cell, item, rows);
        return cell;
    }
    auto* cell = static_cast<BVTradingSetupTwoCell*>(view->dequeueReusableCell(kTwoCell, path));
    cell->setTag(item);
    cell->titleLabel()->setText(m_list[1].value(item));
    const bool stored[] = {BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose), BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder),
                           BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder)};
    cell->stateed = stored[std::clamp(item, 0, 2)];
    cell->stateSwitch()->setOn(*cell->stateed, false);
    QPointer<BVTradingSetupViewController> weak(this);
    cell->didTapInfo = [weak](int tag) {
        if (weak) weak->didTapInfo(tag);
    };
    cell->stateSwitchAction = [weak](int tag, kit::Switch* stateSwitch) {
        if (weak) weak->switchChanged(tag, stateSwitch);
    };
    shapeSetupRow(cell, item, rows);
    return cell;
}

void BVTradingSetupViewController::presentSheet(const QString& name) {
    auto* sheet = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(name));
    if (!sheet) {
        qDebug().noquote() << QStringLiteral("[trade settings] %1 is not in this build").arg(name);
        return;
    }
    presentPanModal(this, sheet);
}

// The switch goes back off at once; only the sheet's confirmation turns it on.
void BVTradingSetupViewController::confirmThenSwitchOn(const QString& name, kit::Switch* stateSwitch, std::function<void()> confirmed) {
    auto* sheet = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(name));
    QPointer<kit::Switch> flipped(stateSwitch);
    if (sheet) {
        sheet->setProperty("completion", QVariant::fromValue(BVSheetCompletion([flipped, confirmed] {
            if (flipped) flipped->setOn(true, true);
            confirmed();
        })));
        presentPanModal(this, sheet);
    } else {
        qDebug().noquote() << QStringLiteral("[trade settings] %1 is not in this build").arg(name);
    }
    if (stateSwitch) stateSwitch->setOn(false, false);
}

void BVTradingSetupViewController::switchChanged(int tag, kit::Switch* stateSwitch) {
    const bool on = stateSwitch && stateSwitch->isOn();
    if (tag == kQuickCloseTag) {
        if (!on) {
            BVUserDefaults::set(false, BVUserDefaultsKey::quickClose);
            return;
        }
        confirmThenSwitchOn(isIPad() ? BVScreenName::closeAllConfirmForTablet : BVScreenName::closeAllConfirm, stateSwitch,
                            [] { BVUserDefaults::set(true, BVUserDefaultsKey::quickClose); });
    } else if (tag == kQuickOpenTag) {
        if (!on) {
            BVOneClickSetting::store(false);
            return;
        }
        confirmThenSwitchOn(isIPad() ? BVScreenName::oneClickConfirmForTablet : BVScreenName::oneClickConfirm, stateSwitch,
                            [] { BVOneClickSetting::store(true); });
    } else {
        BVUserDefaults::set(on, BVUserDefaultsKey::marginRatioReminder);
    }
}

void BVTradingSetupViewController::didTapInfo(int index) {
    if (index == kQuickCloseTag) {
        presentSheet(isIPad() ? BVScreenName::closeAllAlertForTablet : BVScreenName::closeAllAlert);
    } else if (index == kQuickOpenTag) {
        presentSheet(isIPad() ? BVScreenName::oneClickAlertForTablet : BVScreenName::oneClickAlert);
    } else {
        const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                                  {{QStringLiteral("a"), sys::localized(QStringLiteral("保证金水平提醒"))},
                                                   {QStringLiteral("b"), sys::localized(QStringLiteral("保证金水平提醒描述"))}});
        appNavigator().open(route, this);
    }
}

void BVTradingSetupViewController::didSelectItem(kit::CollectionView*, kit::IndexPath path) {
    if (path.section != 0) return;
    kit::NavigationController* stack = navigationController();
    if (path.item() == 0) {
        if (stack) stack->pushViewController(new BVAccountChartTypeViewController, true);
    } else {
        appNavigator().open(QStringLiteral("bv://trade/indicator/settings"), stack);
    }
}

std::optional<QSizeF> BVTradingSetupViewController::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) {
    return QSizeF(screenWidth() - scaledToWidth(2 * kSetup.side), scaledToWidth(kSetup.rowHeight));
}

std::optional<kit::Insets> BVTradingSetupViewController::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = scaledToWidth(kSetup.side), vertical = scaledToWidth(kSetup.vertical);
    return kit::Insets{vertical, side, vertical, side};
}

std::optional<double> BVTradingSetupViewController::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return scaledToWidth(kSetup.spacing);
}

#include "moc_BVTradingSetupViewController.cpp"
