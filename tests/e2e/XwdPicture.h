#pragma once

#include <QByteArray>
#include <QImage>

// Reads the picture `xwd` writes (X Window Dump, version 7, true colour in 24 or 32 bits a
// pixel). xwd reads the screen as people's screen readers do: through each window's
// colormap, so a window whose colormap the reader cannot follow shows as it would there.
namespace XwdPicture {

// A null image when the bytes are not such a picture.
QImage Read(const QByteArray& bytes);

} // namespace XwdPicture
