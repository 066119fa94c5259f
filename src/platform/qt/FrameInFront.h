#pragma once

class QWidget;

// Puts a frame window where the user sees it: out of the task bar or the minimised row
// (a maximised frame stays maximised), raised over the other programs' windows and active.
void ShowFrameInFront(QWidget& frame);
