#pragma once

#include "shell/startup/BVStartupRecords.h"

#include <functional>

class BVAccountStore;
class BVAppInfoStore;
class BVCountryStore;
class BVFundsStore;
class BVInstrumentStore;
class BVPositionsStore;
class BVSessionStore;
class BVStartupPopupsStore;
class BVUIConfigStore;

// Puts the answers of the start-up load where the rest of the app reads them: the stream address,
// the app-wide stores, the stored popups and advert; and connects the live streams. Main thread.
class BVStartupResults {
public:
    struct Stores {
        BVSessionStore* session = nullptr;
        BVAccountStore* account = nullptr;
        BVFundsStore* funds = nullptr;
        BVStartupPopupsStore* popups = nullptr;
        BVAppInfoStore* appInfo = nullptr;
        BVUIConfigStore* uiConfig = nullptr;
        BVCountryStore* countries = nullptr;
        BVInstrumentStore* instruments = nullptr;
        BVPositionsStore* positions = nullptr;
        static Stores live();  // the app's own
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
    BVStartupPopupsStore& m_popups;
    BVAppInfoStore& m_appInfo;
    BVUIConfigStore& m_uiConfig;
    BVCountryStore& m_countries;
    BVInstrumentStore& m_instruments;
    BVPositionsStore& m_positions;
    Streams m_streams;
};
