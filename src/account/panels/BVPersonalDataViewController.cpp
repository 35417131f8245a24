/*
 * Shows the user's data as a table of card rows, the first one holding the avatar, and starts the
 * change of that avatar. The view model's two streams fill m_avatar and m_rows, and each arrival
 * reloads the table, whose callbacks read these fields. A tap on the first row opens the avatar
 * sheet with this screen as its delegate; the picture then picked goes through pickedImage() into
 * m_selectImage and so back to the view model. Row heights come from a separate sizing cell
 * configured like the visible ones.
 */
#include "account/panels/BVPersonalDataViewController.h"

#include "account/panels/BVAccountTable.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "account/panels/BVPersonalDataViewModel.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/models/account/BVUserModel.h"
#include "account/palette/AccountPalette.h"
#include "kit/media/ImagePickerController.h"
#include "kit/text/Label.h"
#include "kit/alert/AlertController.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QPointer>

namespace {

// Design lengths of a personal-data row, within its card.
struct PersonalRowStyle {
    double side = Design::sideInset; // title's leading and value's trailing inset in the card
    double valueGap = 16;      // from the title's end to the value
    double vertical = 12;      // above and below a title
    double minimumHeight = 48; // a row not yet known
    double avatarRowHeight = 56;
    double avatarSize = 40;
    double avatarTrailing = 12;
    double font = 14;
    double cardSide = 16;      // the rows' card from the list's sides
    double listVertical = 12;  // above the first row and below the last
    double lineInset = 16;     // the separator from the card's sides
};
constexpr double kPersonalLineLift = 0.1;  // not scaled: the separator's bottom above the row's
constexpr PersonalRowStyle kPersonalRow;

// A row of the personal data: the title, and the value or (first row) the avatar. The value keeps
// its own width and the title wraps in what is left, so the value starts 16 after the title's
// end; a value too long for the row gives way down to a third of the room for the title, and is
// cut short at its end.
class PersonalDataCell : public BVAccountTableViewCell {
public:
    explicit PersonalDataCell(const QString& identifier) : BVAccountTableViewCell(identifier) {
        value = new kit::Label;
        kit::themeTextColor(value, GlobalPicker::themeTextPrimary());
        avatar = new kit::ImageView;
        avatar->setClipsToBounds(true);
        titleLabel()->setNumberOfLines(0);
        kit::themeTextColor(titleLabel(), GlobalPicker::themeTextPersonalRowTitle());
        kit::themeBackgroundColor(m_line, GlobalPicker::themeRowSeparator());
        contentView()->addSubview(value);
        contentView()->addSubview(avatar);
    }
    // Sets both hidden flags on each call, so a reused cell keeps nothing of its former kind of
    // row. The avatar's flag also tells the layout and the height which kind it is.
    void configure(const QString& title, const QString& valueText, bool avatarRow) {
        setTitle(title);
        value->setText(valueText);
        value->setHidden(avatarRow);
        avatar->setHidden(!avatarRow);
        setNeedsLayout();
    }
    // The height the row needs at `width` for what it shows.
    double fittingHeight(double width) const {
        // The avatar row has a fixed height, which leaves 8 above and 8 below the avatar: 56 - 40
        // = 16.
        if (!avatar->isHidden()) return scaledToWidth(kPersonalRow.avatarRowHeight);
        // Only the title counts here, not the value: a title 34 high gives 34 + 2 * 12 = 58 at a
        // scale of 1.
        return measure(width).titleHeight + 2 * scaledToWidth(kPersonalRow.vertical);
    }
    void layoutSubviews() override {
        BVAccountTableViewCell::layoutSubviews();
        const double w = bounds().width();
        const double h = bounds().height();
        // The base class's own layout has run by now; whatever it did with the icon and the arrow
        // is overruled, because these rows show neither.
        m_icon->setHidden(true);
        m_arrow->setHidden(true);
        // Also sets both fonts, so it has to come before the value's intrinsic height is read
        // below.
        const Measure m = measure(w);
        const kit::LeadingPlacer place{w, isInterfaceRightToLeft()};
        const double cardLeft = scaledToWidth(kPersonalRow.cardSide);
        m_card->setFrame({cardLeft, 0, std::max(0.0, w - 2 * cardLeft), h});
        const double line = hairlineWidth();
        place(m_line, {cardLeft + scaledToWidth(kPersonalRow.lineInset), h - kPersonalLineLift - line,
                       std::max(0.0, w - 2 * (cardLeft + scaledToWidth(kPersonalRow.lineInset))), line});
        if (!avatar->isHidden()) {
            const double size = scaledToWidth(kPersonalRow.avatarSize);
            avatar->setCornerRadius(size / 2);
            // m.right + side is the card's edge, so the avatar ends 12 inside the card whatever
            // the text inset is. At a width of 375 and a scale of 1 the edge is 359 and the avatar
            // runs from 307 to 347.
            place(avatar, {m.right + scaledToWidth(kPersonalRow.side) - scaledToWidth(kPersonalRow.avatarTrailing) - size, (h - size) / 2, size, size});
            const double titleWidth = std::max(0.0, m.right - m.left - size);
            place(titleLabel(), {m.left, (h - m.titleHeight) / 2, titleWidth, m.titleHeight});
            return;
        }
        place(titleLabel(), {m.left, (h - m.titleHeight) / 2, m.titleWidth, m.titleHeight});
        const double valueHeight = value->intrinsicContentSize().height();
        place(value, {m.right - m.valueWidth, (h - valueHeight) / 2, m.valueWidth, valueHeight});
    }
    kit::Label* value;
    kit::ImageView* avatar;

private:
    struct Measure {
        double left, right, titleWidth, titleHeight, valueWidth;
    };
    // Splits the row between title and value. Layout and height share it, so that a value row is
    // as high as its title, wrapped at the width it is really given. Though const, it changes the
    // fonts of both labels, on which the sizes below depend.
    Measure measure(double w) const {
        const QFont font = appFont(scaledToWidth(kPersonalRow.font));
        titleLabel()->setFont(font);
        value->setFont(font);
        const double inset = scaledToWidth(kPersonalRow.cardSide);
        const double left = inset + scaledToWidth(kPersonalRow.side);
        const double right = w - inset - scaledToWidth(kPersonalRow.side);
        const double room = std::max(0.0, right - left);
        double valueWidth = 0;
        if (!value->isHidden() && !value->text().isEmpty()) {
            // The title is promised its own width, but at most a third of the room. In a room of
            // 300, a title 200 wide is promised 100, so a value of 250 is cut to 300 - 16 - 100 =
            // 184 and the title wraps in 100; a title 80 wide leaves the value up to 204.
            const double titleFloor = std::min(titleLabel()->intrinsicContentSize().width(), room / 3);
            valueWidth = std::clamp(value->intrinsicContentSize().width(), 0.0, std::max(0.0, room - scaledToWidth(kPersonalRow.valueGap) - titleFloor));
        }
        // Without a value the title gets the gap as well.
        const double titleWidth = std::max(0.0, room - (valueWidth > 0 ? valueWidth + scaledToWidth(kPersonalRow.valueGap) : 0));
        const double titleHeight = titleLabel()->sizeThatFits({titleWidth, 1e6}).height();
        return {left, right, titleWidth, titleHeight, valueWidth};
    }
};

} // namespace

