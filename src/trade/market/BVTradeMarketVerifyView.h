#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class ImageView;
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
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    // The text for an `isRealName`.
    static QString text(const QString& isRealName);
    // Follows the signed-in user's identity state from now on; while nobody has signed in the text
    // stays empty and a tap opens nothing.
    void follow(const rx::Observable<std::optional<QString>>& isRealName);
    // The banner's height for its text: the text wraps between the icon and the arrow.
    double fittingHeight() const;
    // Told after each new text, so that the host can give the banner its new height.
    std::function<void()> onHeightChange;

private:
    static double textWidth();
    kit::Label* m_titleLabel;
    kit::ImageView* m_arrowImageView = nullptr;
    struct Follow;
    std::unique_ptr<Follow> m_follow;
};
