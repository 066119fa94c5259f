#include "sheetwindow/AtomicFileSave.h"

#include <QSaveFile>
#include <QString>
#include <streambuf>
#include <vector>

namespace {

// A stream buffer that gathers bytes and hands them to a file device in large blocks (the
// document is written a field of a few bytes at a time); a failed write or flush shows as
// a failure of the stream.
class FileDeviceStreamBuf final : public std::streambuf
{
public:
  explicit FileDeviceStreamBuf(QFileDevice& file) : file_(file)
  {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

protected:
  int_type overflow(int_type c) override
  {
    if (!WriteOut()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return WriteOut() && file_.flush() ? 0 : -1; }

private:
  bool WriteOut()
  {
    const qint64 count = pptr() - pbase();
    const bool written = count == 0 || file_.write(pbase(), count) == count;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
  }

  static constexpr std::size_t kBlock = 64 * 1024;
  QFileDevice& file_;
  std::vector<char> buffer_ = std::vector<char>(kBlock);
};

} // namespace

bool SaveFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write)
{
  QSaveFile file(QString::fromStdString(path));
  // Never write over the target in place: where no temporary can be made, the save fails.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  FileDeviceStreamBuf buffer(file);
  std::ostream out(&buffer);
  if (!write(out) || !out.flush()) {
    file.cancelWriting();
    return false;
  }
  // Commits only when no write failed; on any failure the temporary is removed.
  return file.commit();
}
