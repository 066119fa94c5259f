#include "platform/HandOverReader.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kMagic = "CBN1";
constexpr std::size_t kHeader = 5;
constexpr std::size_t kLengthBytes = 4;

} // namespace

HandOverReader::State HandOverReader::Feed(std::string_view bytes)
{
  if (state_ != State::Incomplete) {
    if (!bytes.empty()) state_ = State::Invalid;
    return state_;
  }
  if (bytes.size() > HandOverRequest::kLongestMessage - received_.size()) return state_ = State::Invalid;
  received_.append(bytes);
  return state_ = Decide();
}

HandOverReader::State HandOverReader::Decide()
{
  const std::string_view seen = received_;
  if (!seen.starts_with(kMagic.substr(0, std::min(seen.size(), kMagic.size())))) return State::Invalid;
  if (seen.size() < kHeader) return State::Incomplete;
  const char kind = seen[kMagic.size()];
  if (kind == 'N') {
    if (seen.size() > kHeader) return State::Invalid;
    request_ = HandOverRequest{};
    return State::Complete;
  }
  if (kind != 'D') return State::Invalid;
  if (seen.size() < kHeader + kLengthBytes) return State::Incomplete;
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < kLengthBytes; ++i)
    length |= static_cast<std::uint32_t>(static_cast<unsigned char>(seen[kHeader + i])) << (8 * i);
  if (length == 0 || length > HandOverRequest::kLongestPath) return State::Invalid;
  const std::string_view path = seen.substr(kHeader + kLengthBytes);
  if (path.size() < length) return State::Incomplete;
  if (path.size() > length || !path.starts_with('/') || path.find('\0') != std::string_view::npos)
    return State::Invalid;
  request_ = HandOverRequest{std::string(path)};
  return State::Complete;
}
