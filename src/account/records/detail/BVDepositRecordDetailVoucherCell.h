#pragma once

#include "account/records/BVDepositRecordModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"

#include <QString>
#include <optional>

namespace kit {
class ImageView;
struct ContextMenuConfiguration;
} // namespace kit

// "入金凭证:" over the picture the user uploaded. A tap opens it full screen; a long press previews
// it enlarged (only when the address reads as one), and a tap on the preview opens it full screen.
class BVDepositRecordDetailVoucherCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailVoucherCell(const QString& reuseIdentifier = QStringLiteral("VoucherCell"));
    kit::ImageView* showImageView() const { return m_showImageView; }
    const QString& orderImg() const { return m_orderImg; }
    // Keeps the address; loads it when it reads as one, with the theme's banner placeholder, and
    // leaves the picture as it was otherwise.
    void configure(const BVDepositRecordModel& record);
    std::optional<kit::ContextMenuConfiguration> contextMenu();
    void openPhoto();
    double contentHeight(double width) const override;
    void layoutSubviews() override;
    // An http or https address with a host.
    static bool readsAsAddress(const QString& text);

private:
    kit::ImageView* m_showImageView;
    QString m_orderImg;
};
