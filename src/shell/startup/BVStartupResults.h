#pragma once

#include "shell/startup/BVStartupRecords.h"

#include <functional>

class BVAccountStore;
class BVFundsStore;
class BVInstrumentStore;
class BVPositionsStore;
class BVSessionStore;
class BVStartupStore;

// Puts the answers of the start-up load where the rest of the app reads them: the stream address,
// the app-wide stores, the stored popups and advert; and connects the live streams. Main thread.
class BVStartupResults {
public:
    struct Stores {
        BVSessionStore* session = nullptr;
        BVAccountStore* account = nullptr;
        BVFundsStore* funds = nullptr;
        BVStartupStore* startup = nullptr;
        BVInstrumentStore* instruments = nullptr;
        BVPositionsStore* positions = nullptr;
        static Stores app();  // the app's own
    };
    struct Streams {
        std::function<void()> connectMarket;  // the market-quote stream
        std::function<void()> connectUser;    // the user-event stream
    };
    // The app's store and streams.
    static BVStartupResults& shared();
    BVStartupResults(Stores stores, Streams streams);

    // The twelve answers of a logged-out load; connects the market stream.
    void applyStartupResults(const BVStartupRecords& records);
    // The thirteen answers of a logged-in load; connects both streams.
    void applyLoggedInResults(const BVStartupRecords& records);
    void applyTradeLists(const BVTradeLists& lists);

    Streams& streams() { return m_streams; }

private:
    void applyShared(const BVStartupRecords& records);
    void applyTail(const BVStartupRecords& records);

    BVSessionStore& m_session;
    BVAccountStore& m_account;
    BVFundsStore& m_funds;
    BVStartupStore& m_startup;
    BVInstrumentStore& m_instruments;
    BVPositionsStore& m_positions;
    Streams m_streams;
};
