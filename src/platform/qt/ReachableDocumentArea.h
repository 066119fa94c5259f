#pragma once

#include <QMdiArea>

// The frame's document area, in which every window stays reachable however small the frame
// is made: scroll bars appear where a window lies beyond the visible area, and a window
// brought to the front by a key or a command (the next one after a window closed, say) is
// scrolled into view.
class ReachableDocumentArea final : public QMdiArea
{
public:
  explicit ReachableDocumentArea(QWidget* parent = nullptr);
};
