#pragma once

class QMdiSubWindow;

// Puts a sub-window where the user sees it, before a question about it: its frame window
// and itself out of the task bar or the minimised row, raised, active, and scrolled into
// the document area's view. A modal question asked next then stands over the window it
// concerns.
void ShowSubWindowInFront(QMdiSubWindow& subWindow);
