#pragma once

#include "simulator/books/SimPanelSeeds.h"
#include "simulator/SimState.h"
#include "stream/StreamBackend.h"

// The broker's state as the stream server sees it: instruments by quote code with their seeded
// prices and precision, their trading sessions, and the sessions handed out by logins.
class SimStreamBackend : public StreamBackend {
public:
    explicit SimStreamBackend(const SimState& state) : m_state(state) {}

    std::optional<StreamInstrument> instrument(const QString& code) const override {
        const QJsonObject* inst = find(code);
        if (!inst) return std::nullopt;
        const QJsonObject record = m_state.productRecord(*inst, {});
        const double buy = record.value(QStringLiteral("buy_price")).toString().toDouble();
        const double sale = record.value(QStringLiteral("sale_price")).toString().toDouble();
        const double mid = buy > 0 && sale > 0 ? (buy + sale) / 2 : inst->value(QStringLiteral("price")).toDouble();
        return StreamInstrument{code, mid, inst->value(QStringLiteral("jingdu")).toInt(2), buy > sale ? buy - sale : 0,
                                record.value(QStringLiteral("buy_close_price")).toString().toDouble()};
    }

    // As the instrument page's record has it, seeded states included, without building the record:
    // every tick asks it of every instrument walked.
    bool isTradingOpen(const QString& code, qint64) const override {
        const QJsonObject* inst = find(code);
        return inst && m_state.isInSessionNow(*inst) && !SimPanelSeeds::isHeldClosed(*inst);
    }

    std::optional<StreamUser> userForToken(const QString& token) const override {
        const auto userId = m_state.userIdForToken(token);
        if (!userId) return std::nullopt;
        return StreamUser{*userId, m_state.deviceForToken(token)};
    }

private:
    const QJsonObject* find(const QString& code) const { return m_state.instrumentByQuoteCode(code); }

    const SimState& m_state;
};
