#include "account/login/BVRemoteLoginViewController.h"

#include "account/login/BVLoginForm.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QFontMetricsF>

BVRemoteLoginViewController::BVRemoteLoginViewController(QObject* parent)
    : kit::ViewController(parent), m_notice(sys::localized(QStringLiteral("异地登录提示语"))) {}

BVPanModalFormHeight BVRemoteLoginViewController::longForm() const {
    const QRectF text = QFontMetricsF(appFont(scaledToWidth(16), kit::FontWeight::Medium))
                            .boundingRect(QRectF(0, 0, screenWidth() - scaledToWidth(44), 1e6), Qt::TextWordWrap, m_notice);
    return BVPanModalFormHeight::content(std::ceil(text.height()) + scaledToWidth(172));
}

void BVRemoteLoginViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundSheet());
    m_title = new kit::Label(m_notice);
    m_title->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_continue = BVLoginForm::nextButton(QStringLiteral("登录"), 14);
    m_cancel = new kit::Button(sys::localized(QStringLiteral("取消")));
    m_cancel->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancel->titleLabel()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    kit::View* root = view();
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_continue, m_cancel}) root->addSubview(v);
    const double side = scaledToWidth(22);
    m_title->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(30));
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_continue->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_title->anchors().bottom()).offset(scaledToWidth(32));
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - 2 * side);
        make.height().equalTo(scaledToWidth(44));
    });
    m_cancel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_continue->anchors().bottom());
        make.centerX().equalToSuperview();
        make.width().equalTo(screenWidth() - 2 * side);
        make.height().equalTo(scaledToWidth(44));
    });
    m_bag.insert(m_continue->tap().subscribe([this](const rx::Unit&) {
        auto action = completion;
        dismissPanModal(this, true, [action] { if (action) action(); });
    }));
    m_bag.insert(m_cancel->tap().subscribe([this](const rx::Unit&) {
        auto action = cancel;
        dismissPanModal(this, true, [action] { if (action) action(); });
    }));
}

#include "moc_BVRemoteLoginViewController.cpp"
