#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sheet/CTableau.h"
#include "sheet/CellMaker.h"

// The cell classes this test program reads documents with; each test program defines it.
const CellMaker& DocumentCellMaker();

// The bytes of a saved sheet.
inline std::string SavedBytes(CTableau& sheet)
{
  std::ostringstream out;
  EXPECT_TRUE(sheet.SaveTableau(out));
  return out.str();
}

// A fresh sheet read from bytes; read tells whether the whole document was read.
inline std::shared_ptr<CTableau> ReadBack(const std::string& bytes, bool* read = nullptr)
{
  auto sheet = std::make_shared<CTableau>();
  std::istringstream in(bytes);
  const bool whole = sheet->ReadTableau(in, DocumentCellMaker());
  if (read != nullptr) *read = whole;
  return sheet;
}

inline std::string Int32Bytes(std::int32_t value)
{
  std::string s;
  for (int i = 0; i < 4; ++i)
    s.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
  return s;
}

inline void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value)
{
  bytes.replace(offset, 4, Int32Bytes(value));
}

// What a document keeps of a cell: everything but the calculation state.
inline void ExpectSameStoredCell(const CCellule& read, const CCellule& saved)
{
  EXPECT_EQ(read.Type, saved.Type);
  EXPECT_EQ(read.NbVal, saved.NbVal);
  EXPECT_EQ(read.Nom, saved.Nom);
  for (std::int32_t i = 0; i < saved.NbVal; ++i) {
    EXPECT_EQ(read.Text[i], saved.Text[i]) << i;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.ValNum[i]), std::bit_cast<std::uint64_t>(saved.ValNum[i]))
        << i;
  }
}
