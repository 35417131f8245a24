#pragma once

#include "kit/View.h"

// A page of the carousel; put the content into contentView(). Cells are reused by identifier.
class FSPagerViewCell : public kit::View {
    Q_OBJECT
public:
    explicit FSPagerViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    QString reuseIdentifier() const { return reuseIdentifier_; }
    kit::View* contentView() const { return contentView_; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool on) { selected_ = on; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool on) { highlighted_ = on; }
    // Called when the carousel takes the cell out of the reuse pool for another item.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;

private:
    QString reuseIdentifier_;
    kit::View* contentView_;
    bool selected_ = false;
    bool highlighted_ = false;
};
