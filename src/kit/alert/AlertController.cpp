#include "kit/alert/AlertController.h"

#include "kit/Color.h"

#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/View.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/ControllerView.h"
#include "kit/controller/DimmingPresentationController.h"
#include "kit/controller/Transition.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "kit/control/Keyboard.h"
#include "kit/controller/Window.h"
#include "kit/device/DeviceProfile.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>
#include <algorithm>
#include <optional>

namespace kit {

namespace {

constexpr double alertWidth = 270, alertButton = 44, sheetButton = 57, sheetGap = 8, fieldHeight = 28;

} // namespace

struct AlertController::Private : ViewController::Private {
    AlertControllerStyle style;
    QString message;
    std::vector<AlertAction> actions;
    std::vector<TextField*> fields; // owned by the view once loaded
    bool acted = false;
    rx::DisposeBag bag;
    QPointer<View> popoverView;
    QPointF popoverPoint;
    AlertInterfaceStyle interfaceStyle = AlertInterfaceStyle::Unspecified;
};

// The alert box or the sheet's two groups; every frame is set in place(), also used for measuring.
class AlertView : public ControllerView {
public:
    AlertView(AlertController* alert) : ControllerView(alert), m_alert(alert) {
        const bool sheet = alert->d_func()->style == AlertControllerStyle::ActionSheet;
        const colors::AlertLook& c = colors::alertLook(alert->d_func()->interfaceStyle == AlertInterfaceStyle::Dark);
        const QColor& boxColor = c.box;
        const QColor& separatorColor = c.separator;
        const QColor& secondaryText = c.secondaryText;
        m_group = new View;
        m_group->setBackgroundColor(boxColor);
        m_group->setCornerRadius(sheet ? 13 : 14);
        m_group->setClipsToBounds(true);
        addSubview(m_group);
        m_title = makeLabel(sys::localized(alert->title()), sheet ? systemFont(13, FontWeight::Semibold)
                                                                  : systemFont(17, FontWeight::Semibold),
                           sheet ? secondaryText : c.text);
        m_message = makeLabel(sys::localized(alert->d_func()->message), systemFont(13), sheet ? secondaryText : c.text);
        for (TextField* f : alert->d_func()->fields) {
            m_group->addSubview(f);
            f->setBackgroundColor(c.field);
            f->setBorderWidth(0.5);
            f->setBorderColor(separatorColor);
            f->setCornerRadius(4);
        }
        const auto& actions = alert->d_func()->actions;
        for (size_t i = 0; i < actions.size(); ++i) {
            const AlertAction& action = actions[i];
            auto* b = new Button(sys::localized(action.title));
            b->setObjectName(QStringLiteral("alertAction%1").arg(i));
            const bool bold = action.style == AlertActionStyle::Cancel;
            b->titleLabel()->setFont(systemFont(sheet ? 20 : 17, bold ? FontWeight::Semibold : FontWeight::Regular));
            b->setTitleColor(action.style == AlertActionStyle::Destructive ? c.destructive : c.tint);
            b->setTitleColor(secondaryText, StateDisabled);
            b->setBackgroundColor(c.highlighted, StateHighlighted);
            b->setEnabled(action.enabled);
            // The first cancel action of a sheet stands apart; any further one is listed with the rest.
            const bool apart = sheet && action.style == AlertActionStyle::Cancel && !m_cancelGroup;
            auto* line = new View; // above the button, or beside it when two share a row
            line->setBackgroundColor(separatorColor);
            m_separators.push_back(line);
            if (apart) {
                line->setHidden(true);
                m_cancelGroup = new View;
                m_cancelGroup->setBackgroundColor(boxColor);
                m_cancelGroup->setCornerRadius(13);
                m_cancelGroup->setClipsToBounds(true);
                addSubview(m_cancelGroup);
                m_cancelGroup->addSubview(line);
                m_cancelGroup->addSubview(b);
            } else {
                m_group->addSubview(line);
                m_group->addSubview(b);
            }
            QPointer<AlertController> owner(alert);
            alert->d_func()->bag.insert(b->tap().subscribe([owner, i](const rx::Unit&) {
                if (owner) owner->performAction(int(i));
            }));
            m_buttons.push_back(b);
        }
    }

    View* button(int i) const { return i >= 0 && i < int(m_buttons.size()) ? m_buttons[size_t(i)] : nullptr; }

