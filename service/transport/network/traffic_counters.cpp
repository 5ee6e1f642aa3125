#include "service/transport/network/traffic_counters.h"

#include <cmath>
#include <cstdlib>

#include "service/transport/config/config.h"
#include "service/transport/threads/host_time.h"
#include "service/transport/zep_utility.h"

namespace MNetwork {
namespace {

constexpr const char* kConfigKey = "__loginSdk_sendreaddatacount";
constexpr char kSeparator = ';';
constexpr int64_t kPeriodicSaveSeconds = 60000;

int64_t ParseCount(const std::string& text) {
    // Leaves room to go on counting.
    constexpr double kLargest = 0x1p62;
    const double count = std::strtod(text.c_str(), nullptr);
    return std::abs(count) <= kLargest ? static_cast<int64_t>(count) : 0;
}

}  // namespace

CTrafficCounters& CTrafficCounters::Instance() {
    // Never destroyed: the connection's threads may still count while exit() runs on another thread.
    static auto& instance = *new CTrafficCounters;
    return instance;
}

void CTrafficCounters::onDataIncrement(bool sent, int64_t byteCount) {
    const std::lock_guard lock(m_lock);
    Save();
    RollOver();
    SaveWhenDue();

    if (m_kind == ENetwork_CONN_STATE::Wifi) {
        m_counts[sent ? kDaySentWifi : kDayReceivedWifi] += byteCount;
        m_counts[sent ? kMonthSentWifi : kMonthReceivedWifi] += byteCount;
    } else {
        m_counts[sent ? kDaySentMobile : kDayReceivedMobile] += byteCount;
        m_counts[sent ? kMonthSentMobile : kMonthReceivedMobile] += byteCount;
    }
}

void CTrafficCounters::loadDataCount() {
    const std::lock_guard lock(m_lock);
    const std::vector<std::string> pieces =
        ZepUtility::SplitFilled(MConfig::CConfig::getConfigInstance()->getConfig(kConfigKey), kSeparator);
    if (pieces.size() == m_counts.size()) std::ranges::transform(pieces, m_counts.begin(), ParseCount);
}

CTrafficCounters::Counts CTrafficCounters::Current() {
    const std::lock_guard lock(m_lock);
    RollOver();
    SaveWhenDue();
    return m_counts;
}

void CTrafficCounters::Reset(bool monthToo) {
    const std::lock_guard lock(m_lock);
    std::fill_n(m_counts.begin(), monthToo ? kCounterCount : kMonthSentMobile, 0);
}

void CTrafficCounters::RollOver() {
    const Date today{MTime::CTime::GetYear(), MTime::CTime::GetMonth(), MTime::CTime::GetDay()};
    const Date before = m_date.value_or(today);
    const bool newMonth = today.year != before.year || today.month != before.month;
    if (newMonth || today.day != before.day) Reset(newMonth);
    m_date = today;
}

// A clock that has gone back makes nothing due: every count is saved before it is made anyway.
void CTrafficCounters::SaveWhenDue() {
    const int64_t now = MTime::CTime::GetCurTime();
    if (now <= m_lastPeriodicSave || now - m_lastPeriodicSave <= kPeriodicSaveSeconds) return;
    Save();
    m_lastPeriodicSave = now;
}

void CTrafficCounters::Save() const {
    std::string text;
    for (const int64_t count : m_counts) {
        if (!text.empty()) text += kSeparator;
        text += ZepUtility::TItoA(count);
    }
    MConfig::CConfig::getConfigInstance()->setConfig(kConfigKey, text);
}

}  // namespace MNetwork
