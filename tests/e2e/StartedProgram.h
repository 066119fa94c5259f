#pragma once

#include <QString>
#include <QStringList>

class ProgramRun;
class XDriver;

// Starts the program with arguments and clicks its About box away, as a user does; the
// frame's X window id, empty when it did not show.
QString StartAndClickAboutAway(ProgramRun& program, const XDriver& x, const QStringList& arguments = {});

// The X window id of the program's frame ("Cubenor", the width of the screen), empty when
// none shows; the other windows of that title are the palette's and the About box's.
QString FrameWindow(const XDriver& x);
