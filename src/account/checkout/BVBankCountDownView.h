#pragma once

#include "kit/View.h"
#include "rx/Disposable.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>

class BVClock;
namespace kit {
class Label;
}

// The time left to pay a deposit order: "剩余时间:" and the minutes (not capped at 59) and seconds
// until the deadline, each at least two digits, recomputed from the clock every second on the
// kit's clock; "00" "00" once the deadline has passed, and then the ticks stop.
class BVBankCountDownView : public kit::View {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<BVClock> clock;
        // The app's clock.
        static Services live();
    };

    explicit BVBankCountDownView(Services services = Services::live(), QWidget* parent = nullptr);
    ~BVBankCountDownView() override;

    // Starts or restarts towards a deadline in Unix seconds; an empty or unreadable text changes nothing.
    void start(const QString& expireTime);
    bool isCounting() const;
    kit::Label* minuteValueLabel() const { return m_minutes; }
    kit::Label* secondValueLabel() const { return m_seconds; }

    // The deadline as a signed 64-bit decimal ("+" allowed); none when unreadable.
    static std::optional<qint64> readDeadline(const QString& text);
    // Minutes and seconds left, as shown; a difference that overflows reads as expired.
    static std::pair<QString, QString> remainingTexts(qint64 expireTime, qint64 now);

private:
    void updateRemainingTime();

    std::shared_ptr<BVClock> m_clock;
    qint64 m_expireTime = 0;
    rx::Disposable m_timer;
    bool m_counting = false;
    kit::Label* m_minutes = nullptr;
    kit::Label* m_seconds = nullptr;
};
