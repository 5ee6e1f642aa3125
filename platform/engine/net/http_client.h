// HTTP and HTTPS requests that run off the main thread and are answered on it, during a later frame.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url{};
    std::vector<std::string> headers{};  // Whole lines, such as "Accept: text/plain".
    std::string body{};
    std::string tag{};  // Comes back in the response.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    bool succeeded = false;  // The exchange was completed and the status is 2xx.
    int status = 0;
    std::string body{};
    std::string tag{};
    std::string error{};
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static HttpClient& Shared();

    // The handler is called once, unless its owner cancels first. A node's requests are cancelled when it dies.
    void Send(const void* owner, HttpRequest request, Handler handler);
    void Cancel(const void* owner);
    void CancelAll();

    // Calls the handlers of the requests that have ended. The director does so every frame.
    void DeliverResponses();
    bool HasPendingRequests() const;

private:
    struct Exchange;

    HttpClient();
    ~HttpClient();

    std::vector<std::unique_ptr<Exchange>> m_exchanges;
};

}  // namespace engine
