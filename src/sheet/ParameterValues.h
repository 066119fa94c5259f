#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A cell's computed parameter values. Two values (a number cell's) stay inside the cell;
// more (a shape's) take one block of exactly their count.
class ParameterValues
{
public:
  using value_type = double;
  using iterator = double*;
  using const_iterator = const double*;

  ParameterValues() = default;
  explicit ParameterValues(std::size_t count) { resize(count); }
  ParameterValues(std::initializer_list<double> values) { Assign(values.begin(), values.size()); }
  ParameterValues(const std::vector<double>& values) { Assign(values.data(), values.size()); }
  ParameterValues(const ParameterValues& other) { Assign(other.data(), other.size()); }
  ParameterValues(ParameterValues&& other) noexcept;
  ParameterValues& operator=(const ParameterValues& other);
  ParameterValues& operator=(ParameterValues&& other) noexcept;
  ~ParameterValues() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // New entries are value; entries kept keep theirs.
  void resize(std::size_t count, double value = 0.0);

  double* data() { return IsInline() ? inline_ : heap_; }
  const double* data() const { return IsInline() ? inline_ : heap_; }
  double& operator[](std::size_t i) { return data()[i]; }
  double operator[](std::size_t i) const { return data()[i]; }
  double front() const { return data()[0]; }
  double back() const { return data()[size_ - 1]; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }

  friend bool operator==(const ParameterValues& a, const ParameterValues& b);
  friend bool operator==(const ParameterValues& a, const std::vector<double>& b);

private:
  static constexpr std::size_t kInline = 2;
  bool IsInline() const { return size_ <= kInline; }
  void Assign(const double* values, std::size_t count);
  void Release();

  union {
    double inline_[kInline] = {0.0, 0.0};
    double* heap_;
  };
  std::uint32_t size_ = 0;
};
