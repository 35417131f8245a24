#include "sys/BVServiceLog.h"

#include "sys/Recording.h"

#include <QStringList>
#include <cstdio>
#include <mutex>

namespace {
// The newest calls only, as many as a stand-in's recording keeps: a long run logs without growing.
constexpr qsizetype kKeptCalls = sys::Recording<BVServiceLog::Call>::capacity;

QList<BVServiceLog::Call>& store() {
    static QList<BVServiceLog::Call> calls;
    return calls;
}

// Services are called from any thread (the user stream records its events on its own).
std::mutex& storeMutex() {
    static std::mutex mutex;
    return mutex;
}
} // namespace

namespace BVServiceLog {

void record(const QString& service, const QString& name, const QVariantList& arguments) {
    {
        const std::lock_guard lock(storeMutex());
        if (store().size() >= kKeptCalls) store().removeFirst();
        store().append({service, name, arguments});
    }
    QStringList texts;
    for (const QVariant& argument : arguments) texts.append(argument.toString());
    const QString line = QStringLiteral("[%1] %2(%3)").arg(service, name, texts.join(QStringLiteral(", ")));
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QList<Call> calls() {
    const std::lock_guard lock(storeMutex());
    return store();
}

QList<Call> calls(const QString& service) {
    const std::lock_guard lock(storeMutex());
    QList<Call> out;
    for (const Call& call : store())
        if (call.service == service) out.append(call);
    return out;
}

void clear() {
    const std::lock_guard lock(storeMutex());
    store().clear();
}

} // namespace BVServiceLog
