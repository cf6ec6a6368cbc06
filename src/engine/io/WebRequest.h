#pragma once

#include <map>
#include <memory>
#include <string>

/// One HTTP GET that never blocks: it advances when `IsDone` is asked, once a frame, and is cancelled when destroyed.
/// Game code starts one with `Device::Fetch`.
class WebRequest {
public:
    static std::unique_ptr<WebRequest> Get(const std::string& url);
    /// A request that is over before it began.
    static std::unique_ptr<WebRequest> Failed(std::string error);

    ~WebRequest();

    bool IsDone();
    /// From 0 to 1; stays 0 until the end when the server names no length.
    float Progress() const;
    /// Empty unless the request failed. A status of 400 or more is a failure.
    const std::string& Error() const { return error; }
    /// The bytes received so far.
    const std::string& Body() const { return body; }
    /// The reply's headers, by upper-case name.
    const std::map<std::string, std::string>& Headers() const { return headers; }

private:
    struct Transfer;

    WebRequest();
    void Start(const std::string& url);
    static size_t OnBody(char* data, size_t size, size_t count, void* request);
    static size_t OnHeader(char* data, size_t size, size_t count, void* request);

    std::unique_ptr<Transfer> transfer;  ///< Null once done.
    std::string error;
    std::string body;
    std::map<std::string, std::string> headers;
};
