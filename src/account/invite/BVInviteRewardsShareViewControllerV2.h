#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

class BVQRCodeView;

// One action of a share sheet: its localised caption and its icon.
struct BVInviteRewardsShareModel {
    QString title;
    QString image;
};

// The poster's lower half: the slogans and the QR code of the invite link.
class BVInviteShareBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVInviteShareBottomView(const QString& links, QWidget* parent = nullptr);
    kit::Label* tipLabel() const { return m_tipLabel; }
    // The two slogans of at most two lines each, beside the code.
    kit::Label* tipLabel3() const { return m_tipLabel3; }
    kit::Label* tipLabel2() const { return m_tipLabel2; }
    BVQRCodeView* codeImageView() const { return m_codeImageView; }
    double contentHeight(double width) const;
    void layoutSubviews() override;

private:
    struct Frames {
        QRectF tip, appName, tip3, tip2, code;
        double height = 0;
    };
    Frames framesFor(double width) const;

    kit::Label* m_tipLabel;
    kit::Label* m_appNameLabel;
    kit::Label* m_tipLabel3;
    kit::Label* m_tipLabel2;
    BVQRCodeView* m_codeImageView;
};

// The invite poster sheet: the poster (picture, headline, the newcomer gift, slogans and the QR code
// of the invite link) over four actions: copy the link, share it, save the poster, share it.
class BVInviteRewardsShareViewControllerV2 : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVInviteRewardsShareViewControllerV2(QObject* parent = nullptr);
    ~BVInviteRewardsShareViewControllerV2() override;

    std::optional<QString> links;
    const QList<BVInviteRewardsShareModel>& data() const { return m_data; }
    kit::View* contentView() const { return m_contentView; }
    BVInviteShareBottomView* bottomView() const { return m_bottomView; }
    kit::Button* disButton() const { return m_disButton; }
    const QList<kit::View*>& actionCells() const { return m_cells; }
    void selectAction(int index);
    // The poster as shown.
    QImage posterImage() const;

    BVPanModalFormHeight longForm() const override;
    bool allowsTapToDismiss() const override { return false; }
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QList<BVInviteRewardsShareModel> m_data;
    QList<kit::View*> m_cells;
    kit::Button* m_disButton = nullptr;
    kit::Label* m_disLabel = nullptr;
    kit::View* m_actionsView = nullptr;
    kit::View* m_layerBG = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_contentView = nullptr;
    kit::ImageView* m_posterImageView = nullptr;
    kit::Label* m_posterTitleLabel = nullptr;
    kit::View* m_twentyView = nullptr;
    kit::Label* m_twentyLeftLabel = nullptr;
    BVInviteShareBottomView* m_bottomView = nullptr;
};
