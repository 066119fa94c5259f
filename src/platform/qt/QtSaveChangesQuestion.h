#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "platform/SaveChangesQuestion.h"

class QLabel;
class QPushButton;

// The save question as a modal dialog: a caution icon, the question, and three buttons in
// one row ("don't save" at the left, "cancel" and "save" at the right). Return answers
// "Save", Escape and the window manager's close answer "Cancel". The dialog is made once
// and hidden between questions; it belongs to no window, and stands over the active window
// while it asks.
class QtSaveChangesQuestion : public QDialog, public SaveChangesQuestion
{
  Q_OBJECT

public:
  struct Texts
  {
    QString title;
    QString question;
    QString save;
    QString cancel;
    QString noSave;
  };

  explicit QtSaveChangesQuestion(const Texts& texts, QWidget* parent = nullptr);

  SaveChangesAnswer Ask() override;

  QLabel* StaticText1() const { return question_; }
  QPushButton* Save() const { return save_; }
  QPushButton* Cancel() const { return cancel_; }
  QLabel* Canvas1() const { return icon_; }
  QPushButton* NoSave() const { return noSave_; }

  // The word of the button that last hid the dialog ("Save", "Cancel" or "NoSave"); empty
  // before the first answer.
  std::string ButtonPressed;

public slots:
  // Escape and the window manager's close.
  void reject() override;

private:
  void Answer(SaveChangesAnswer answer);

  SaveChangesAnswer answer_ = SaveChangesAnswer::Cancel;

  QLabel* question_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* icon_ = nullptr;
  QPushButton* noSave_ = nullptr;
};
