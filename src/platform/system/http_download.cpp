#include "platform/system/http_download.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "support/runtime_error.h"

namespace rovindel::sys {

namespace {

// The error the download's messages carry: the remote side failed.
constexpr int kDownloadFailed = 35764;
constexpr long kFirstHttpError = 400;
// A version file is a few hundred bytes; anything far larger is not one.
constexpr size_t kLargestBody = 1 << 20;

size_t Collect(char* data, size_t size, size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  const size_t bytes = size * count;
  if (text.size() + bytes > kLargestBody) return 0;  // ends the transfer as a write error
  text.append(data, bytes);
  return bytes;
}

[[noreturn]] void Failed(const std::string& address, const std::string& reason) {
  throw RuntimeError(kDownloadFailed, "Cannot download " + address + ": " + reason);
}

}  // namespace

CurlDownload::CurlDownload() {
  // curl_global_init is not thread-safe; once, before any worker uses it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string CurlDownload::Get(const std::string& address, std::chrono::milliseconds timeout) const {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) Failed(address, "the transfer could not be started");
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  // A worker thread must not take signals for its time-outs.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  const CURLcode result = curl_easy_perform(curl.get());
  if (result == CURLE_OPERATION_TIMEDOUT)
    Failed(address, "no answer within " + std::to_string(timeout.count()) + " ms");
  if (result != CURLE_OK) Failed(address, error[0] != '\0' ? error : curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status >= kFirstHttpError) Failed(address, "the server answered " + std::to_string(status));
  return body;
}

}  // namespace rovindel::sys
