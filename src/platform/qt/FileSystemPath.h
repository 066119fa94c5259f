#pragma once

#include <QDir>
#include <QString>
#include <string>

// Paths between the toolkit and the file system. The program keeps a path as the file
// system's bytes: a name from an older disk need not be UTF-8 (a Latin-1 "café"), and the
// toolkit's strings cannot carry such bytes back.
namespace FileSystemPath {

// The bytes of a path the toolkit gives.
std::string FromQString(const QString& path);
// A path as people read it, in a title or a question: bytes that are not UTF-8 read as
// Latin-1, the likeliest encoding of an older name.
QString Shown(const std::string& path);
// The path of a name typed in a dialog that shows folder: relative to it, absolute, or from
// the home folder after "~/", as file dialogs read names. The text is otherwise taken whole.
QString Typed(const QDir& folder, const QString& typed);
// The file a dialog means by path, typed or chosen. When no file has the path's own bytes,
// the entry of its folder whose name reads the same is meant: a Latin-1 name typed as it
// shows ("café.cbn"), or as the toolkit lists it, with a replacement character. When several
// entries read the same, none is taken for it: the path's own bytes are meant.
std::string Existing(const QString& path);

} // namespace FileSystemPath
