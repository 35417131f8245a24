#pragma once

#include "kit/list/TableViewCell.h"

#include <memory>

struct BVProductModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit
namespace rx {
class DisposeBag;
}

// A row of the watchlist edit screen: the mark, name and code, the pin-to-top button and the
// drag handle at the trailing edge (a long press on the row picks it up). The screen's pin
// subscription lives in `disposeBag`, renewed on reuse.
class BVTradeEditTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeEditTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~BVTradeEditTableViewCell() override;

    void configure(const BVProductModel& model);
    rx::DisposeBag& disposeBag() { return *m_disposeBag; }
    // Ends the subscriptions made on this cell for the row it showed.
    void renewDisposeBag();
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* codeLabel() const { return m_codeLabel; }
    kit::Button* pinButton() const { return m_pinButton; }

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    std::unique_ptr<rx::DisposeBag> m_disposeBag;
    kit::ImageView* m_iconImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_codeLabel;
    kit::Button* m_pinButton;
    kit::ImageView* m_sortImageView;
};

// The column header over the edit rows: "品种", and "置顶" and "排序" over the pin buttons and the
// drag handles.
class BVTradeEditHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeEditHeaderView(QWidget* parent = nullptr);
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Label* m_stickyLabel;
    kit::Label* m_sortLabel;
};

// Where the edit rows and their header put the pin button and the drag handle: scaled 22 squares
// whose centres lie scaled 97 and scaled 31 before the trailing edge.
QRectF editRowPinSlot(const QRectF& bounds);
QRectF editRowSortSlot(const QRectF& bounds);