    // Lays the content out for `width` (only measuring unless `apply`) and returns the height.
    double place(double width, bool apply) const {
        const bool sheet = m_alert->d_func()->style == AlertControllerStyle::ActionSheet;
        const auto& actions = m_alert->d_func()->actions;
        double y = 0;
        // Header: title, message and fields.
        const double pad = 16, textWidth = width - 2 * pad;
        auto text = [&](Label* l, double gapBefore) {
            if (l->text().isEmpty()) return;
            const double h = l->sizeThatFits(QSizeF(textWidth, 1e6)).height();
            y += gapBefore;
            if (apply) l->setFrame(QRectF(pad, y, textWidth, h));
            y += h;
        };
        const bool header = !m_title->text().isEmpty() || !m_message->text().isEmpty();
        if (header) {
            text(m_title, sheet ? 14 : 19);
            text(m_message, m_title->text().isEmpty() ? (sheet ? 14 : 19) : 4);
            for (TextField* f : m_alert->d_func()->fields) {
                y += 12;
                if (apply) f->setFrame(QRectF(pad, y, textWidth, fieldHeight));
                y += fieldHeight;
            }
            y += sheet ? 14 : 20;
        }
        // Buttons: two side by side in an alert, else one under another; a sheet's cancel apart.
        std::vector<int> order;
        int cancel = -1;
        for (int i = 0; i < int(actions.size()); ++i) {
            if (actions[size_t(i)].style == AlertActionStyle::Cancel && cancel < 0) cancel = i;
            else order.push_back(i);
        }
        const bool sideBySide = !sheet && actions.size() == 2;
        if (cancel >= 0 && !sheet) {
            if (sideBySide) order.insert(order.begin(), cancel);
            else order.push_back(cancel);
        }
        const double bh = sheet ? sheetButton : alertButton;
        const double hair = 1; // widgets sit on whole points
        if (sideBySide) {
            for (int k = 0; k < 2; ++k)
                if (apply) {
                    const size_t i = size_t(order[size_t(k)]);
                    const int slot = isRightToLeft() ? 1 - k : k;
                    const double x = slot * width / 2;
                    m_buttons[i]->setFrame(QRectF(x, y + hair, width / 2, bh));
                    // The first line runs across above the row, the second between the two.
                    m_separators[i]->setFrame(k == 0 ? QRectF(0, y, width, hair) : QRectF(width / 2, y, hair, bh + hair));
                    m_separators[i]->setHidden(y == 0 && k == 0);
                }
            y += bh + hair;
        } else {
            for (int i : order) {
                const double line = y > 0 ? hair : 0;
                if (apply) {
                    m_separators[size_t(i)]->setFrame(QRectF(0, y, width, hair));
                    m_separators[size_t(i)]->setHidden(line == 0);
                    m_buttons[size_t(i)]->setFrame(QRectF(0, y + line, width, bh));
                }
                y += bh + line;
            }
        }
        const double groupHeight = y;
        if (apply) m_group->setFrame(QRectF(0, 0, width, groupHeight));
        if (sheet && cancel >= 0) {
            y += sheetGap;
            if (apply) {
                m_cancelGroup->setFrame(QRectF(0, y, width, bh));
                m_buttons[size_t(cancel)]->setFrame(QRectF(0, 0, width, bh));
            }
            y += bh;
        }
        return y;
    }

protected:
    void layoutContent() override { place(bounds().width(), true); }

private:
    Label* makeLabel(const QString& text, const QFont& font, const QColor& color) {
        auto* l = new Label(text);
        l->setFont(font);
        l->setTextColor(color);
        l->setTextAlignment(TextAlignment::Center);
        l->setNumberOfLines(0);
        m_group->addSubview(l);
        return l;
    }

    AlertController* m_alert;
    View* m_group = nullptr;
    View* m_cancelGroup = nullptr;
    Label* m_title = nullptr;
    Label* m_message = nullptr;
    std::vector<Button*> m_buttons;
    std::vector<View*> m_separators;
};

namespace {

// Centres the alert in the room the keyboard leaves, or sets the sheet on the bottom edge.
class AlertPresentationController : public DimmingPresentationController {
public:
    AlertPresentationController(AlertController* presented, ViewController* presenting)
        : DimmingPresentationController(presented, presenting), m_alert(presented) {
        auto relayout = [this](const sys::Notification&) {
            if (View* c = containerView()) c->setNeedsLayout();
        };
        auto& center = sys::NotificationCenter::defaultCenter();
        center.addObserver(QString::fromLatin1(Keyboard::willShowNotification), relayout, m_bag);
        center.addObserver(QString::fromLatin1(Keyboard::willHideNotification), relayout, m_bag);
    }

