#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The bytes of a file, empty when it cannot be read.
// Paths are the file system's bytes, as the program keeps them.
inline std::string FileBytes(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline bool WriteFileBytes(const std::string& path, const std::string& bytes)
{
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}
