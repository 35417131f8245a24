#pragma once

#include "kit/collection/CollectionReusableView.h"

namespace kit {
class Label;
}

// The footer of the announcement list: one centred line saying that only the latest 30
// announcements are listed.
class BVNoticeView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVNoticeView(const QString& reuseIdentifier = QStringLiteral("FooterView"), QWidget* parent = nullptr);
    ~BVNoticeView() override;
    kit::Label* titleLabel() const { return m_title; }
    void layoutSubviews() override;

private:
    kit::Label* m_title;
};
