#include "simulator/books/SimKycBook.h"

std::optional<SimKycBook::Case> SimKycBook::find(const QString& userId) const {
    if (!m_cases.contains(userId)) return std::nullopt;
    return m_cases.value(userId);
}

void SimKycBook::accept(const QString& userId, const QJsonObject& fields, qint64 now) {
    m_cases.insert(userId, Case{fields, QStringLiteral("0"), QString(), now});
}

bool SimKycBook::decide(const QString& userId, const std::optional<QString>& status, const QString& memo) {
    auto it = m_cases.find(userId);
    if (it == m_cases.end() || it->status != QLatin1String("0")) return false;
    const auto rejectedName = [&](const char* key) {
        return it->fields.value(QLatin1String(key)).toString().startsWith(QLatin1String("Reject"), Qt::CaseInsensitive);
    };
    const bool reject = status ? *status == QLatin1String("2") : (rejectedName("family_name") || rejectedName("realname"));
    it->status = reject ? QStringLiteral("2") : QStringLiteral("1");
    it->memo = reject ? (memo.isEmpty() ? QStringLiteral("The name does not match the document") : memo) : QString();
    m_events.append({userId, QJsonObject{{QStringLiteral("status"), it->status}}});
    return true;
}

QStringList SimKycBook::decideDue(qint64 now) {
    QStringList decided;
    for (auto it = m_cases.cbegin(); it != m_cases.cend(); ++it)
        if (it->status == QLatin1String("0") && now - it->acceptedAt >= kReviewSeconds) decided.append(it.key());
    for (const QString& userId : decided) decide(userId);
    return decided;
}

QList<SimKycBook::Event> SimKycBook::takeEvents() { return std::exchange(m_events, {}); }
