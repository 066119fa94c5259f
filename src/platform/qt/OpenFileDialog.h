#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

// The toolkit's open dialog, taking a name typed as it stands (quotes are not a list of
// files) and finding a file whose name is not UTF-8 by the name it shows ("café.cbn" for
// a Latin-1 name, which the toolkit's list leaves out).
class OpenFileDialog final : public QFileDialog
{
public:
  OpenFileDialog(QWidget* parent, const QString& title, const QString& filter);

  // The file chosen, as the file system's bytes, once the dialog was accepted.
  std::optional<std::string> Chosen() const;

  void accept() override;

private:
  // The file the name field names, when it is one: the toolkit's own reading misses some.
  std::optional<std::string> FileTyped() const;
  void EnableOpenForAFileTyped();

  std::optional<std::string> typed_;
};
