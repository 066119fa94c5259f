#include "platform/qt/FileSystemPath.h"

#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>
#include <filesystem>
#include <optional>
#include <system_error>

namespace FileSystemPath {

std::string FromQString(const QString& path)
{
  return QFile::encodeName(path).toStdString();
}

QString Shown(const std::string& path)
{
  const QByteArrayView bytes(path.data(), static_cast<qsizetype>(path.size()));
  if (QUtf8StringView(bytes).isValidUtf8()) return QString::fromUtf8(bytes);
  return QString::fromLatin1(bytes);
}

QString Typed(const QDir& folder, const QString& typed)
{
  if (typed == "~") return QDir::homePath();
  if (typed.startsWith("~/")) return QDir::homePath() + typed.mid(1);
  return folder.absoluteFilePath(typed);
}

std::string Existing(const QString& path)
{
  const std::string bytes = FromQString(path);
  std::error_code error;
  if (path.isEmpty() ||
      std::filesystem::symlink_status(bytes, error).type() != std::filesystem::file_type::not_found)
    return bytes;
  const QFileInfo info(path);
  const std::filesystem::path folder(FromQString(info.path()));
  std::optional<std::string> found;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    if (Shown(name) != info.fileName() &&
        QFile::decodeName(QByteArray::fromStdString(name)) != info.fileName())
      continue;
    // Two files that show alike: which one was meant cannot be told, and none is guessed.
    if (found) return bytes;
    found = entry->path().native();
  }
  return error ? bytes : found.value_or(bytes);
}

} // namespace FileSystemPath
