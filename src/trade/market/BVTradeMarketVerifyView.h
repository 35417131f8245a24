#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <memory>

namespace kit {
class Label;
}

// The strip that invites a logged-in user to verify their identity; its text follows the identity
// state it is handed ("2": failed) and a tap opens the status page ("0") or the real-name form.
class BVTradeMarketVerifyView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeMarketVerifyView(QWidget* parent = nullptr);
    ~BVTradeMarketVerifyView() override;
    kit::Label* titleLabel() const { return m_titleLabel; }
    // The text for an `isRealName`.
    static QString text(const QString& isRealName);
    // Follows the signed-in user's identity state ("" while nobody is signed in) from now on.
    void follow(const rx::Observable<QString>& isRealName);

private:
    kit::Label* m_titleLabel;
    struct Follow;
    std::unique_ptr<Follow> m_follow;
};
