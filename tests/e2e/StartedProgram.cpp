/*
 * Starts the program, waits up to a minute for its window, clicks away the "^A propos$" box if it
 * shows within 20 seconds, then returns the frame's id from FrameWindow.
 */
#include "StartedProgram.h"

#include "ProgramRun.h"
#include "XDriver.h"

QString StartAndClickAboutAway(ProgramRun& program, const XDriver& x, const QStringList& arguments)
{
  program.Start(arguments);
  if (!x.WaitForWindow("^Cubenor$", 60000)) return {};
  if (const std::optional<QRect> about = x.WaitForWindow("^A propos$", 20000)) {
    x.Click(about->center());
    x.WindowGone("^A propos$");
  }
  return FrameWindow(x);
}

QString FrameWindow(const XDriver& x)
{
  // Only windows wider than 600 pixels count as the frame; the first such id in xdotool's order
  // wins.
  for (const QString& id : x.WindowIds("^Cubenor$")) {
    if (x.WindowFrame(id).width() > 600) return id;
  }
  return {};
}
