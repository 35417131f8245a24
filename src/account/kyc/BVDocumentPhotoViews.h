#pragma once

#include "kit/control/Control.h"
#include "rx/BehaviorRelay.h"

#include <QImage>
#include <optional>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A tappable photo area of the document step. A tap opens the document camera for its shot type
// (1 identity card front, 2 back, 3 passport page, 4 visa, 5 driving licence) when the device has
// a camera and its use is not refused; the photo taken fills the area and goes out through `image`.
class BVDocumentPhotoSlot : public kit::Control {
    Q_OBJECT
public:
    BVDocumentPhotoSlot(int shotType, const QString& placeholderSource, QWidget* parent = nullptr);
    ~BVDocumentPhotoSlot() override;

    int shotType() const { return m_type; }
    rx::BehaviorRelay<std::optional<QImage>> image{std::nullopt};
    kit::ImageView* showImageView() const { return m_shown; }
    kit::Label* reloadLabel() const { return m_reloadLabel; }
    // What the camera hands back.
    void finishShoot(const QImage& photo);
    void layoutSubviews() override;

private:
    void open();
    int m_type;
    kit::ImageView* m_shown = nullptr;
    kit::View* m_shownDim = nullptr;
    kit::ImageView* m_reloadIcon = nullptr;
    kit::Label* m_reloadLabel = nullptr;
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_label = nullptr;
};

// The identity card's front and back, or the passport page and visa, one above the other. The
// passport's visa is cut off when the screen makes the area one photo high.
class BVDocumentPhotoPair : public kit::View {
    Q_OBJECT
public:
    BVDocumentPhotoPair(BVDocumentPhotoSlot* front, BVDocumentPhotoSlot* back, QWidget* parent = nullptr);
    BVDocumentPhotoSlot* frontView() const { return m_front; }
    BVDocumentPhotoSlot* versoView() const { return m_back; }
    static double slotHeight();
    void layoutSubviews() override;

private:
    BVDocumentPhotoSlot* m_front;
    BVDocumentPhotoSlot* m_back;
};

// The identity card's two sides: front (shot type 1) over back (2).
class BVIdCardView : public BVDocumentPhotoPair {
    Q_OBJECT
public:
    explicit BVIdCardView(QWidget* parent = nullptr);
    rx::BehaviorRelay<std::optional<QImage>>& frontImage() const { return frontView()->image; }
    rx::BehaviorRelay<std::optional<QImage>>& versoImage() const { return versoView()->image; }
};

// The passport page (3) over the visa (4); hidden until the passport is the type.
class BVPassportView : public BVDocumentPhotoPair {
    Q_OBJECT
public:
    explicit BVPassportView(QWidget* parent = nullptr);
    rx::BehaviorRelay<std::optional<QImage>>& frontImage() const { return frontView()->image; }
    rx::BehaviorRelay<std::optional<QImage>>& versoImage() const { return versoView()->image; }
};

// The driving licence's one photo (5); hidden until the licence is the type.
class BVDrivingLicenseView : public BVDocumentPhotoSlot {
    Q_OBJECT
public:
    explicit BVDrivingLicenseView(QWidget* parent = nullptr);
};
