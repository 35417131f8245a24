#include "positions/history/BVPSHistoryHeaderView.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <chrono>

namespace {

double historyBarScaled(double v) { return scaledToWidth(v); }

kit::Button* filterButton(const QString& title) {
    auto* button = new kit::Button(sys::localized(title));
    button->titleLabel()->setFont(appFont(historyBarScaled(13)));
    button->setTitleColor(GlobalPicker::themeBlueColor(), kit::StateSelected);
    button->setImage(kit::Image::named(QStringLiteral("detail_arrow_up")), kit::StateSelected);
    // The arrow stands after the title in every language.
    button->setSemanticDirection(kit::LayoutDirection::RightToLeft);
    button->setImageEdgeInsets({0, historyBarScaled(4), 0, 0});
    return button;
}

} // namespace

BVPSHistoryHeaderView::BVPSHistoryHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setClipsToBounds(true);
    setCornerRadius(12);
    m_timeButton = filterButton(QStringLiteral("近三个月"));
    m_breedButton = filterButton(QStringLiteral("品种"));
    m_orderButton = filterButton(QStringLiteral("订单"));
    addSubview(m_timeButton);
    addSubview(m_orderButton);
    addSubview(m_breedButton);
    QPointer<BVPSHistoryHeaderView> weak(this);
    kit::Theme::bind(this, QStringLiteral("historyBar"), [weak](int index) {
        if (!weak) return;
        QColor normal = GlobalPicker::themeTextPrimary().at(index);
        normal.setAlphaF(0.7f);
        const kit::Image arrow = kit::Image::named(index == 0 ? QStringLiteral("detail_down_lt") : QStringLiteral("detail_down"));
        for (kit::Button* button : {weak->m_timeButton, weak->m_orderButton, weak->m_breedButton}) {
            button->setTitleColor(normal);
            button->setImage(arrow);
        }
    });
    rx::DisposeBag& bag = objectDisposeBag(this);
    for (kit::Button* button : {m_timeButton, m_orderButton, m_breedButton}) {
        QPointer<kit::Button> target(button);
        button->tap()
            .throttle(std::chrono::milliseconds(500), rx::MainScheduler::instance())
            .subscribe([weak, target](const rx::Unit&) {
                if (weak && target) weak->tapped(target);
            })
            .disposed(bag);
    }
}

void BVPSHistoryHeaderView::tapped(kit::Button* button) {
    button->setSelected(!button->isSelected());
    for (kit::Button* other : {m_timeButton, m_orderButton, m_breedButton})
        if (other != button) other->setSelected(false);
    bool animated = true;
    if (button->isSelected()) {
        animated = !isOpen;
        isOpen = true;
    } else {
        isOpen = false;
    }
    if (!delegate) return;
    if (button == m_timeButton) delegate->historyHeaderTimeTapped(animated);
    else if (button == m_orderButton) delegate->historyHeaderOrderTapped(animated);
    else delegate->historyHeaderBreedTapped(animated);
}

void BVPSHistoryHeaderView::setBreedTitle(bool selected, const QString& title) {
    m_breedButton->setTitle(title.isEmpty() ? sys::localized(QStringLiteral("品种")) : title);
    m_breedButton->setSelected(selected);
    isOpen = false;
}

void BVPSHistoryHeaderView::closeAll() {
    for (kit::Button* button : {m_timeButton, m_orderButton, m_breedButton}) button->setSelected(false);
    isOpen = false;
}

void BVPSHistoryHeaderView::layoutSubviews() {
    const double width = bounds().width();
    const double buttonWidth = (screenWidth() - historyBarScaled(48)) / 3;
    const bool rtl = isInterfaceRightToLeft();
    const double lead = historyBarScaled(24) - historyBarScaled(16);  // the bar sits 16 in from the screen
    const double timeX = rtl ? width - lead - buttonWidth : lead;
    const double breedX = rtl ? lead : width - lead - buttonWidth;
    m_timeButton->setFrame({timeX, 0, buttonWidth, bounds().height()});
    m_orderButton->setFrame({(width - buttonWidth) / 2, 0, buttonWidth, bounds().height()});
    m_breedButton->setFrame({breedX, 0, buttonWidth, bounds().height()});
}

#include "moc_BVPSHistoryHeaderView.cpp"
