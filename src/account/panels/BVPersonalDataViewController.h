#pragma once

#include "account/panels/BVAvatarChangeViewController.h"
#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"

#include <QImage>
#include <functional>
#include <memory>

class BVPersonalDataViewModel;
namespace kit {
class AlertController;
class TableView;
class TableViewCell;
} // namespace kit

// The personal data ("bv://account/user/personal/data"): one read-only row per item of the user
// record, the avatar first. A tap on the avatar row opens the avatar sheet: a new picture from the
// camera or the album (its centred square is kept) is uploaded and becomes the user's avatar.
class BVPersonalDataViewController : public BaseViewController,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate,
                                     public BVAvatarChangeDelegate {
    Q_OBJECT
public:
    explicit BVPersonalDataViewController(QObject* parent = nullptr);
    explicit BVPersonalDataViewController(std::shared_ptr<BVPersonalDataViewModel> viewModel, QObject* parent = nullptr);
    ~BVPersonalDataViewController() override;

    // What "从手机相册选择" does: presents the photo picker and hands the picked picture to `done`
    // (tests replace it with a scripted pick).
    std::function<void(std::function<void(const QImage&)> done)> pickFromAlbum;

    kit::TableView* tableView() const { return m_table; }
    const QList<QStringList>& rows() const { return m_rows; }
    // The avatar sheet, as a tap on the avatar row opens it.
    BVAvatarChangeViewController* openAvatarSheet();
    // The sheet's two sources: the picker on the camera or on the album.
    void openCamera() override;
    void openPhotoLibrary() override;
    // A picture the user picked: its centred square is uploaded.
    void pickedImage(const QImage& image);

    int numberOfRows(kit::TableView*, int) override { return int(m_rows.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    // The list's insets alone set the room above and below the rows: no section header or footer.
    std::optional<double> heightForHeader(kit::TableView*, int) override { return 0.0; }
    std::optional<double> heightForFooter(kit::TableView*, int) override { return 0.0; }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<BVPersonalDataViewModel> m_viewModel;
    rx::PublishSubject<QImage> m_selectImage;
    kit::TableView* m_table = nullptr;
    QList<QStringList> m_rows;
    std::pair<QString, std::optional<QImage>> m_avatar;
    std::unique_ptr<kit::TableViewCell> m_sizingCell;  // measures the rows' heights
};