BVPersonalDataViewController::BVPersonalDataViewController(QObject* parent)
    : BVPersonalDataViewController(std::make_shared<BVPersonalDataViewModel>(), parent) {}

BVPersonalDataViewController::BVPersonalDataViewController(std::shared_ptr<BVPersonalDataViewModel> viewModel, QObject* parent)
    : BaseViewController(parent), m_viewModel(std::move(viewModel)) {}

BVPersonalDataViewController::~BVPersonalDataViewController() {
    // The table was made with pointers to this screen, so it has to be detached before the screen
    // is gone.
    detachAccountTable(m_table);
}

void BVPersonalDataViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("账户信息")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    m_table = makeAccountTable(this, this);
    m_table->registerCell(QStringLiteral("Cell"), [] { return new PersonalDataCell(QStringLiteral("Cell")); });
    m_table->setContentInset({scaledToWidth(kPersonalRow.listVertical), 0, scaledToWidth(kPersonalRow.listVertical), 0});
    view()->addSubview(m_table);
    rx::DisposeBag& bag = objectDisposeBag(this);
    const auto out = m_viewModel->transform({m_selectImage.asObservable()});
    // The two streams may deliver in either order; each one reloads the table with whatever the
    // other has brought so far.
    subscribeFor(this, out.avatar, [](BVPersonalDataViewController& screen, const std::pair<QString, std::optional<QImage>>& avatar) {
        screen.m_avatar = avatar;
        screen.m_table->reloadData();
    });
    subscribeFor(this, out.data, [](BVPersonalDataViewController& screen, const QList<QStringList>& rows) {
        screen.m_rows = rows;
        screen.m_table->reloadData();
    });
    BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()).disposed(bag);
}

void BVPersonalDataViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const QRectF b = view()->bounds();
    m_table->setFrame({0, navigationBarTotalHeight(), b.width(), b.height() - navigationBarTotalHeight()});
}

kit::TableViewCell* BVPersonalDataViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<PersonalDataCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    // A row beyond the current data comes back unconfigured; heightForRow() has the matching check
    // and gives it the minimum height.
    if (path.row >= m_rows.size()) return cell;
    const QStringList& row = m_rows.at(path.row);
    // The first string is the title and the last the value, so {"a", "b", "c"} shows a and c.
    // QStringList::value() gives an empty text for an index out of range, which covers an empty
    // list.
    cell->configure(row.value(0), path.row == 0 ? QString() : row.value(row.size() - 1), path.row == 0);
    cell->shapeForRow(path.row, int(m_rows.size()));
    if (path.row == 0) {
        BVUserModel user;
        user.avatar = m_avatar.first;
        user.avatarImage = m_avatar.second;
        loadUserAvatar(cell->avatar, user);
    }
    return cell;
}

std::optional<double> BVPersonalDataViewController::heightForRow(kit::TableView* table, kit::IndexPath path) {
    if (path.row >= m_rows.size()) return scaledToWidth(kPersonalRow.minimumHeight);
    if (!m_sizingCell) m_sizingCell = std::make_unique<PersonalDataCell>(QStringLiteral("Cell"));  // measures only; never shown
    auto* sizing = static_cast<PersonalDataCell*>(m_sizingCell.get());
    const QStringList& row = m_rows.at(path.row);
    // Has to match the configure() call in cellForRow(), or rows get heights that do not fit their
    // text.
    sizing->configure(row.value(0), path.row == 0 ? QString() : row.value(row.size() - 1), path.row == 0);
    return sizing->fittingHeight(table->bounds().width());
}

void BVPersonalDataViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row == 0) openAvatarSheet();
}

BVAvatarChangeViewController* BVPersonalDataViewController::openAvatarSheet() {
    auto* sheet = new BVAvatarChangeViewController(m_viewModel->user());
    // The screen is both delegate and lifetime owner, so a sheet that outlives it asks nothing of
    // it.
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
    // A set pickFromAlbum takes the place of the kit's picker and gets the same callback.
    if (pickFromAlbum) pickFromAlbum(done);
    else kit::ImagePickerController::presentPicker(this, [done](const QImage& picked, const QString&) { done(picked); });
}

// Camera and album both end here. A null picture is dropped; others go on through the subject that
// transform() received in viewDidLoad().
void BVPersonalDataViewController::pickedImage(const QImage& image) {
    if (!image.isNull()) m_selectImage.onNext(centredSquare(image));
}

#include "moc_BVPersonalDataViewController.cpp"
