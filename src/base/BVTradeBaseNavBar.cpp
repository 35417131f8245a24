#include "base/BVTradeBaseNavBar.h"

#include "base/ScreenMetrics.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"

#include <utility>

namespace {
std::function<kit::View*()>& balanceFactory() {
    static std::function<kit::View*()> factory;
    return factory;
}
} // namespace

BVTradeBaseNavBar::BVTradeBaseNavBar(const QRectF& frame, QWidget* parent) : kit::View(parent) {
    setFrame(frame);
    setBackgroundColor(Qt::transparent);
    BVTradeBaseNavBar::setupUI();
}

BVTradeBaseNavBar::~BVTradeBaseNavBar() = default;

void BVTradeBaseNavBar::setBalanceInfoViewFactory(std::function<kit::View*()> factory) {
    balanceFactory() = std::move(factory);
}

kit::View* BVTradeBaseNavBar::contentView() {
    if (!contentView_) {
        contentView_ = new kit::View;
        contentView_->setBackgroundColor(Qt::transparent);
    }
    return contentView_;
}

kit::View* BVTradeBaseNavBar::balanceInfoView() {
    if (!balanceInfoView_) balanceInfoView_ = balanceFactory() ? balanceFactory()() : new kit::View;
    return balanceInfoView_;
}

void BVTradeBaseNavBar::setupUI() {
    if (std::exchange(built_, true)) return;
    kit::View* balance = balanceInfoView();
    balance->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    balance->setContentHuggingPriority(kit::Priority::high, kit::Axis::Horizontal);
    kit::View* content = contentView();
    addSubview(content);
    content->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().bottom().equalToSuperview();
        make.width().equalTo(anchors().width());
        make.height().equalTo(navigationBarHeight());
    });
    content->addSubview(balance);
    balance->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().top().bottom().equalToSuperview(); });
}
