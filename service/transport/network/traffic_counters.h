// The bytes sent and received today and this month, kept in the config store. Safe on any thread.
#pragma once

#include <array>
#include <optional>

#include "service/transport/network/network_base.h"

namespace MNetwork {

class CTrafficCounters {
public:
    // In the order in which they are stored.
    enum Counter {
        kDaySentMobile,
        kDaySentWifi,
        kDayReceivedMobile,
        kDayReceivedWifi,
        kMonthSentMobile,
        kMonthSentWifi,
        kMonthReceivedMobile,
        kMonthReceivedWifi,
        kCounterCount
    };
    using Counts = std::array<int64_t, kCounterCount>;

    // The counters of the process, which every connection shares.
    static CTrafficCounters& Instance();

    void SetConnectionKind(ENetwork_CONN_STATE kind) { m_kind = kind; }
    void onDataIncrement(bool sent, int64_t byteCount);
    // A stored text that does not hold eight numbers changes nothing.
    void loadDataCount();
    // The counters, after those of a past day or month have started afresh.
    Counts Current();
    void Reset(bool monthToo);

private:
    struct Date {
        int year;
        int month;
        int day;
    };

    void RollOver();
    void SaveWhenDue();
    void Save() const;

    VThread::CThreadSync m_lock;
    Counts m_counts{};
    std::optional<Date> m_date;
    int64_t m_lastPeriodicSave = 0;
    std::atomic<ENetwork_CONN_STATE> m_kind = ENetwork_CONN_STATE::Unknown;
};

}  // namespace MNetwork
