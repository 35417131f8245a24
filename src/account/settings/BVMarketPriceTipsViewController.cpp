#include "account/settings/BVMarketPriceTipsViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the price display sheet.
struct PriceTipsStyle {
    double side = 22;
    double titleTop = 28;
    double gap = 14;
    double buttonHeight = Design::buttonHeight;
    double buttonBottom = 24;
    double buttonInset = 60;
    double fixedHeight = 177;
    double titleFont = Design::titleFont;
    double bodyFont = Design::bodyFont; // the subtitle's and the list's
    double noteFont = Design::captionFont; // the disclaimer's at the bottom
    double buttonFont = Design::bodyFont;
};
constexpr PriceTipsStyle kTips;
constexpr double kTipsButtonRadius = 12;

} // namespace

BVMarketPriceTipsViewController::BVMarketPriceTipsViewController()
    : m_subTitle(sys::localized(QStringLiteral("切换后，会应用到App内多处产品价格的显示"))),
      m_listText(sys::localized(QStringLiteral("价格显示描述"))), m_bottomText(sys::localized(QStringLiteral("价格显示免责声明"))) {}

BVMarketPriceTipsViewController::~BVMarketPriceTipsViewController() = default;

double BVMarketPriceTipsViewController::sheetHeight() const {
    const double w = screenWidth() - scaledToWidth(2 * kTips.side);
    return wrappedTextHeight(m_subTitle, appFont(scaledToWidth(kTips.bodyFont)), w) + wrappedTextHeight(m_listText, appFont(scaledToWidth(kTips.bodyFont)), w) +
           wrappedTextHeight(m_bottomText, appFont(scaledToWidth(kTips.noteFont)), w) + scaledToWidth(kTips.fixedHeight);
}

BVPanModalFormHeight BVMarketPriceTipsViewController::longForm() const { return BVPanModalFormHeight::content(sheetHeight()); }

void BVMarketPriceTipsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("价格显示")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSheetTitle());
    m_subTitleLabel = new kit::Label(m_subTitle);
    m_listLabel = new kit::Label(m_listText);
    m_bottomLabel = new kit::Label(m_bottomText);
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themeTextSheetHint());
    kit::themeTextColor(m_listLabel, GlobalPicker::themeTextSheetHint());
    kit::themeTextColor(m_bottomLabel, GlobalPicker::themeTextSheetFootnote());
    for (kit::Label* label : {m_subTitleLabel, m_listLabel, m_bottomLabel}) label->setNumberOfLines(0);
    m_dismissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dismissButton->setBackgroundColor(Qt::transparent);
    m_dismissButton->setCornerRadius(kTipsButtonRadius);
    m_dismissButton->setBorderWidth(1);
    m_dismissButton->setBorderColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_dismissButton->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_dismissButton->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_subTitleLabel), static_cast<kit::View*>(m_listLabel),
                         static_cast<kit::View*>(m_bottomLabel), static_cast<kit::View*>(m_dismissButton)})
        view()->addSubview(v);
    applyMetrics();
    QPointer<BVMarketPriceTipsViewController> weak(this);
    m_dismissButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) dismissPanModal(weak, true);
    });
    if (kit::Window* window = kit::Window::keyWindow())
        connect(window, &kit::Window::orientationChanged, this, [this](kit::Orientation) { applyMetrics(); });
}

void BVMarketPriceTipsViewController::applyMetrics() {
    const double width = screenWidth() - scaledToWidth(2 * kTips.side);
    m_titleLabel->setFont(appFont(scaledToWidth(kTips.titleFont), kit::FontWeight::Medium));
    m_subTitleLabel->setFont(appFont(scaledToWidth(kTips.bodyFont)));
    m_listLabel->setFont(appFont(scaledToWidth(kTips.bodyFont)));
    m_bottomLabel->setFont(appFont(scaledToWidth(kTips.noteFont)));
    m_dismissButton->titleLabel()->setFont(appFont(scaledToWidth(kTips.buttonFont), kit::FontWeight::Medium));
    m_dismissButton->setContentEdgeInsets(kit::Insets{0, scaledToWidth(kTips.buttonInset), 0, scaledToWidth(kTips.buttonInset)});
    m_titleLabel->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTips.side));
        make.top().equalToSuperview().offset(scaledToWidth(kTips.titleTop));
    });
    kit::View* above = m_titleLabel;
    for (kit::Label* label : {m_subTitleLabel, m_listLabel, m_bottomLabel}) {
        label->setPreferredMaxLayoutWidth(width);
        label->remakeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalTo(m_titleLabel->anchors().leading());
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kTips.gap));
            make.width().equalTo(width);
        });
        above = label;
    }
    m_dismissButton->remakeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.height().equalTo(scaledToWidth(kTips.buttonHeight));
        make.bottom().equalToSuperview().offset(-(scaledToWidth(kTips.buttonBottom) + bottomSafeAreaInset()));
    });
}

#include "moc_BVMarketPriceTipsViewController.cpp"
