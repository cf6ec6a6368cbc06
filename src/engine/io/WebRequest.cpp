#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/base/Strings.h"

namespace {

constexpr long mostRedirects = 10;
constexpr long stalledSeconds = 60;

}  // namespace

struct WebRequest::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

WebRequest::WebRequest() = default;
WebRequest::~WebRequest() = default;

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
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
    transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stalledSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (curl_multi_add_handle(transfer->multi, easy) != CURLM_OK) {
        error = "Could not start the request";
        transfer.reset();
    }
}

bool WebRequest::IsDone() {
    if (!transfer) {
        return true;
    }
    int remaining = 0;
    if (const CURLMcode code = curl_multi_perform(transfer->multi, &remaining); code != CURLM_OK) {
        error = curl_multi_strerror(code);
    } else if (const CURLMsg* end = curl_multi_info_read(transfer->multi, &remaining); end == nullptr) {
        return false;
    } else if (end->data.result != CURLE_OK) {
        error = transfer->errorText[0] != '\0' ? transfer->errorText.data() : curl_easy_strerror(end->data.result);
    }
    transfer.reset();
    return true;
}

float WebRequest::Progress() const {
    if (!transfer) {
        return 1;
    }
    curl_off_t length = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(length)) : 0;
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* request) {
    static_cast<WebRequest*>(request)->body.append(data, size * count);
    return size * count;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* request) {
    auto& headers = static_cast<WebRequest*>(request)->headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // those so far belonged to a redirect
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers[Strings::ToUpper(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
    }
    return line.size();
}
