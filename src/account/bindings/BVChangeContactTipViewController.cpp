/*
 * Builds a confirmation sheet with a title, a message and two buttons stacked from top to bottom,
 * worded for either a phone number or an email address. The flag given at construction picks the
 * wording and line limits. viewDidLoad creates the views, wires the taps and then constrains each
 * row under the one before it. Lengths are kept in design units and scaled where they are used.
 */
#include "account/bindings/BVChangeContactTipViewController.h"

#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the change-contact prompt, scaled to the screen's width.
struct ChangeContactTipStyle {
    // The height that longForm reports. It is not summed from the rows, so a larger gap or an
    // extra row needs this figure changed too.
    double height = 192;
    double side = 22;           // every row from the sheet's sides
    double titleTop = 22;
    double messageGap = 10;     // the message under the title
    double continueGap = 22;    // the buttons under the message; cancel follows continue
    double buttonHeight = Design::buttonHeight;
    double titleFont = Design::subtitleFont;
    double messageFont = Design::bodyFont;
    double buttonFont = Design::bodyFont;
};
constexpr ChangeContactTipStyle kChangeContactTip;

} // namespace

BVChangeContactTipViewController::BVChangeContactTipViewController(bool phone, QObject* parent)
    : kit::ViewController(parent), m_phone(phone) {}

BVPanModalFormHeight BVChangeContactTipViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kChangeContactTip.height)); }

void BVChangeContactTipViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheet());
    m_title = new kit::Label(sys::localized(m_phone ? QStringLiteral("您确定要更改手机号吗？") : QStringLiteral("您确定要更改邮箱吗？")));
    m_title->setFont(appFont(scaledToWidth(kChangeContactTip.titleFont), kit::FontWeight::Medium));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    // Zero lifts the line limit, so the email wording can wrap, while the phone wording is held to
    // one line.
    m_title->setNumberOfLines(m_phone ? 1 : 0);
    kit::themeTextColor(m_title, GlobalPicker::themeTextSheetTitle());
    m_subTitle = new kit::Label(sys::localized(m_phone ? QStringLiteral("修改成功后，新的手机号将作为登录账号。")
                                                       : QStringLiteral("修改成功后，新的邮箱将作为登录账号。")));
    m_subTitle->setFont(appFont(scaledToWidth(kChangeContactTip.messageFont)));
    m_subTitle->setTextAlignment(kit::TextAlignment::Center);
    m_subTitle->setNumberOfLines(m_phone ? 1 : 0);
    kit::themeTextColor(m_subTitle, GlobalPicker::themeTextSheetMessage());
    m_continue = BVLoginForm::nextButton(QStringLiteral("继续"), kChangeContactTip.buttonFont);
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(kChangeContactTip.buttonFont), kit::FontWeight::Semibold));
    QPointer<BVChangeContactTipViewController> weak(this);
    m_bag.insert(m_continue->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        // The callback is read at the tap, so an owner can assign it at any time before then, even
        // after the view has loaded.
        dismissPanModal(weak, true, weak->completion);
    }));
    m_bag.insert(m_cancel->tap().subscribe([weak](const rx::Unit&) { if (weak) dismissPanModal(weak, true); }));

    kit::View* root = view();
    const double side = scaledToWidth(kChangeContactTip.side);
    // Null only on the first pass, which ties the title to the top of the sheet. Later passes hang
    // each row from the one just placed.
    kit::View* above = nullptr;
    // Array order is the order on screen, and each number is the gap above that row. The message
    // starts 10 design units under the title, and the 0 puts cancel directly against continue.
    const std::pair<kit::View*, double> rows[] = {{m_title, kChangeContactTip.titleTop}, {m_subTitle, kChangeContactTip.messageGap}, {m_continue, kChangeContactTip.continueGap}, {m_cancel, 0}};
    for (const auto& [v, gap] : rows) {
        // A view must join the root before it is constrained, because the constraints refer to its
        // superview.
        root->addSubview(v);
        v->makeConstraints([&](kit::ConstraintMaker& make) {
            if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            else make.top().equalToSuperview().offset(scaledToWidth(gap));
            make.leading().equalToSuperview().offset(side);
            // Offsets run in the same direction on both edges, so the trailing one is negative to
            // move inwards.
            make.trailing().equalToSuperview().offset(-side);
            // The labels get no height constraint, which leaves wrapped text free to grow.
            if (v == m_continue || v == m_cancel) make.height().equalTo(scaledToWidth(kChangeContactTip.buttonHeight));
        });
        above = v;
    }
}

#include "moc_BVChangeContactTipViewController.cpp"
