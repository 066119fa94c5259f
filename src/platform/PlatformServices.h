#pragma once

class Beeper;
class ClipboardText;
class FileChooser;
class PreferencesLocation;
class SaveChangesQuestion;

// The system services a window may use, owned by the application (the Qt ones) or by a test
// (the scripted ones) and handed to each window it makes. Every one outlives the windows.
// Messages go through MessageSink (Messages()), which the application installs.
struct PlatformServices
{
  SaveChangesQuestion& saveQuestion;
  FileChooser& files;
  ClipboardText& clipboard;
  Beeper& beeper;
  PreferencesLocation& preferences;
};
