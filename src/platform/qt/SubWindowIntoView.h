#pragma once

class QMdiSubWindow;

// Scrolls the document area of subWindow so that the window lies inside its visible area,
// or starts at its top-left corner where it is larger. Nothing while the area is not shown.
void ScrollSubWindowIntoView(const QMdiSubWindow& subWindow);
