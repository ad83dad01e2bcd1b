// The clipboard as a service: text and images in, text out, and clearing.
// A memory clipboard serves the batch host and the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rovindel::forms {

// An image as rows of 0xAARRGGBB pixels, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  bool empty() const { return width == 0 || height == 0; }
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
  virtual void SetImage(const Image& image) = 0;
  virtual Image GetImage() const = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
  std::string GetText() const override { return text_; }
  void SetImage(const Image& image) override;
  Image GetImage() const override { return image_; }

 private:
  std::string text_;
  Image image_;
};

}  // namespace rovindel::forms
