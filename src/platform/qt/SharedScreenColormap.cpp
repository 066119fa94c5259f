#include "platform/qt/SharedScreenColormap.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* ToolkitXConnection()
{
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

const xcb_screen_t* ScreenOfRoot(xcb_connection_t* connection, xcb_window_t root)
{
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem > 0; xcb_screen_next(&it)) {
    if (it.data->root == root) return it.data;
  }
  return nullptr;
}

// Gives the window the screen's colormap when its visual is the screen's.
void UseScreenColormap(QWindow& window)
{
  xcb_connection_t* connection = ToolkitXConnection();
  if (connection == nullptr || window.handle() == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr),
      &std::free);
  const ReplyPointer<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
  if (!attributes || !geometry) return;
  const xcb_screen_t* screen = ScreenOfRoot(connection, geometry->root);
  if (screen == nullptr || attributes->visual != screen->root_visual ||
      attributes->colormap == screen->default_colormap)
    return;
  const uint32_t colormap = screen->default_colormap;
  xcb_change_window_attributes(connection, id, XCB_CW_COLORMAP, &colormap);
  xcb_flush(connection);
}

} // namespace

SharedScreenColormap::SharedScreenColormap()
{
  if (ToolkitXConnection() != nullptr) qGuiApp->installEventFilter(this);
}

bool SharedScreenColormap::eventFilter(QObject* watched, QEvent* event)
{
  // Sent as soon as the toolkit has made a window's X window, before it is shown.
  if (event->type() == QEvent::PlatformSurface &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
          QPlatformSurfaceEvent::SurfaceCreated) {
    if (auto* window = qobject_cast<QWindow*>(watched)) UseScreenColormap(*window);
  }
  return QObject::eventFilter(watched, event);
}
