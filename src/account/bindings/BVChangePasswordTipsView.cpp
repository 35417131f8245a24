#include "account/bindings/BVChangePasswordTipsView.h"

#include "account/login/BVLoginForm.h"
#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVChangePasswordTipsView::BVChangePasswordTipsView(std::function<void()> sureBlock, QWidget* parent)
    : kit::View(parent), m_sureBlock(std::move(sureBlock)), m_card(new kit::View),
      m_title(new kit::Label(sys::localized(QStringLiteral("温馨提示")))),
      m_tip(new kit::Label(sys::localized(QStringLiteral("为了您的资产安全，修改密码后24小时内不支持出金业务。")))),
      m_sure(BVLoginForm::nextButton(QStringLiteral("确定"), 14)), m_cancel(new kit::Button(sys::localized(QStringLiteral("取消")))) {
    setFrame({0, 0, screenWidth(), screenHeight()});
    setBackgroundColor(GlobalPicker::backdropDeep());
    addSubview(m_card);
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(20);
    m_card->setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_tip, m_sure, m_cancel}) m_card->addSubview(v);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    kit::themeTextColor(m_tip, GlobalPicker::themeTextSheetHint());
    m_tip->setNumberOfLines(0);
    m_tip->setTextAlignment(kit::TextAlignment::Center);
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_bag.insert(m_sure->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(m_sureBlock); }));
    m_bag.insert(m_cancel->tap().subscribe([](const rx::Unit&) { BVAlertView::hideAlert(); }));
}

void BVChangePasswordTipsView::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_tip->setFont(appFont(scaledToWidth(14)));
    m_sure->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(14)));
    const double width = isIPad() ? scaledToWidth(260) : bounds().width() - scaledToWidth(60);
    const QSizeF title = m_title->intrinsicContentSize();
    const double tipWidth = width - 2 * scaledToWidth(30);
    const double tipHeight = m_tip->sizeThatFits({tipWidth, 1e6}).height();
    const double buttonWidth = width - 2 * scaledToWidth(22);
    double y = scaledToWidth(24);
    m_title->setFrame({(width - title.width()) / 2, y, title.width(), title.height()});
    y += title.height() + scaledToWidth(20);
    m_tip->setFrame({scaledToWidth(30), y, tipWidth, tipHeight});
    y += tipHeight + scaledToWidth(22);
    m_sure->setFrame({scaledToWidth(22), y, buttonWidth, scaledToWidth(44)});
    y += scaledToWidth(44);
    m_cancel->setFrame({scaledToWidth(22), y, buttonWidth, scaledToWidth(44)});
    y += scaledToWidth(44);
    m_card->setFrame({(bounds().width() - width) / 2, (bounds().height() - y) / 2, width, y});
}

#include "moc_BVChangePasswordTipsView.cpp"
