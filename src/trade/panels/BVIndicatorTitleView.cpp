/*
 * Builds the heading above the indicators: a title with an info button beside it and a caption
 * with the update time below. After construction the caption is the part that changes, through
 * setUpdateTime, and the constructor calls that method itself so the caption has its prefix before
 * a time is known. A tap on the info button opens a glossary entry with the localized explanation.
 */
#include "trade/panels/BVIndicatorTitleView.h"

#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVIndicatorPieChartView.h"
#include "trade/panels/BVPanelParts.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the indicators' heading, scaled to the screen width where used.
struct IndicatorHeadingStyle {
    double titleFontSize = Design::subtitleFont;
    double subtitleFontSize = Design::captionFont;
    double leadingInset = 16;
    double titleTop = 12;
    double infoSide = 12;
    double infoGap = 4;           // the info button after the title
    double subtitleTop = 4;       // under the title
};
constexpr IndicatorHeadingStyle kIndicatorHeading;

} // namespace

// The three subviews are created and added first, then constrained from the title outwards: the
// button and the caption both take their position from the title label.
BVIndicatorTitleView::BVIndicatorTitleView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_titleLabel = BVPanelParts::label(kIndicatorHeading.titleFontSize, kit::FontWeight::Medium, text, sys::localized(QStringLiteral("指标")));
    m_infoButton = BVPanelParts::infoButton(QStringLiteral("trade_info"), true);
    m_infoButton->setAlpha(Opacity::fadedIcon);
    // Created without text; the setUpdateTime call further down fills it.
    m_subTitleLabel = BVPanelParts::label(kIndicatorHeading.subtitleFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint());
    addSubview(m_titleLabel);
    addSubview(m_infoButton);
    addSubview(m_subTitleLabel);
    const IndicatorHeadingStyle& st = kIndicatorHeading;
    const double inset = scaledToWidth(st.leadingInset);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalToSuperview().offset(scaledToWidth(st.titleTop));
    });
    // Follows the title's trailing edge and vertical centre, so the button keeps its place when a
    // translation makes the title longer or shorter.
    m_infoButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(scaledToWidth(st.infoSide), scaledToWidth(st.infoSide)));
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(st.infoGap));
        make.centerY().equalTo(m_titleLabel);
    });
    // Shares the title's leading inset and hangs from its bottom edge, so a larger title font
    // pushes the caption down.
    m_subTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(st.subtitleTop));
    });
    // Has to come after the caption label is created. With an empty time the caption is just the
    // prefix and the colon.
    setUpdateTime(QString());
    QPointer<BVIndicatorTitleView> weak(this);
    // The guarded pointer turns a tap after the view's destruction into a no-op. The glossary
    // texts are looked up at the tap, not when the view is built.
    m_infoButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) BVPanelParts::openGlossary(weak, sys::localized(QStringLiteral("指标说明")), sys::localized(QStringLiteral("指标说明描述")));
    });
}

// Shows the time as given, with no parsing or formatting, so "10:30" appears after the prefix and
// colon unchanged. The prefix is localized again on each call.
void BVIndicatorTitleView::setUpdateTime(const QString& time) {
    m_subTitleLabel->setText(sys::localized(QStringLiteral("更新时间")) + QStringLiteral(": ") + time);
}

#include "moc_BVIndicatorTitleView.cpp"
