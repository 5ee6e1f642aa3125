#include "hall/transport/net/traffic_counters.h"

#include <algorithm>

#include "common/strings.h"
#include "hall/runtime/text/gbk_helper.h"

namespace {

constexpr uint32_t kSecond = 1000;

std::string ToGbk(const std::string& text) {
    return GBK_HELPER::UTF_8ToGB2312(text.c_str());
}

}  // namespace

void CStatistics::Direction::Count(uint32_t bytes) {
    ++thisSecond.calls;
    thisSecond.bytes += bytes;
    largestCall = std::max(largestCall, bytes);
}

void CStatistics::Direction::CloseSecond() {
    peak = {std::max(peak.bytes, thisSecond.bytes), std::max(peak.calls, thisSecond.calls)};
    total.bytes += thisSecond.bytes;
    total.calls += thisSecond.calls;
    thisSecond = {};
}

void CStatistics::Reset() {
    m_received = m_sent = {};
    m_milliseconds = 0;
}

std::string CStatistics::Update(uint32_t elapsedMilliseconds, unsigned index) {
    m_milliseconds += elapsedMilliseconds;
    if (m_milliseconds < kSecond) return {};
    m_milliseconds -= kSecond;

    const Amount in = m_received.thisSecond;
    const Amount out = m_sent.thisSecond;
    const uint32_t second = m_seconds++;
    m_received.CloseSecond();
    m_sent.CloseSecond();
    if (in.calls == 0 || out.calls == 0) return {};
    return ToGbk(common::Format("连接%u:第%u秒：收到 %u 个包,收到数据 %u ,发送 %u 个包,发送数据 %u\n", index, second,
                                in.calls, in.bytes, out.calls, out.bytes));
}

std::string CStatistics::OutInfo() const {
    return ToGbk(common::Format(
        "\n收到的数据总和：%u,发出的数据总和：%u"
        "\n收到的包数目：%u,发出的包数目：%u"
        "\n每秒收到的最大数据和：%u,每秒发出的最大数据和：%u"
        "\n每秒收到的最大包数：%u,每秒发出的最大包数:%u"
        "\n最大的收包数据：%u,最大的发包数据:%u\n",
        m_received.total.bytes, m_sent.total.bytes, m_received.total.calls, m_sent.total.calls, m_received.peak.bytes,
        m_sent.peak.bytes, m_received.peak.calls, m_sent.peak.calls, m_received.largestCall, m_sent.largestCall));
}
