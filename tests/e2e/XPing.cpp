/*
 * Checks whether a window's client still answers, by sending it a _NET_WM_PING client message over
 * its own xcb connection and polling that connection for the matching reply. The constructor
 * connects and listens to the root's structure events. When it cannot connect, connection_ stays
 * null and every Answers call returns false. serial_ gives each ping its own stamp.
 */
#include "XPing.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

XPing::XPing(const QString& display)
{
  // On failure the connection is given back at once and connection_ stays null, which is what
  // Connected reports.
  xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  // The answer goes to the root window, for the window manager (substructure redirect) and
  // whoever listens to the root's structure.
  const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

XPing::~XPing()
{
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

std::uint32_t XPing::Atom(const char* name)
{
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr);
  const std::uint32_t atom = reply != nullptr ? reply->atom : 0;
  std::free(reply);
  return atom;
}

bool XPing::Answers(std::uint32_t window, int timeoutMs)
{
  if (connection_ == nullptr) return false;
  const std::uint32_t protocols = Atom("WM_PROTOCOLS");
  const std::uint32_t ping = Atom("_NET_WM_PING");
  // Each ping carries a new stamp, so a late reply to an earlier ping is not taken for this one.
  const std::uint32_t stamp = ++serial_;
  xcb_client_message_event_t message;
  std::memset(&message, 0, sizeof message);
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = protocols;
  message.data.data32[0] = ping;
  message.data.data32[1] = stamp;
  message.data.data32[2] = window;
  // With an empty event mask and no propagation, X delivers a sent event to the client that
  // created the window.
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);

  QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      bool answered = false;
      // The top bit only marks an event sent by SendEvent; masking it off lets a forwarded reply
      // match.
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
        answered =
            reply->type == protocols && reply->data.data32[0] == ping && reply->data.data32[1] == stamp;
      }
      std::free(event);
      if (answered) return true;
    }
    // On a broken connection no reply can come, so it stops waiting at once.
    if (xcb_connection_has_error(connection_)) return false;
    QThread::msleep(10);
  }
  return false;
}
