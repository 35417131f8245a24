#include "account/settings/BVThemeManagerViewController.h"

#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVScreenAlwaysOnView.h"
#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "kit/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/window/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

namespace {

// Design lengths of the theme screen.
struct ThemeScreenStyle {
    double side = 16;
    double top = 16;
    double topHeight = 262;
    double rowGap = 14;
    double rowHeight = 46;
    double tipLeading = 30;
    double tipGap = 10;
    double alwaysOnGap = 20;
    double previewTop = 36;
    double previewWidth = 87;
    double previewHeight = 157;
    double markGap = 16;
    double markSize = 14;
    double captionGap = 2;
};
constexpr ThemeScreenStyle kTheme;
constexpr double kTopViewRadius = 14;
constexpr double kRowRadius = 12;
constexpr int kLightTag = 1;
constexpr int kDarkTag = 2;

kit::Image markImage(bool chosen) {
    return chosen ? kit::Image::named(QStringLiteral("mg_sel")).withRenderingMode(kit::Image::RenderingMode::Template)
                  : kit::Image::named(QStringLiteral("mg_nol"));
}

} // namespace

BVThemeSelectButton::BVThemeSelectButton(const QString& preview, const QString& caption)
    : m_showImageView(new kit::ImageView(kit::Image::named(preview))), m_selectImageView(new kit::ImageView),
      m_infoLabel(new kit::Label(caption)) {
    m_selectImageView->setTintColor(GlobalPicker::themeBlueColor());
    kit::themeTextColor(m_infoLabel, GlobalPicker::themeTextPrimary());
    for (kit::View* v : {static_cast<kit::View*>(m_showImageView), static_cast<kit::View*>(m_selectImageView), static_cast<kit::View*>(m_infoLabel)}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    setChosen(false);
}

void BVThemeSelectButton::setChosen(bool chosen) {
    m_isChosen = chosen;
    m_selectImageView->setImage(markImage(chosen));
}

void BVThemeSelectButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const auto s = [](double v) { return scaledToWidth(v); };
    const QRectF b = bounds();
    const double w = s(kTheme.previewWidth), h = s(kTheme.previewHeight);
    m_showImageView->setFrame(QRectF((b.width() - w) / 2, s(kTheme.previewTop), w, h));
    m_infoLabel->setFont(appFont(s(14)));
    const QSizeF caption = m_infoLabel->intrinsicContentSize();
    const double mark = s(kTheme.markSize);
    const double rowWidth = mark + s(kTheme.captionGap) + caption.width();
    const double rowTop = m_showImageView->frame().bottom() + s(kTheme.markGap);
    const double rowHeight = std::max(mark, caption.height());
    const double x = (b.width() - rowWidth) / 2;
    m_selectImageView->setFrame(QRectF(x, rowTop + (rowHeight - mark) / 2, mark, mark));
    m_infoLabel->setFrame(QRectF(x + mark + s(kTheme.captionGap), rowTop + (rowHeight - caption.height()) / 2, caption.width(), caption.height()));
    if (isInterfaceRightToLeft()) {
        mirrorSettingsRow(this, b.width());
    }
}

BVThemeTopView::BVThemeTopView()
    : m_lightButton(new BVThemeSelectButton(QStringLiteral("mg_bg"), sys::localized(QStringLiteral("浅色模式")))),
      m_darkButton(new BVThemeSelectButton(QStringLiteral("mg_bg_lt"), sys::localized(QStringLiteral("深色模式")))) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kTopViewRadius);
    m_lightButton->setTag(kLightTag);
    m_darkButton->setTag(kDarkTag);
    addSubview(m_lightButton);
    addSubview(m_darkButton);
    m_lightButton->addAction(kit::ControlEvent::TouchUpInside, [this] { themeSelect(kLightTag); });
    m_darkButton->addAction(kit::ControlEvent::TouchUpInside, [this] { themeSelect(kDarkTag); });
    // The marks follow the theme while the system decides it.
    kit::Theme::bind(this, QStringLiteral("themeMarks"), [this](int index) {
        if (BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) markTheme(index);
    });
    markTheme(kit::Theme::index());
}

void BVThemeTopView::markTheme(int index) {
    m_lightButton->setChosen(index == 1);
    m_darkButton->setChosen(index == 0);
}

void BVThemeTopView::themeSelect(int tag) {
    if (clickBlock) clickBlock();
    const int index = tag == kLightTag ? 1 : 0;
    BVThemeManagerViewController::applyTheme(index);
    markTheme(index);
}

