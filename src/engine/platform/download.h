// Fetches one small document over HTTP or HTTPS, a little each frame, without ever blocking one.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Download {
public:
    enum class Status { Pending, Succeeded, Failed };
    struct Limits {
        int milliseconds = 8000;
        size_t bytes = 64 * 1024;
    };

    // Certificates are checked. An error status, a broken limit or another scheme is a failure.
    // With a JSON body the request is a POST carrying it, otherwise a GET.
    Download(const std::string& url, Limits limits, std::string jsonBody = {});
    ~Download();

    Status Poll();
    const std::string& Body() const { return body; }
    const std::string& Failure() const { return failure; }

private:
    struct Transfer;

    static size_t Receive(char* data, size_t size, size_t count, void* download);

    std::unique_ptr<Transfer> transfer;
    Limits limits;
    Status status = Status::Pending;
    std::string body;
    std::string failure;
};

}  // namespace engine
