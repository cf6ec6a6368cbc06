/*
 * Fetches a URL with libcurl, which is looked up at run time rather than linked. `Get` sets up a
 * transfer, and each call of `IsDone` lets it advance, during which libcurl calls `OnBody` and
 * `OnHeader` to fill the request. When the transfer ends, for better or worse, it is destroyed,
 * and a null `transfer` is what marks the request as over. One that could not start is in that
 * state from the beginning.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Strings.h"

namespace {

constexpr long mostRedirects = 10;
constexpr long stalledSeconds = 60;
constexpr const char* transferLibrary = "libcurl.so.4";

/// The transfer library's functions, each named once: the member that holds it, and the function it is found as.
#define TRANSFER_FUNCTIONS(FUNCTION)                      \
    FUNCTION(easyInit, curl_easy_init)                    \
    FUNCTION(easyCleanup, curl_easy_cleanup)              \
    FUNCTION(easySetopt, curl_easy_setopt)                \
    FUNCTION(easyGetinfo, curl_easy_getinfo)              \
    FUNCTION(easyStrerror, curl_easy_strerror)            \
    FUNCTION(multiInit, curl_multi_init)                  \
    FUNCTION(multiCleanup, curl_multi_cleanup)            \
    FUNCTION(multiAddHandle, curl_multi_add_handle)       \
    FUNCTION(multiRemoveHandle, curl_multi_remove_handle) \
    FUNCTION(multiPerform, curl_multi_perform)            \
    FUNCTION(multiInfoRead, curl_multi_info_read)         \
    FUNCTION(multiStrerror, curl_multi_strerror)

/// The transfer library's functions. It is loaded at the first request: with the libraries that it needs in turn, it
/// takes about 4 MB of memory, which a game that does not go online has no use for.
struct Curl {
// `decltype` takes the pointer's type from libcurl's header without calling or linking the
// function.
#define HOLD(member, function) decltype(&function) member = nullptr;
    TRANSFER_FUNCTIONS(HOLD)
#undef HOLD
};

/// Null where the library is not installed.
const Curl* LoadCurl() {
    // The handle is not closed, since the pointers found through it stay in use.
    void* library = dlopen(transferLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static Curl curl;
    bool isWhole = true;
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        // A single missing function rejects the whole library, so callers test one pointer and may
        // then call any member.
        isWhole = isWhole && function != nullptr;
    };
#define FIND(member, function) find(curl.member, #function);
    TRANSFER_FUNCTIONS(FIND)
#undef FIND
    return isWhole ? &curl : nullptr;
}
#undef TRANSFER_FUNCTIONS

const Curl* TheCurl() {
    // Loaded once. A failure is kept too, so a library missing at the first request is not looked
    // for again.
    static const Curl* const curl = LoadCurl();
    return curl;
}

}  // namespace

// The libcurl handles of one running request. Destroying it in mid-transfer cancels the transfer.
struct WebRequest::Transfer {
    explicit Transfer(const Curl& curl) : curl(curl) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl.multiRemoveHandle(multi, easy);
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
    }

    // Must stay declared before the two handles, whose initialisers call through it.
    const Curl& curl;
    CURL* easy = curl.easyInit();
    CURLM* multi = curl.multiInit();
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    if (TheCurl() == nullptr) return Failed(fmt::format("The transfer library {} cannot be loaded", transferLibrary));
    // The constructor is private, out of reach of `std::make_unique`.
    std::unique_ptr<WebRequest> request(new WebRequest);
    request->Start(url);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Failed(std::string error) {
    std::unique_ptr<WebRequest> request(new WebRequest);
    request->error = std::move(error);
    return request;
}

void WebRequest::Start(const std::string& url) {
    // Not null here, as `Get` has checked it.
    const Curl& curl = *TheCurl();
    transfer = std::make_unique<Transfer>(curl);
    CURL* easy = transfer->easy;
    // libcurl copies the string, so `url` need not outlive this call.
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    // The option function is variadic, so numbers have to be passed as `long`.
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
    // Without this, a 404 would count as a success, with the error page as its body.
    curl.easySetopt(easy, CURLOPT_FAILONERROR, 1L);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Together with the next option: fewer than 1 byte a second for 60 seconds fails the transfer.
    // The total time has no limit, so a slow but steady download can finish.
    curl.easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easySetopt(easy, CURLOPT_LOW_SPEED_TIME, stalledSeconds);
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    // libcurl keeps this address for its callbacks, so the request must not move while the
    // transfer runs.
    curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
    curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl.easySetopt(easy, CURLOPT_HEADERDATA, this);
    if (curl.multiAddHandle(transfer->multi, easy) != CURLM_OK) {
        error = "Could not start the request";
        transfer.reset();
    }
}

bool WebRequest::IsDone() {
    if (!transfer) {
        return true;
    }
    const Curl& curl = transfer->curl;
    int remaining = 0;
    // Does what can be done without waiting. No end message after it means that the transfer is
    // still going.
    if (const CURLMcode code = curl.multiPerform(transfer->multi, &remaining); code != CURLM_OK) {
        error = curl.multiStrerror(code);
    } else if (const CURLMsg* end = curl.multiInfoRead(transfer->multi, &remaining); end == nullptr) {
        return false;
    } else if (end->data.result != CURLE_OK) {
        // The buffer has the more detailed text but can be empty. Either is copied into `error`
        // before the reset below frees the buffer.
        error = transfer->errorText[0] != '\0' ? transfer->errorText.data() : curl.easyStrerror(end->data.result);
    }
    transfer.reset();
    return true;
}

float WebRequest::Progress() const {
    if (!transfer) {
        return 1;
    }
    // Not positive while the length is unknown. With 50 of 200 bytes received, the result is 0.25.
    curl_off_t length = 0;
    transfer->curl.easyGetinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(length)) : 0;
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* request) {
    static_cast<WebRequest*>(request)->body.append(data, size * count);
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* request) {
    auto& headers = static_cast<WebRequest*>(request)->headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // those so far belonged to a redirect
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Cut at the first colon, so those in a value such as a URL survive. A repeated header
        // keeps its last value, and the blank line that ends the headers has no colon and is
        // passed over.
        headers[Strings::ToUpper(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
    }
    return line.size();
}
