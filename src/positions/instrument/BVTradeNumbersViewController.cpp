#include "positions/instrument/BVTradeNumbersViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVPSPositionItemModel.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

BVTradeNumbersViewController::BVTradeNumbersViewController() = default;
BVTradeNumbersViewController::~BVTradeNumbersViewController() = default;

BVPanModalFormHeight BVTradeNumbersViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(398)); }

void BVTradeNumbersViewController::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::View* root = view();
    kit::themeBackgroundColor(root, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    m_title = new kit::Label;
    m_title->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_title->setAdjustsFontSizeToFitWidth(true);
    m_title->setMinimumScaleFactor(0.5);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->setText(name.value_or(QString()));
    kit::themeTextColor(m_title, kit::ColorPicker::hex({"#FFFFFF", "#333333"}));
    root->addSubview(m_title);
    m_close = new kit::Button;
    kit::Theme::bind(m_close, QStringLiteral("close"), [button = m_close](int index) {
        button->setBackgroundImage(kit::Image::named(index == 0 ? QStringLiteral("country_close_lt") : QStringLiteral("country_close")));
    });
    m_close->setClipsToBounds(true);
    m_close->setCornerRadius(scaledToWidth(12));
    m_close->setHitAreaInsets({-10, -10, -10, -10});
    m_close->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });
    root->addSubview(m_close);
    // The same tabs and lists as the page's fold-out, with the counts of the opening.
    m_content = new BVTradePositionContentView;
    kit::themeBackgroundColor(m_content, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    root->addSubview(m_content);
    m_content->updateCounts(positionCount, orderCount);
    m_content->showInstrument(this, hqProno);

    QPointer<BVTradeNumbersViewController> self(this);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::productDetailPositionClick,
        [self](const sys::Notification& n) {
            if (!self) return;
            const QVariant ordersn = n.userInfo.value(QStringLiteral("ordersn"));
            const QVariant futureId = n.userInfo.value(QStringLiteral("futureId"));
            const QString number = ordersn.typeId() == QMetaType::QString ? ordersn.toString() : QString();
            const QString instrument = futureId.typeId() == QMetaType::QString ? futureId.toString() : QString();
            const auto click = self->positionClick;
            self->dismiss(true, [click, number, instrument] {
                if (click) click(number, instrument);
            });
        },
        objectDisposeBag(this));
}

void BVTradeNumbersViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const double w = view()->bounds().width();
    m_title->setFrame(QRectF(scaledToWidth(16), scaledToWidth(12), w - scaledToWidth(32), scaledToWidth(22)));
    m_close->setFrame(QRectF(w - scaledToWidth(16) - scaledToWidth(22), scaledToWidth(12), scaledToWidth(22), scaledToWidth(22)));
    // The content's own tabs start 16 below its top; the sheet's start 42 below its own.
    m_content->setFrame(QRectF(0, scaledToWidth(26), w, std::max(0.0, view()->bounds().height() - scaledToWidth(26))));
}

#include "moc_BVTradeNumbersViewController.cpp"
