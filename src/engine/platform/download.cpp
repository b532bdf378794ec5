/*
 * Runs one HTTP request through curl's multi interface on the thread that calls Poll. The
 * constructor only sets the request up; bytes move inside Poll, where curl does what it can at
 * once and hands what arrives to Receive. A status other than Pending is final: later calls to
 * Poll return it without touching curl.
 */
#include "engine/platform/download.h"

#include <curl/curl.h>

namespace engine {

struct Download::Transfer {
    Transfer() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    // The easy handle has to leave the multi handle before either is freed. Curl only borrows the
    // header list, so it goes after the handle that points to it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the request body from here while it sends
};

Download::Download(const std::string& url, Limits limits, std::string jsonBody)
    : transfer(std::make_unique<Transfer>()), limits(limits) {
    transfer->multi = curl_multi_init();
    CURL* easy = transfer->easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.milliseconds));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT,
                     1L);  // or giving up would wait for a slow name server
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    // Curl keeps this address for the whole transfer. It holds because a Download can be neither
    // copied nor moved.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (!jsonBody.empty()) {
        transfer->body = std::move(jsonBody);
        transfer->headers = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->body.size()));
        // Giving curl a body also turns the request from a GET into a POST.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    }
    curl_multi_add_handle(transfer->multi, easy);
}

Download::~Download() = default;

size_t Download::Receive(char* data, size_t size, size_t count, void* download) {
    Download& self = *static_cast<Download*>(download);
    const size_t bytes = size * count;
    if (self.body.size() + bytes > self.limits.bytes) {
        self.failure = "the answer is too long";
        // Taking fewer bytes than offered makes curl end the transfer with a write error. Poll
        // keeps the reason set here, as it fills in a text only where none is set.
        return 0;
    }
    self.body.append(data, bytes);
    return bytes;
}

Download::Status Download::Poll() {
    if (status != Status::Pending) return status;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(transfer->multi, &count); code != CURLM_OK) {
        failure = curl_multi_strerror(code);
        return status = Status::Failed;
    }
    const CURLMsg* message = curl_multi_info_read(transfer->multi, &count);
    if (!message) return status;

    constexpr long kOk = 200;
    long answer = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &answer);
    // Redirects are not followed, so a 301 ends as a failure, "status 301", just as a 404 does.
    if (message->data.result == CURLE_OK && answer == kOk) return status = Status::Succeeded;
    if (failure.empty()) {
        failure = message->data.result == CURLE_OK ? "status " + std::to_string(answer)
                                                   : curl_easy_strerror(message->data.result);
    }
    return status = Status::Failed;
}

}  // namespace engine
