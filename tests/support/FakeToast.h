#pragma once

#include "base/BVToastService.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace bvtest {

// The toasts a test's code showed, in order, with their styles.
class FakeToast final : public BVToastService {
public:
    QList<std::pair<unsigned, QString>> shown;

    void show(unsigned style, const QString& text) override { shown.append({style, text}); }
    QStringList texts() const {
        QStringList out;
        for (const auto& toast : shown) out.append(toast.second);
        return out;
    }
};

} // namespace bvtest
