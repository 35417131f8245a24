#pragma once

#include "kit/View.h"
#include "kit/controller/ViewController.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

class BVCameraNavBar;
class BVCameraView;

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The document camera: the back camera's picture under the title and instructions of the shot
// type (1 identity card front, 2 back, 3 passport page, 4 visa, 5 driving licence) and the round
// shutter, with the camera bar at the top: its switch turns to the other camera when there is one
// (a camera that cannot be opened leaves the one in use running). A shot covers the camera and,
// with the confirmation panel, the shutter panel; "重拍" goes back to the camera, "完成" hands the
// still to `finishShoot` and goes back. A still that cannot be read keeps
// the camera live: "完成" never hands over an empty picture.
class BVCameraViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit BVCameraViewController(QObject* parent = nullptr);
    ~BVCameraViewController() override;

    std::optional<int> type;
    std::function<void(const QImage&)> finishShoot;

    kit::Button* takeButton() const { return m_take; }
    kit::Button* againButton() const { return m_again; }
    kit::Button* overButton() const { return m_over; }
    kit::Button* backButton() const { return m_back; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* firstTipLabel() const { return m_tips; }
    kit::Label* secondTipLabel() const { return m_tips2; }
    kit::Label* shutterCaptionLabel() const { return m_takeLabel; }
    kit::Label* confirmationTipsLabel() const { return m_overTips; }
    kit::View* shutterPanel() const { return m_panel; }
    kit::View* confirmationPanel() const { return m_overPanel; }
    BVCameraNavBar* navBar() const { return m_navBar; }
    BVCameraView* cameraView() const { return m_cameraView; }
    bool showsShot() const { return !m_shot.isNull(); }
    // The camera whose picture shows.
    std::optional<int> cameraPosition() const;
    // The type's title and first instruction keys.
    static QString titleSource(int type);
    static QString instructionSource(int type);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    void showShot(bool shown);
    BVCameraView* m_cameraView = nullptr;
    kit::Label* m_title = nullptr;
    kit::Label* m_tips = nullptr;
    kit::Label* m_tips2 = nullptr;
    kit::Label* m_takeLabel = nullptr;
    kit::Label* m_overTitle = nullptr;
    kit::Label* m_overTips = nullptr;
    kit::ImageView* m_shotView = nullptr;
    kit::View* m_overPanel = nullptr;
    kit::Button* m_take = nullptr;
    kit::Button* m_again = nullptr;
    kit::Button* m_over = nullptr;
    kit::Button* m_back = nullptr;
    kit::View* m_panel = nullptr;
    BVCameraNavBar* m_navBar = nullptr;
    QImage m_shot;
};
