#include "base/sheet/BVDimmedView.h"

#include "kit/gesture/Gestures.h"

#include <QPainter>
#include <algorithm>

namespace {

// Stands in for a visual-effect view: shows a blurred copy of what lies under the backdrop
// (the views of the window below the presentation), tinted by the blur style.
class BlurEffectView : public kit::View {
public:
    explicit BlurEffectView(int style) : style_(style) { setUserInteractionEnabled(false); }

    bool hasEffect() const { return effect_; }
    // Takes the picture again when the size changed since.
    void refresh() {
        if (effect_ && image_.size() != bounds().size().toSize()) image_ = blurredBackground();
    }
    void setEffect(bool on) {
        if (on == effect_) return;
        effect_ = on;
        // Taken now rather than while painting: a view cannot be rendered inside a paint pass.
        image_ = on ? blurredBackground() : QImage();
        update();
    }

protected:
    void draw(QPainter& p, const QRectF& rect) override {
        if (!effect_) return;
        if (!image_.isNull()) p.drawImage(rect, image_);
        p.fillRect(rect, tint());
    }

private:
    QColor tint() const {
        switch (style_) {
        case BVPanModalBackgroundConfig::extraLightBlur: return QColor(255, 255, 255, 150);
        case BVPanModalBackgroundConfig::lightBlur: return QColor(255, 255, 255, 90);
        default: return QColor(0, 0, 0, 110);
        }
    }

    // What the window shows under this backdrop's container, drawn small and scaled back up.
    QImage blurredBackground() {
        View* root = rootView();
        QWidget* branch = this;
        while (branch && branch->parentWidget() != root) branch = branch->parentWidget();
        if (!root || !branch || root == this) return {};
        const QSizeF size = bounds().size();
        if (size.isEmpty()) return {};
        QImage shot(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        {
            QPainter painter(&shot);
            const QPoint origin = mapTo(root, QPoint());
            for (QObject* o : root->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (!w) continue;
                if (w == branch) break; // only what lies below
                if (!w->isHidden()) w->render(&painter, w->pos() - origin, QRegion(), QWidget::DrawChildren);
            }
        }
        QImage small = shot.scaled(std::max(1, shot.width() / 12), std::max(1, shot.height() / 12),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return small.scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    int style_;
    bool effect_ = false;
    QImage image_;
};

void pin(kit::View* v, kit::View* in) {
    in->addSubview(v);
    v->setFrame(in->bounds());
}

} // namespace

BVDimmedView::BVDimmedView(const BVPanModalBackgroundConfig& config) : config_(config) {
    setObjectName(QStringLiteral("panModalBackdrop"));
    tap_ = new kit::TapGestureRecognizer;
    tap_->setEnabled(false);
    tap_->addAction([this](kit::GestureRecognizer*) { didTap(); });
    addGestureRecognizer(tap_);
    buildBackground();
}

BVDimmedView::~BVDimmedView() = default;

void BVDimmedView::setConfig(const BVPanModalBackgroundConfig& config) {
    config_ = config;
    delete dimView_.data();
    delete effectView_.data();
    buildBackground();
    applyDimState();
}

void BVDimmedView::setDimState(DimState s) {
    dimState_ = s;
    applyDimState();
}

void BVDimmedView::setTapHandler(std::function<void()> handler) {
    tapHandler_ = std::move(handler);
    tap_->setEnabled(bool(tapHandler_));
}

bool BVDimmedView::isBlurred() const {
    auto* blur = static_cast<BlurEffectView*>(effectView_.data());
    return blur && blur->hasEffect();
}

void BVDimmedView::layoutSubviews() {
    for (kit::View* v : {dimView_.data(), effectView_.data()})
        if (v) v->setFrame(bounds());
    if (auto* blur = static_cast<BlurEffectView*>(effectView_.data())) blur->refresh();
}

void BVDimmedView::buildBackground() {
    if (config_.behavior == BVPanModalBackgroundConfig::Behavior::dimmed) {
        auto* v = new kit::View;
        v->setObjectName(QStringLiteral("dimView"));
        v->setUserInteractionEnabled(false);
        v->setBackgroundColor(config_.dimColor);
        v->setAlpha(0);
        pin(v, this);
        dimView_ = v;
    } else {
        // A custom blur shows the light style; its own payload only tells configurations apart.
        const int style = config_.behavior == BVPanModalBackgroundConfig::Behavior::systemBlur
                              ? config_.blurStyle
                              : BVPanModalBackgroundConfig::lightBlur;
        auto* v = new BlurEffectView(style);
        v->setObjectName(QStringLiteral("effectView"));
        pin(v, this);
        effectView_ = v;
    }
}

void BVDimmedView::applyDimState() {
    using K = DimState::Kind;
    if (dimView_) {
        const double fraction = dimState_.kind == K::off ? 0 : dimState_.kind == K::max ? 1 : dimState_.value;
        dimView_->setAlpha(config_.dimAlpha(fraction));
    }
    if (auto* blur = static_cast<BlurEffectView*>(effectView_.data())) blur->setEffect(dimState_.kind != K::off);
}

void BVDimmedView::didTap() {
    if (tapHandler_) tapHandler_();
}
