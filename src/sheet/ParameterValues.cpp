#include "sheet/ParameterValues.h"

#include <algorithm>
#include <memory>

ParameterValues::ParameterValues(ParameterValues&& other) noexcept : size_(other.size_)
{
  if (other.IsInline()) {
    std::copy_n(other.inline_, kInline, inline_);
  } else {
    heap_ = other.heap_;
  }
  other.size_ = 0;
}

ParameterValues& ParameterValues::operator=(const ParameterValues& other)
{
  if (this != &other) Assign(other.data(), other.size());
  return *this;
}

ParameterValues& ParameterValues::operator=(ParameterValues&& other) noexcept
{
  if (this != &other) {
    Release();
    size_ = other.size_;
    if (other.IsInline()) {
      std::copy_n(other.inline_, kInline, inline_);
    } else {
      heap_ = other.heap_;
    }
    other.size_ = 0;
  }
  return *this;
}

void ParameterValues::resize(std::size_t count, double value)
{
  if (count == size_) return;
  const std::size_t kept = std::min<std::size_t>(count, size_);
  if (count <= kInline) {
    double values[kInline] = {value, value};
    std::copy_n(data(), kept, values);
    Release();
    std::copy_n(values, kInline, inline_);
  } else {
    auto block = std::make_unique_for_overwrite<double[]>(count);
    std::copy_n(data(), kept, block.get());
    std::fill(block.get() + kept, block.get() + count, value);
    Release();
    heap_ = block.release();
  }
  size_ = static_cast<std::uint32_t>(count);
}

void ParameterValues::Assign(const double* values, std::size_t count)
{
  if (count != size_) {
    Release();
    if (count <= kInline) {
      inline_[0] = inline_[1] = 0.0;
    } else {
      heap_ = new double[count];
    }
    size_ = static_cast<std::uint32_t>(count);
  }
  std::copy_n(values, count, data());
}

void ParameterValues::Release()
{
  if (!IsInline()) delete[] heap_;
  size_ = 0;
  inline_[0] = inline_[1] = 0.0;
}

bool operator==(const ParameterValues& a, const ParameterValues& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const ParameterValues& a, const std::vector<double>& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
