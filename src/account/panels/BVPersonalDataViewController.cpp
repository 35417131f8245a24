#include "account/panels/BVPersonalDataViewController.h"

#include "account/panels/BVAccountTable.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVProgressHUD.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/GlobalPicker.h"
#include "kit/media/ImagePickerController.h"
#include "kit/Label.h"
#include "kit/controller/AlertController.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>

namespace {

double pds(double v) { return scaledToWidth(v); }

// A row of the personal data: the title, and the value or (first row) the avatar.
class PersonalDataCell : public BVAccountTableViewCell {
public:
    explicit PersonalDataCell(const QString& identifier) : BVAccountTableViewCell(identifier) {
        value = new kit::Label;
        kit::themeTextColor(value, GlobalPicker::themeTextPrimary());
        avatar = new kit::ImageView;
        avatar->setClipsToBounds(true);
        contentView()->addSubview(value);
        contentView()->addSubview(avatar);
    }
    void layoutSubviews() override {
        BVAccountTableViewCell::layoutSubviews();
        const double w = bounds().width();
        const double h = bounds().height();
        value->setFont(titleLabel()->font());
        const double width = std::min(value->intrinsicContentSize().width(), w / 2);
        // Laid out left to right, then mirrored in a right-to-left language with the title and
        // arrow of the row.
        const bool rtl = isInterfaceRightToLeft();
        const kit::LeadingPlacer place{w, rtl};
        place(value, {w - pds(40) - width, 0, width, h});
        avatar->setCornerRadius(pds(20));
        place(avatar, {w - pds(40) - pds(40), (h - pds(40)) / 2, pds(40), pds(40)});
    }
    kit::Label* value;
    kit::ImageView* avatar;
};

} // namespace

BVPersonalDataViewController::BVPersonalDataViewController(QObject* parent)
    : BVPersonalDataViewController(std::make_shared<BVPersonalDataViewModel>(), parent) {}

BVPersonalDataViewController::BVPersonalDataViewController(std::shared_ptr<BVPersonalDataViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

BVPersonalDataViewController::~BVPersonalDataViewController() {
    detachAccountTable(m_table);
}

void BVPersonalDataViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("账户信息")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_table = makeAccountTable(this, this);
    m_table->registerCell(QStringLiteral("Cell"), [] { return new PersonalDataCell(QStringLiteral("Cell")); });
    view()->addSubview(m_table);
    QPointer<BVPersonalDataViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto out = m_viewModel->transform({m_selectImage.asObservable()});
    out.avatar.subscribe([weak](const std::pair<QString, std::optional<QImage>>& avatar) {
        if (!weak) return;
        weak->m_avatar = avatar;
        weak->m_table->reloadData();
    }).disposed(bag);
    out.data.subscribe([weak](const QList<QStringList>& rows) {
        if (!weak) return;
        weak->m_rows = rows;
        weak->m_table->reloadData();
    }).disposed(bag);
    BVProgressHUD::bindLoading(m_viewModel->hudLoading.asObservable()).disposed(bag);
}

void BVPersonalDataViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    m_table->setFrame({0, navigationBarTotalHeight(), b.width(), b.height() - navigationBarTotalHeight()});
}

kit::TableViewCell* BVPersonalDataViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<PersonalDataCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    if (path.row >= m_rows.size()) return cell;
    const QStringList& row = m_rows.at(path.row);
    cell->setTitle(row.value(0));
    cell->shapeForRow(path.row, int(m_rows.size()));
    cell->value->setText(path.row == 0 ? QString() : row.value(row.size() - 1));
    cell->avatar->setHidden(path.row != 0);
    if (path.row == 0) {
        BVUserModel user;
        user.avatar = m_avatar.first;
        user.avatarImage = m_avatar.second;
        loadUserAvatar(cell->avatar, user);
    }
    return cell;
}

std::optional<double> BVPersonalDataViewController::heightForRow(kit::TableView*, kit::IndexPath path) { return pds(path.row == 0 ? 56 : 48); }

void BVPersonalDataViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row == 0) openAvatarSheet();
}

BVAvatarChangeViewController* BVPersonalDataViewController::openAvatarSheet() {
    auto* sheet = new BVAvatarChangeViewController(m_viewModel->user());
    sheet->setDelegate(this, this);
    presentPanModal(this, sheet);
    return sheet;
}

void BVPersonalDataViewController::openCamera() {
    QPointer<BVPersonalDataViewController> weak(this);
    kit::ImagePickerController::presentCamera(this, [weak](const QImage& picked, const QString&) {
        if (weak) weak->pickedImage(picked);
    });
}

void BVPersonalDataViewController::openPhotoLibrary() {
    QPointer<BVPersonalDataViewController> weak(this);
    const auto done = [weak](const QImage& picked) {
        if (weak) weak->pickedImage(picked);
    };
    if (pickFromAlbum) pickFromAlbum(done);
    else kit::ImagePickerController::presentPicker(this, [done](const QImage& picked, const QString&) { done(picked); });
}

void BVPersonalDataViewController::pickedImage(const QImage& image) {
    if (!image.isNull()) m_selectImage.onNext(centredSquare(image));
}

#include "moc_BVPersonalDataViewController.cpp"