void BVThemeTopView::layoutSubviews() {
    const QRectF b = bounds();
    const double half = b.width() / 2;
    m_lightButton->setFrame(QRectF(0, 0, half, b.height()));
    m_darkButton->setFrame(QRectF(half, 0, b.width() - half, b.height()));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

BVSystemSelectionView::BVSystemSelectionView() : m_titleLabel(new kit::Label), m_selectSwitch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(kRowRadius);
    m_titleLabel->setText(sys::localized(QStringLiteral("跟随系统")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_selectSwitch->setScale(0.8);
    m_selectSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    m_selectSwitch->setOn(BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem));
    m_selectSwitch->addAction(kit::ControlEvent::ValueChanged, [this] {
        if (onChange) onChange(m_selectSwitch->isOn());
    });
    addSubview(m_titleLabel);
    addSubview(m_selectSwitch);
}

void BVSystemSelectionView::layoutSubviews() {
    const auto s = [](double v) { return scaledToWidth(v); };
    const QRectF b = bounds();
    m_titleLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(s(14), (b.height() - title.height()) / 2, title.width(), title.height()));
    const QSizeF sw = m_selectSwitch->intrinsicContentSize();
    m_selectSwitch->setFrame(QRectF(b.width() - s(16) - sw.width(), (b.height() - sw.height()) / 2, sw.width(), sw.height()));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(this, b.width());
}

BVThemeManagerViewController::BVThemeManagerViewController(QObject* parent) : BaseViewController(parent) {}

void BVThemeManagerViewController::applyTheme(int index) {
    if (kit::Theme::index() != index) kit::Theme::setIndex(index);
    BVUserDefaults::set(qint64(index), BVUserDefaultsKey::userInterfaceKey);
}

int BVThemeManagerViewController::systemThemeIndex() {
    switch (kit::Application::shared().systemAppearance()) {
    case kit::Appearance::Dark: return 0;
    case kit::Appearance::Light: return 1;
    case kit::Appearance::Unspecified: break;
    }
    return kit::Theme::index() == 0 ? 0 : 1;
}

void BVThemeManagerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("主题模式")));
    m_topView = new BVThemeTopView;
    m_systemSelectView = new BVSystemSelectionView;
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("屏幕常亮提示语")));
    m_tipLabel->setTextColor(GlobalPicker::inactiveGrey());
    m_tipLabel->setNumberOfLines(0);
    m_screenAlwaysOnView = new BVScreenAlwaysOnView;
    for (kit::View* v : {static_cast<kit::View*>(m_topView), static_cast<kit::View*>(m_systemSelectView), static_cast<kit::View*>(m_tipLabel),
                         static_cast<kit::View*>(m_screenAlwaysOnView)})
        view()->addSubview(v);
    QPointer<BVThemeManagerViewController> weak(this);
    // A card's choice ends following the system.
    m_topView->clickBlock = [weak] {
        BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
        if (weak) weak->m_systemSelectView->selectSwitch()->setOn(false);
    };
    m_systemSelectView->onChange = [weak](bool on) {
        if (weak) weak->followSystemChanged(on);
    };
    applyMetrics();
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { applyMetrics(); });
}

void BVThemeManagerViewController::followSystemChanged(bool on) {
    BVUserDefaults::set(on, BVUserDefaultsKey::followSystem);
    if (on) {
        const int index = systemThemeIndex();
        applyTheme(index);
        m_topView->markTheme(index);
    } else {
        m_topView->markTheme(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey) == 1 ? 1 : 0);
    }
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::ThemeUpdateNotification);
}

void BVThemeManagerViewController::applyMetrics() {
    const auto s = [](double v) { return scaledToWidth(v); };
    m_tipLabel->setFont(appFont(s(12)));
    m_topView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(kTheme.side));
        make.trailing().equalToSuperview().offset(-s(kTheme.side));
        make.top().equalToSuperview().offset(s(kTheme.top) + navigationBarTotalHeight());
        make.height().equalTo(s(kTheme.topHeight));
    });
    m_systemSelectView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(kTheme.side));
        make.trailing().equalToSuperview().offset(-s(kTheme.side));
        make.top().equalTo(m_topView->anchors().bottom()).offset(s(kTheme.rowGap));
        make.height().equalTo(s(kTheme.rowHeight));
    });
    m_tipLabel->setPreferredMaxLayoutWidth(screenWidth() - s(2 * kTheme.tipLeading));
    m_tipLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(kTheme.tipLeading));
        make.width().equalTo(screenWidth() - s(2 * kTheme.tipLeading));
        make.top().equalTo(m_systemSelectView->anchors().bottom()).offset(s(kTheme.tipGap));
    });
    m_screenAlwaysOnView->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(kTheme.side));
        make.trailing().equalToSuperview().offset(-s(kTheme.side));
        make.top().equalTo(m_tipLabel->anchors().bottom()).offset(s(kTheme.alwaysOnGap));
        make.height().equalTo(s(kTheme.rowHeight));
    });
}

#include "moc_BVThemeManagerViewController.cpp"
