// Downloads a whole body over HTTP. The one implementation speaks through
// libcurl, which nothing else of the program sees; a call may run on a
// worker thread.
#pragma once

#include <chrono>
#include <string>

namespace rovindel::sys {

class HttpDownload {
 public:
  virtual ~HttpDownload() = default;
  // The body of `address`. A failure (no connection, no answer within
  // `timeout`, an HTTP status of 400 or more) throws RuntimeError naming
  // the address and the reason.
  virtual std::string Get(const std::string& address, std::chrono::milliseconds timeout) const = 0;
};

class CurlDownload : public HttpDownload {
 public:
  CurlDownload();
  std::string Get(const std::string& address, std::chrono::milliseconds timeout) const override;
};

}  // namespace rovindel::sys
