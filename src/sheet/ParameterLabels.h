#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

// A cell class's parameter labels, read-only: every cell of a class shows the same labels,
// so the class keeps one table and its cells store none. Index i labels parameter i; a
// class's table may hold more entries than its parameters (a shape's spare one, empty).
class ParameterLabels
{
public:
  using const_iterator = std::span<const std::string>::iterator;

  // The table outlives every view of it: a class's static one.
  ParameterLabels(const std::vector<std::string>& table) : labels_(table) {}
  ParameterLabels(std::vector<std::string>&&) = delete;

  std::size_t size() const { return labels_.size(); }
  bool empty() const { return labels_.empty(); }
  const std::string& operator[](std::size_t i) const { return labels_[i]; }
  const std::string& back() const { return labels_.back(); }
  const_iterator begin() const { return labels_.begin(); }
  const_iterator end() const { return labels_.end(); }

  friend bool operator==(const ParameterLabels& a, const ParameterLabels& b)
  {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const ParameterLabels& a, const std::vector<std::string>& b)
  {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  std::span<const std::string> labels_;
};