    QRectF frameOfPresentedViewInContainerView() const override {
        View* c = containerView();
        if (!c) return {};
        const QSizeF room = c->frame().size();
        const QSizeF size = m_alert->preferredSize(room);
        const Insets safe = c->safeAreaInsets();
        if (const std::optional<QRectF> popover = popoverFrame(c, size)) return *popover;
        if (m_alert->preferredStyle() == AlertControllerStyle::ActionSheet)
            return QRectF((room.width() - size.width()) / 2, room.height() - std::max(sheetGap, safe.bottom) - size.height(),
                          size.width(), size.height());
        const auto* w = qobject_cast<const Window*>(c->rootView());
        const double keyboard = w ? Keyboard::frame(w).height() : 0;
        const double top = safe.top, bottom = room.height() - std::max(keyboard, safe.bottom);
        return QRectF((room.width() - size.width()) / 2, std::max(top, top + (bottom - top - size.height()) / 2),
                      size.width(), size.height());
    }

private:
    // On a tablet, an action sheet with a source stands beside the source's point, inside the room.
    std::optional<QRectF> popoverFrame(View* c, QSizeF size) const {
        View* source = m_alert->popoverSourceView();
        const auto* w = qobject_cast<const Window*>(c->rootView());
        if (m_alert->preferredStyle() != AlertControllerStyle::ActionSheet || !source || !w || !w->profile().isPad()) return std::nullopt;
        const QPointF anchor = source->convertRect(QRectF(m_alert->popoverSourcePoint(), QSizeF(0, 0)), c).topLeft();
        const QSizeF room = c->frame().size();
        const Insets safe = c->safeAreaInsets();
        const double x = std::clamp(anchor.x() - size.width() / 2, sheetGap, std::max(sheetGap, room.width() - sheetGap - size.width()));
        const bool above = anchor.y() - sheetGap - size.height() >= safe.top;
        const double y = above ? anchor.y() - sheetGap - size.height() : std::min(anchor.y() + sheetGap, room.height() - safe.bottom - size.height());
        return QRectF(x, y, size.width(), size.height());
    }

protected:
    void backdropTapped() override {
        if (m_alert->preferredStyle() != AlertControllerStyle::ActionSheet) return;
        const auto& actions = m_alert->actions();
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i].style == AlertActionStyle::Cancel) return m_alert->performAction(int(i));
    }

private:
    AlertController* m_alert;
    rx::DisposeBag m_bag;
};

class AlertTransitioning : public TransitioningDelegate {
public:
    std::unique_ptr<PresentationController> presentationController(ViewController* presented,
                                                                   ViewController* presenting) override {
        return std::make_unique<AlertPresentationController>(static_cast<AlertController*>(presented), presenting);
    }
};

} // namespace

AlertController::AlertController(const QString& title, const QString& message, AlertControllerStyle style,
                                 QObject* parent)
    : ViewController(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->style = style;
    d->message = message;
    setTitle(title);
    setModalPresentationStyle(ModalPresentationStyle::Custom);
    setModalTransitionStyle(style == AlertControllerStyle::Alert ? ModalTransitionStyle::CrossDissolve
                                                                 : ModalTransitionStyle::CoverVertical);
    setTransitioningDelegate(std::make_shared<AlertTransitioning>());
}

AlertController::~AlertController() {
    // Fields not yet in a view are still ours.
    if (!isViewLoaded())
        for (TextField* f : d_func()->fields) delete f;
}

AlertController::Private* AlertController::d_func() const { return static_cast<Private*>(controllerPrivate()); }

AlertControllerStyle AlertController::preferredStyle() const { return d_func()->style; }
QString AlertController::message() const { return d_func()->message; }
void AlertController::addAction(AlertAction action) { d_func()->actions.push_back(std::move(action)); }
const std::vector<AlertAction>& AlertController::actions() const { return d_func()->actions; }

TextField* AlertController::addTextField(const std::function<void(TextField*)>& configure) {
    auto* d = d_func();
    if (d->style != AlertControllerStyle::Alert) return nullptr;
    auto* field = new TextField;
    d->fields.push_back(field);
    if (configure) configure(field);
    return field;
}

std::vector<TextField*> AlertController::textFields() const { return d_func()->fields; }

void AlertController::performAction(int index) {
    auto* d = d_func();
    if (d->acted || index < 0 || index >= int(d->actions.size()) || !d->actions[size_t(index)].enabled) return;
    d->acted = true;
    auto handler = d->actions[size_t(index)].handler;
    for (TextField* f : d->fields) f->resignFirstResponder();
    dismiss(true, [handler] {
        if (handler) handler();
    });
}

View* AlertController::buttonForAction(int index) const {
    auto* v = static_cast<AlertView*>(viewIfLoaded());
    return v ? v->button(index) : nullptr;
}

void AlertController::setPopoverSource(View* view, QPointF point) {
    d_func()->popoverView = view;
    d_func()->popoverPoint = point;
}

View* AlertController::popoverSourceView() const { return d_func()->popoverView; }
QPointF AlertController::popoverSourcePoint() const { return d_func()->popoverPoint; }

void AlertController::setOverrideUserInterfaceStyle(AlertInterfaceStyle style) { d_func()->interfaceStyle = style; }
AlertInterfaceStyle AlertController::overrideUserInterfaceStyle() const { return d_func()->interfaceStyle; }

QSizeF AlertController::preferredSize(QSizeF container) const {
    auto* v = static_cast<AlertView*>(const_cast<AlertController*>(this)->view());
    const double width = d_func()->style == AlertControllerStyle::Alert ? alertWidth : std::min(container.width() - 16, 400.0);
    return {width, v->place(width, false)};
}

void AlertController::loadView() { setView(new AlertView(this)); }

void AlertController::viewDidAppear(bool) {
    auto* d = d_func();
    if (!d->fields.empty()) d->fields.front()->becomeFirstResponder();
}

} // namespace kit

#include "moc_AlertController.cpp"
