#pragma once

class QMdiSubWindow;

// A sub-window's system menu closes it on Ctrl+W, the key of the menu bar's close item: two
// actions on one key, and the toolkit then runs neither ("Ambiguous shortcut overload").
// Takes Ctrl+W off the system menu; its other keys stay.
void RemoveSystemMenuCtrlW(QMdiSubWindow& subWindow);
