// The host's only door to the service engine. Between Init and UnInit it may be used on any thread, also from within
// an observer; outside that time, not at all.
#pragma once

#include <memory>

#include "service/engine/engine_observer.h"
#include "service/transport/network/socket.h"
#include "service/transport/threads/host_time.h"

class CZepEngine;

// The applications whose tickets a token exchange fetches.
inline constexpr uint32_t kZepHallAppId = 117440769;
inline constexpr uint32_t kZepGameAppId = 2106369;

struct ZepAuthData {
    std::string a2;         // the inner ticket
    std::string sessionId;  // the ticket that the account list keeps
};

struct ZepUserSimpleInfo {
    int16_t faceId = 0;
    int16_t gender = 0;
    int16_t age = 0;
    std::string nickname;  // UTF-8
};

class CZepEngineInterface {
public:
    CZepEngineInterface();
    ~CZepEngineInterface();

    // The socket and the clock are borrowed until UnInit. Neither can fail.
    bool Init(int32_t appId, bool wifi, const std::string& deviceId, const std::string& imsi,
              const std::string& saveRootPath, MNetwork::ISocket* socket, MTime::TimeInterface* clock);
    // Waits for the engine's threads, so it is not for an observer. Requests under way end without a report.
    bool UnInit();

    // An observer is borrowed, and must live until UnInit returns.
    void RegisterObserver(IZepEngineObserver* observer);
    void UnregisterObserver(IZepEngineObserver* observer);

    // Each answers the sequence number under which its result will be reported, or a negative code. Time-outs are in
    // milliseconds. The numbers and the picture id for a picture code are those of the _tagVerifyCode that asked for
    // it.
    int32_t AuthLogin(const std::string& account, const std::string& passwordHash, int32_t timeOut);
    int32_t GetSigs(int32_t appId, const std::string& account, int32_t timeOut);
    int32_t SendVerifyCode(const std::string& account, const std::string& serviceCmd, int32_t waitingSeq,
                           int32_t requestId, const std::string& pictureId, int32_t verifyValue,
                           const std::string& typedCode, int32_t timeOut);
    int32_t RefreshVerifyCode(const std::string& account, const std::string& serviceCmd, int32_t waitingSeq,
                              int32_t requestId, int32_t verifyValue, int32_t timeOut);

    // Whether the account has stored tickets, and whether the server has turned them down since.
    bool CheckSig(const std::string& account);
    bool IsSigRejected(const std::string& account);
    // False leaves the record untouched.
    bool GetAuthData(const std::string& account, ZepAuthData& data);
    bool GetUserSimpleInfo(const std::string& account, ZepUserSimpleInfo& info);

    // Whether a send has opened the connection, or tried to, since the flag was reset.
    bool IsConnectEnd() const;
    void ResetConnectEndFlag();
    bool IsNetworkOK() const;

private:
    static inline std::atomic<int32_t> m_iSep = 1;

    std::unique_ptr<CZepEngine> m_engine;
};
