// What the access server knows and how it answers: configuration, security and account services.
#pragma once

#include <functional>

#include "tests/support/access/access_frames.h"

namespace test {

// The one account that the server knows, and what its login yields.
namespace known {

inline const std::string kNumber = "10001234";
inline const std::string kName = "lantern";  // exchanged for the number, as is the number itself
inline const std::string kPassword = "plum-blossom";
std::string PasswordHash(std::string_view password = kPassword);

inline const std::string kInnerTicket = "the inner ticket";
inline const std::string kOuterTicket = "the outer ticket";
inline const std::string kBodyKey = "bKey" + std::string(12, '\0');
inline const std::string kListTicket = "twenty-four ticket bytes";
inline const std::string kMiniA2 = "the mini ticket";
inline const std::string kExchangeData = "exchange data";
inline const std::string kNickname = "灯笼";
constexpr int kFaceId = 300;
constexpr int kGender = 1;
constexpr int kAge = 28;
constexpr int kMainAccountValue = 77;
inline const std::string kMainAccountText = "lantern@home";

// Pictures are numbered from 1 in the order in which they are handed out.
inline const std::string kPictureCode = "k7pq";
inline const std::string kPictureHint = "type the letters";
std::string Picture(int number);
std::string PictureId(int number);

// A token exchange yields the A8 (type 3) and one enciphered ticket block (type 13) for each application asked for.
inline const std::string kA8 = "the A8";
std::string AppTicket(uint32_t appId);
std::string AppTicketKey(uint32_t appId);

enum Result {
    kPictureWanted = 101,
    kUnknownAccount = 201,
    kWrongPassword = 203,
    kClockWrong = 235,
    kTicketsRejected = -10001,  // in the SSO head
};

}  // namespace known

struct ListedServer {
    std::string host;
    int port = 0;
    int protocol = 1;
    int flag = 0;
};

struct AccessScript {
    std::vector<ListedServer> mobileServers;
    std::vector<ListedServer> wifiServers;
    int listTime = 7;
    int grayResult = 0;

    // The server's clock minus the wall clock. A login that is more than a minute off gets kClockWrong.
    int clockAheadSeconds = 0;
    bool pictureAtExchange = false;
    bool pictureAtLogin = false;
    // Until the next password login.
    bool ticketsRevoked = false;

    // Has the last word on every reply, on the server's thread.
    std::function<void(const AccessRequest&, AccessReply&)> amend;
};

class AccessServices {
public:
    // A command of no service is answered with "echo:" and its payload.
    AccessReply Answer(AccessRequest& request);

    AccessScript script;

private:
    // The request that is held up until its picture code is typed.
    struct Challenge {
        int64_t requestId;
        int64_t verifyValue;
        bool ofLogin;
    };

    void ListServers(const AccessRequest& request, AccessReply& reply);
    void CheckGray(const AccessRequest& request, AccessReply& reply);
    void Authorize(const AccessRequest& request, AccessReply& reply);
    void ExchangeToken(const AccessRequest& request, AccessReply& reply);
    void Register(const AccessRequest& request, AccessReply& reply);
    void Search(const AccessRequest& request, AccessReply& reply);

    void ExchangeAccount(const AccessRequest& request, AccessReply& reply, const std::string& replyName);
    void LogIn(const AccessRequest& request, AccessReply& reply);
    void GrantLogin(AccessReply& reply);
    void AnswerChallenge(const AccessRequest& request, AccessReply& reply);
    void ShowPicture(const AccessRequest& request, AccessReply& reply, const std::string& replyName);

    std::optional<Challenge> m_challenge;
    int m_pictures = 0;
};

}  // namespace test
