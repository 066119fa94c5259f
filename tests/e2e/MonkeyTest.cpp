// Thousands of random key presses, clicks, menu commands and wheel turns on the running
// program: it must never crash, hang or trip a sanitizer, and every document it saved must
// read back. The events follow from a seed (CUBENOR_MONKEY_SEED, printed), so a failing run
// can be replayed; CUBENOR_MONKEY_EVENTS sets how many (default 3000).
//
// Dialogs are answered by the test itself as soon as they show, so that file dialogs only
// ever save inside the test's own folder: random input never reaches them.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <random>

#include "ProgramRun.h"
#include "TestOutput.h"
#include "XDriver.h"
#include "XPing.h"
#include "XSession.h"
#include "doubles/RecordingMessageSink.h"
#include "platform/MessageSink.h"
#include "shapes/EveryClassCellMaker.h"
#include "sheet/CTableau.h"

namespace {

// What may be typed, as key names (xdotool's "type" takes the rest of a chain as its text):
// letters, digits and formula signs, never a slash or a dot, so nothing typed can name a
// path outside the test's folder.
const char* const kTyped[] = {
    "a",     "b",        "c",         "e",          "x",     "z",         "A",     "B", "C", "D",     "0",
    "1",     "2",        "3",         "4",          "5",     "6",         "7",     "8", "9", "equal", "plus",
    "minus", "asterisk", "parenleft", "parenright", "comma", "semicolon", "space", "s", "i", "n"};
const char* const kKeys[] = {"Return", "KP_Enter", "Tab", "shift+Tab", "BackSpace", "Delete", "Escape",
                             "Left",   "Right",    "Up",  "Down",      "Home",      "End",    "space"};
// Commands by their shortcuts; those that may open a dialog end a batch.
const char* const kCommands[] = {"ctrl+k", "ctrl+g", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+a"};
const char* const kDialogCommands[] = {"ctrl+s", "ctrl+n", "ctrl+w", "ctrl+o", "ctrl+q"};
constexpr int kBatch = 25;
constexpr int kAnswerMs = 20000;

int EnvironmentNumber(const char* name, int fallback)
{
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

bool HasSanitizerReport(const QString& errors)
{
  return errors.contains("AddressSanitizer") || errors.contains("LeakSanitizer") ||
         errors.contains("runtime error:");
}

class Monkey
{
public:
  Monkey(unsigned seed, const QString& folder)
      : random_(seed), folder_(folder), x_(TestSession().Display()), ping_(TestSession().Display())
  {
  }

  // Starts the program and waits for its frame; false when it never shows.
  bool Start()
  {
    program_ = std::make_unique<ProgramRun>(TestSession().Display(), folder_);
    program_->Start();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
      AnswerDialogs();
      const QStringList frames = x_.WindowIds("^Cubenor$");
      for (const QString& id : frames) {
        const QRect frame = x_.WindowFrame(id);
        if (frame.width() > 600) {
          frameId_ = id;
          frame_ = frame;
          return true;
        }
      }
      if (!program_->Running()) return false;
      QThread::msleep(200);
    }
    return false;
  }

  // One batch of random events; false when the program has ended.
  void Batch()
  {
    QStringList chain;
    for (int i = 0; i < kBatch; ++i) {
      if (AddEvent(chain)) break;
    }
    x_.Chain(chain);
    QThread::msleep(120);
    AnswerDialogs();
  }

  ProgramRun& Program() { return *program_; }
  bool Answers() { return ping_.Answers(frameId_.toUInt(), kAnswerMs); }
  const QStringList& Saved() const { return saved_; }
  XDriver& X() { return x_; }

  // Ends the program as a user would who wants out: Quit, and "Ne pas enregistrer" to every
  // question, however many windows ask. Fails when a minute goes by with no question
  // answered and the program still there.
  bool Quit()
  {
    quitting_ = true;
    QElapsedTimer idle;
    idle.start();
    while (program_->Running() && idle.elapsed() < 60000) {
      const int questionsBefore = questions_;
      if (AnswerDialogs()) {
        // Each answer closes a window; other dialogs answered are no progress towards the end.
        if (questions_ > questionsBefore) idle.restart();
      } else {
        // Nothing asks: quit, again when the last Ctrl+Q went to a dialog that held the keys.
        x_.Key("ctrl+q");
        x_.WaitForWindow("^Sans titre$", 2000);
      }
      program_->WaitForExit(100);
    }
    return program_->WaitForExit(1000);
  }

  // Answers whatever dialog shows, so random input never reaches a file dialog; true when
  // it answered one.
  bool AnswerDialogs()
  {
    bool answeredAny = false;
    for (int round = 0; round < 10; ++round) {
      bool answered = false;
      for (const QString& id :
           x_.WindowIds("^(A propos|Sauvegarder.*|Ouvrir.*|Options Document|Sans titre|Cubenor)$")) {
        const QString title = x_.WindowTitle(id);
        const QRect frame = x_.WindowFrame(id);
        if (title == "A propos") {
          x_.Click(frame.center());
        } else if (title.startsWith("Sauvegarder")) {
          const QString path = folder_ + QString("/monkey-%1.cbn").arg(saved_.size() + 1);
          saved_.append(path);
          TypeIntoDialog(path);
        } else if (title.startsWith("Ouvrir")) {
          if (saved_.isEmpty() || !QFile::exists(saved_.last())) {
            x_.Key("Escape");
          } else {
            TypeIntoDialog(saved_.last());
          }
        } else if (title == "Options Document") {
          x_.Key("Return");
        } else if (title == "Sans titre") {
          ++questions_;
          if (quitting_) {
            x_.Click(frame.topLeft() + QPoint(80, 90)); // "Ne pas enregistrer"
          } else {
            x_.Key(Pick(2) == 0 ? "Escape" : "Return");
          }
        } else if (id != frameId_ && frame.width() < 600) {
          x_.Key("Return"); // a message box
        } else {
          continue;
        }
        answered = answeredAny = true;
        QThread::msleep(300);
      }
      if (!answered) break;
    }
    return answeredAny;
  }

private:
  // Replaces the text of a file dialog's name field by the path and accepts. The field is
  // reached by its label's key, Alt+N ("&Nom de fichier"): random keys that came before the
  // dialog showed may have moved the focus to its list, where typing would wander off.
  void TypeIntoDialog(const QString& path)
  {
    x_.Key("alt+n");
    x_.Key("ctrl+a");
    x_.Type(path);
    x_.Key("Return");
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QPoint SomewhereInTheFrame()
  {
    // Below the menu bar, so random clicks never choose a menu item.
    const int top = frame_.top() + 30;
    return {frame_.left() + Pick(frame_.width()), top + Pick(std::max(1, frame_.bottom() - top))};
  }

  // Adds one event; true when it may open a dialog, which ends the batch.
  bool AddEvent(QStringList& chain)
  {
    const int kind = Pick(100);
    if (kind < 30) {
      chain << "key" << kTyped[Pick(std::size(kTyped))];
    } else if (kind < 50) {
      chain << "key" << kKeys[Pick(std::size(kKeys))];
    } else if (kind < 70) {
      const QPoint at = SomewhereInTheFrame();
      chain << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "click"
            << (Pick(10) == 0 ? "--repeat" : "1");
      if (chain.last() == "--repeat")
        chain << "2"
              << "1";
    } else if (kind < 78) {
      const QPoint at = SomewhereInTheFrame();
      chain << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "click"
            << (Pick(2) == 0 ? "4" : "5");
    } else if (kind < 84) {
      const QPoint from = SomewhereInTheFrame();
      const QPoint to = from + QPoint(Pick(81) - 40, Pick(81) - 40);
      chain << "mousemove" << QString::number(from.x()) << QString::number(from.y()) << "mousedown"
            << "1"
            << "mousemove" << QString::number(to.x()) << QString::number(to.y()) << "mouseup"
            << "1";
    } else if (kind < 94) {
      chain << "key" << kCommands[Pick(std::size(kCommands))];
    } else if (kind < 97) {
      // A menu command chosen with the keyboard, as a person without a mouse does.
      chain << "key"
            << "F10";
      for (int i = Pick(4); i > 0; --i)
        chain << "key"
              << "Right";
      chain << "key"
            << "Down";
      for (int i = Pick(9); i > 0; --i)
        chain << "key"
              << "Down";
      chain << "key"
            << "Return";
      return true;
    } else {
      // Quit is rare: the run goes on with a new start.
      const int command = Pick(std::size(kDialogCommands) * 4);
      chain << "key" << kDialogCommands[std::min<int>(command, std::size(kDialogCommands) - 2)];
      return true;
    }
    return false;
  }

  std::mt19937 random_;
  QString folder_;
  XDriver x_;
  XPing ping_;
  std::unique_ptr<ProgramRun> program_;
  QString frameId_;
  QRect frame_;
  QStringList saved_;
  bool quitting_ = false;
  int questions_ = 0;
};

} // namespace

TEST(Monkey, RandomInputNeverCrashesHangsOrLosesADocument)
{
  const unsigned seed = static_cast<unsigned>(EnvironmentNumber("CUBENOR_MONKEY_SEED", 20261212));
  const int events = EnvironmentNumber("CUBENOR_MONKEY_EVENTS", 3000);
  std::printf("monkey seed %u, %d events (replay with CUBENOR_MONKEY_SEED=%u)\n", seed, events, seed);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Monkey monkey(seed, folder.path());
  ASSERT_TRUE(monkey.Start()) << monkey.Program().ErrorOutput().toStdString();

  int starts = 1;
  for (int sent = 0; sent < events; sent += kBatch) {
    monkey.Batch();
    if (!monkey.Program().Running()) {
      // A quit: it must have been a clean one.
      ASSERT_FALSE(monkey.Program().Crashed()) << monkey.Program().ErrorOutput().toStdString();
      ASSERT_EQ(monkey.Program().ExitCode(), 0) << monkey.Program().ErrorOutput().toStdString();
      ASSERT_FALSE(HasSanitizerReport(monkey.Program().ErrorOutput()))
          << monkey.Program().ErrorOutput().toStdString();
      ASSERT_TRUE(monkey.Start()) << monkey.Program().ErrorOutput().toStdString();
      ++starts;
      continue;
    }
    ASSERT_TRUE(monkey.Answers()) << "the program stopped answering after " << sent << " events";
    if (sent % 500 == 0) SaveTestPicture(monkey.X().Screen(), QString("e2e-monkey-%1").arg(sent));
  }
  ASSERT_TRUE(monkey.Quit()) << "the program did not end on Quit";
  EXPECT_FALSE(monkey.Program().Crashed());
  EXPECT_EQ(monkey.Program().ExitCode(), 0);
  const QString errors = monkey.Program().ErrorOutput();
  EXPECT_FALSE(HasSanitizerReport(errors)) << errors.toStdString();

  // Every document saved reads back whole with the program's own reader.
  RecordingMessageSink messages;
  ScopedMessageSink recordMessages(messages);
  int read = 0;
  for (const QString& path : monkey.Saved()) {
    if (!QFile::exists(path)) continue;
    std::ifstream in(path.toStdString(), std::ios::binary);
    CTableau sheet;
    EXPECT_TRUE(sheet.ReadTableau(in, EveryClassCellMaker())) << path.toStdString();
    ++read;
  }
  EXPECT_TRUE(messages.messages.empty());
  std::printf("monkey: %d starts, %d documents saved and read back\n", starts, read);
}
