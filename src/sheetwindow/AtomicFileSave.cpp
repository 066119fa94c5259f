#include "sheetwindow/AtomicFileSave.h"

#include <QSaveFile>
#include <QString>
#include <streambuf>

namespace {

// A stream buffer that hands every byte to a file device at once: the device buffers, and
// a failed write or flush shows as a failure of the stream.
class FileDeviceStreamBuf final : public std::streambuf
{
public:
  explicit FileDeviceStreamBuf(QFileDevice& file) : file_(file) {}

protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override
  {
    const qint64 written = file_.write(bytes, count);
    return written < 0 ? 0 : static_cast<std::streamsize>(written);
  }
  int_type overflow(int_type c) override
  {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return file_.write(&byte, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override { return file_.flush() ? 0 : -1; }

private:
  QFileDevice& file_;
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
