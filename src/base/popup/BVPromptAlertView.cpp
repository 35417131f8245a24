#include "base/popup/BVPromptAlertView.h"

#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"

#include <QPointer>

namespace {
constexpr double boxWidth = 270;
constexpr double padding = 20;
constexpr double gap = 8;
constexpr double buttonHeight = 44;
} // namespace

BVPromptAlertView::BVPromptAlertView(const QString& title, const QString& message, std::vector<Action> actions,
                                     QWidget* parent)
    : kit::View(parent), box_(new kit::View), titleLabel_(new kit::Label(title)), messageLabel_(new kit::Label(message)),
      actions_(std::move(actions)) {
    setBackgroundColor(QColor(0, 0, 0, 102));
    // The presenter pops the first subview: the box.
    addSubview(box_);
    box_->setCornerRadius(scaledToWidth(14));
    box_->setClipsToBounds(true);
    kit::themeBackgroundColor(box_, kit::ColorPicker::hex({"#2A2D38", "#FFFFFF"}));
    titleLabel_->setFont(appFont(scaledToWidth(17), kit::FontWeight::Semibold));
    messageLabel_->setFont(appFont(scaledToWidth(13)));
    for (kit::Label* label : {titleLabel_, messageLabel_}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(kit::TextAlignment::Center);
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
        box_->addSubview(label);
    }
    QPointer<BVPromptAlertView> self(this);
    for (size_t i = 0; i < actions_.size(); ++i) {
        auto* button = new kit::Button(actions_[i].title);
        const bool cancel = actions_[i].style == Action::Style::Cancel;
        button->titleLabel()->setFont(appFont(scaledToWidth(16), cancel ? kit::FontWeight::Regular : kit::FontWeight::Semibold));
        button->setTitleColor(rgbColor(87, 113, 249));
        kit::themeBorderColor(button, kit::ColorPicker::hex({"#3A3E4C", "#E5E5E5"}));
        button->setBorderWidth(0.5);
        box_->addSubview(button);
        buttons_.push_back(button);
        button->tap().subscribe([self, i](const rx::Unit&) {
            if (!self) return;
            const std::function<void()> handler = self->actions_[i].handler;
            BVAlertView::hideAlert();
            if (handler) handler();
        });
    }
}

BVPromptAlertView::~BVPromptAlertView() = default;

bool BVPromptAlertView::present(const QString& title, const QString& message, std::vector<Action> actions) {
    if (!topViewControllerOfKeyWindow()) return false;
    BVAlertView::showAlert(new BVPromptAlertView(title, message, std::move(actions)));
    return true;
}

void BVPromptAlertView::layoutSubviews() {
    const double w = scaledToWidth(boxWidth), pad = scaledToWidth(padding);
    const double textWidth = w - 2 * pad;
    const double titleH = titleLabel_->sizeThatFits(QSizeF(textWidth, 1e6)).height();
    const double messageH = messageLabel_->sizeThatFits(QSizeF(textWidth, 1e6)).height();
    titleLabel_->setFrame(QRectF(pad, pad, textWidth, titleH));
    messageLabel_->setFrame(QRectF(pad, pad + titleH + scaledToWidth(gap), textWidth, messageH));
    const double buttonsTop = messageLabel_->frame().bottom() + pad;
    const double bh = scaledToWidth(buttonHeight);
    const double bw = buttons_.empty() ? 0 : w / double(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setFrame(QRectF(i * bw, buttonsTop, bw, bh));
    const double h = buttonsTop + (buttons_.empty() ? 0 : bh);
    const QRectF b = bounds();
    box_->setFrame(QRectF(b.center().x() - w / 2, b.center().y() - h / 2, w, h));
}
