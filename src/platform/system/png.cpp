#include "platform/system/png.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "support/runtime_error.h"

namespace rovindel::sys {

namespace {

// The PNG file signature, the zlib header of a deflate stream with a 32 KiB
// window, and the largest stored deflate block.
constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};
constexpr size_t kLargestStoredBlock = 65535;
constexpr uint32_t kAdlerModulus = 65521;
constexpr uint32_t kCrcPolynomial = 0xEDB88320u;
constexpr unsigned char kBitDepth = 8, kColourTypeRgba = 6;

uint32_t Crc(const std::string& bytes, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t typeStart = out.size();
  out.append(type, 4);
  out += data;
  PutBigEndian(out, Crc(out, typeStart));
}

// The scan lines, each behind filter byte 0, as a zlib stream of stored blocks.
std::string ZlibStored(const std::string& raw) {
  std::string out(reinterpret_cast<const char*>(kZlibHeader), sizeof kZlibHeader);
  size_t at = 0;
  do {
    const size_t length = std::min(kLargestStoredBlock, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(static_cast<char>(last ? 1 : 0));
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out.append(raw, at, length);
    at += length;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (const char c : raw) {
    a = (a + static_cast<unsigned char>(c)) % kAdlerModulus;
    b = (b + a) % kAdlerModulus;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

std::string EncodePng(const forms::Image& picture) {
  if (picture.empty()) throw RuntimeError(err::InvalidCall, "There is no picture to save.");
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(picture.width));
  PutBigEndian(header, static_cast<uint32_t>(picture.height));
  header += {static_cast<char>(kBitDepth), static_cast<char>(kColourTypeRgba), 0, 0, 0};
  std::string raw;
  raw.reserve(static_cast<size_t>(picture.height) * (1 + 4 * static_cast<size_t>(picture.width)));
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t argb = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      raw += {static_cast<char>((argb >> 16) & 0xFF), static_cast<char>((argb >> 8) & 0xFF),
              static_cast<char>(argb & 0xFF), static_cast<char>(argb >> 24)};
    }
  }
  std::string out(kSignature.begin(), kSignature.end());
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", ZlibStored(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace rovindel::sys
