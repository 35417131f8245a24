/*
 * Runs a block at most once per token in the life of the process; other callers wait while one
 * runs.
 */
#include "base/model/RunOnce.h"

#include <QSet>
#include <mutex>

void runOnce(const QString& token, const std::function<void()>& block) {
    static std::recursive_mutex lock;
    static QSet<QString> onceTokens;
    std::lock_guard guard(lock);
    // Canonically equivalent texts are one token.
    const QString key = token.normalized(QString::NormalizationForm_C);
    if (onceTokens.contains(key)) return;
    // Marked before the block runs, so a nested call with the same token returns instead of
    // recursing.
    onceTokens.insert(key);
    if (block) block();
}
