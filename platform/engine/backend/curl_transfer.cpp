/*
 * Runs one HTTP request to its end on the calling thread. Transfer refuses malformed headers, sets
 * up an easy handle and drives it until it finishes or the stop token fires, while a callback
 * gathers the body straight into the response. The handle holds pointers to the header list, the
 * request's body and the response's body, so these must stay in place until the transfer is over.
 */
#include "platform/engine/backend/curl_transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::size_t AppendToBody(const char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The body never passes the bound, so the subtraction cannot wrap. An answer other than
    // `count` makes curl end the transfer with a write error.
    if (count > kMaxBodyBytes - body.size()) return 0;
    body.append(bytes, count);
    return count;
}

HeaderList ToHeaderList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    // Curl copies each line into the list.
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // The environment's proxy could not reach a server on loopback.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Bounds the whole exchange, redirects included; zero would mean no limit to curl.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // Any other method goes out as curl's default, GET.
    if (request.method != HttpMethod::Post) return;
    // The size is given apart because curl would otherwise measure the body up to its first zero
    // byte. Curl does not copy the body here.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
}

// Through the multi interface, because only its wait can be cut short from another thread.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after the multi handle and so destroyed before it: the destructor waits for a
    // callback running on another thread, which thus cannot wake a freed handle. A wakeup that
    // comes before the poll still ends that poll at once.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // There is no message when the loop was left before the transfer finished. The result is read
    // before the handle is removed, which makes the message invalid.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

bool HasLineBreak(const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

void InitialiseCurl() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponse Transfer(const HttpRequest& request, const std::stop_token& stop) {
    constexpr int kSuccessClass = 2;
    // A break would end the header early and make another header of the rest.
    if (std::ranges::any_of(request.headers, HasLineBreak))
        return {.tag = request.tag, .error = "line break in a header"};
    HttpResponse response{.tag = request.tag};
    const HeaderList headers = ToHeaderList(request.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Configure(easy.get(), request, headers.get(), response.body);
    const CURLcode code = Perform(easy.get(), stop);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A 204 succeeds and a 304 does not. An answer such as 404 leaves `error` unset, as the
    // exchange itself worked; a body over the bound fails even with status 200.
    response.succeeded = code == CURLE_OK && status / 100 == kSuccessClass;
    if (code != CURLE_OK) response.error = curl_easy_strerror(code);
    return response;
}

}  // namespace engine
