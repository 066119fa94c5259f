/*
 * Turns the bytes of an xwd dump into a QImage. It reads the fixed header as 25 big-endian 32-bit
 * fields, rejects anything other than a version-7 ZPixmap with a TrueColor or DirectColor visual
 * at 24 or 32 bits a pixel, and checks that all rows fit in the buffer. It then assembles each
 * pixel in the dump's byte order and scales each channel through its mask to 0-255.
 */
#include "XwdPicture.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// The header's fields, each a 32-bit number, most significant byte first.
enum Field : int {
  // Each value is a field's index, so its byte offset in the header is four times that.
  kHeaderSize = 0,
  kVersion = 1,
  kFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kVisualClass = 13,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColours = 19,
  kFieldCount = 25,
};
constexpr std::uint32_t kVersion7 = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;
constexpr int kColourEntryBytes = 12;

std::uint32_t BigEndian(const unsigned char* at)
{
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// One channel of a pixel, scaled to 0-255 from its mask.
int Channel(std::uint32_t pixel, std::uint32_t mask)
{
  // A zero mask would make countr_zero return 32, and a shift by 32 is undefined, so that channel
  // reads as 0.
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const std::uint32_t maximum = mask >> std::countr_zero(mask);
  // Example: a 5-bit mask 0xf800 with all bits set gives value 31 and maximum 31, so 31 * 255 / 31
  // = 255; an 8-bit mask keeps the value as it is.
  return static_cast<int>(value * 255 / maximum);
}

} // namespace

namespace XwdPicture {

QImage Read(const QByteArray& bytes)
{
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto size = static_cast<std::size_t>(bytes.size());
  // The 25 header fields need 100 bytes.
  if (size < kFieldCount * 4) return {};
  std::array<std::uint32_t, kFieldCount> header{};
  for (int i = 0; i < kFieldCount; ++i)
    header[i] = BigEndian(data + 4 * i);
  const std::uint32_t bitsPerPixel = header[kBitsPerPixel];
  if (header[kVersion] != kVersion7 || header[kFormat] != kZPixmap ||
      (header[kVisualClass] != kTrueColor && header[kVisualClass] != kDirectColor) ||
      (bitsPerPixel != 24 && bitsPerPixel != 32))
    return {};
  const std::size_t width = header[kWidth];
  const std::size_t height = header[kHeight];
  const std::size_t bytesPerLine = header[kBytesPerLine];
  // The pixels start after the header, whose size field includes the window name, and after 12
  // bytes for each colour entry.
  const std::size_t pixelsAt =
      std::size_t{header[kHeaderSize]} + std::size_t{header[kColours]} * kColourEntryBytes;
  const std::size_t bytesPerPixel = bitsPerPixel / 8;
  // Height is checked by division to avoid overflow; bytesPerLine is at least width * 3 here, so
  // it is never 0 in the division.
  if (width == 0 || height == 0 || bytesPerLine < width * bytesPerPixel || pixelsAt > size ||
      (size - pixelsAt) / bytesPerLine < height)
    return {};

  // Byte order 0 means least significant byte first.
  const bool leastSignificantFirst = header[kByteOrder] == 0;
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  for (std::size_t y = 0; y < height; ++y) {
    const unsigned char* line = data + pixelsAt + y * bytesPerLine;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned char* at = line + x * bytesPerPixel;
      std::uint32_t pixel = 0;
      for (std::size_t b = 0; b < bytesPerPixel; ++b) {
        // Example: 32-bit least-significant-first bytes 20 40 80 00 give the pixel 0x00804020.
        const std::size_t shift = leastSignificantFirst ? b : bytesPerPixel - 1 - b;
        pixel |= std::uint32_t{at[b]} << (8 * shift);
      }
      out[x] = qRgb(Channel(pixel, header[kRedMask]), Channel(pixel, header[kGreenMask]),
                    Channel(pixel, header[kBlueMask]));
    }
  }
  return image;
}

} // namespace XwdPicture
