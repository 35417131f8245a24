#include "trade/indicators/BVIndicationConfirmViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "sys/Localization.h"

BVIndicationConfirmViewController::BVIndicationConfirmViewController(QObject* parent) : kit::ViewController(parent) {}

BVPanModalFormHeight BVIndicationConfirmViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(226)); }

void BVIndicationConfirmViewController::choose(bool save) {
    const std::function<void(bool)> done = completion;
    dismissPanModal(this, true, [done, save] {
        if (done) done(save);
    });
}

void BVIndicationConfirmViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("有修改提示语")));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_saveButton = new kit::Button(sys::localized(QStringLiteral("保存")));
    m_saveButton->setTitleColor(GlobalPicker::textOnAccent());
    m_saveButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_saveButton->setClipsToBounds(true);
    m_cancelButton = new kit::Button(sys::localized(QStringLiteral("放弃")));
    m_cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_cancelButton->setBackgroundColor(Qt::transparent);
    for (kit::Button* b : {m_saveButton, m_cancelButton}) b->setCornerRadius(12);
    m_saveButton->addAction(kit::ControlEvent::TouchUpInside, [this] { choose(true); });
    m_cancelButton->addAction(kit::ControlEvent::TouchUpInside, [this] { choose(false); });
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_saveButton), static_cast<kit::View*>(m_cancelButton)})
        view()->addSubview(v);
}

// Fonts and places follow the width of the moment (rotation, split view).
void BVIndicationConfirmViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const auto s = [](double v) { return scaledToWidth(v); };
    m_titleLabel->setFont(appFont(s(18), kit::FontWeight::Medium));
    for (kit::Button* b : {m_saveButton, m_cancelButton}) b->titleLabel()->setFont(appFont(s(14), kit::FontWeight::Semibold));
    const double width = view()->bounds().width();
    const double titleWidth = width - 2 * s(30);
    const double titleHeight = m_titleLabel->sizeThatFits(QSizeF(titleWidth, 1e6)).height();
    m_titleLabel->setFrame(QRectF(s(30), s(40), titleWidth, titleHeight));
    const double top = s(40) + titleHeight + s(32);
    m_saveButton->setFrame(QRectF(s(22), top, width - 2 * s(22), s(44)));
    m_cancelButton->setFrame(QRectF(s(22), top + s(44), width - 2 * s(22), s(44)));
}

#include "moc_BVIndicationConfirmViewController.cpp"
