#include "platform/qt/QtSaveChangesQuestion.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include "platform/qt/QPainterDrawContext.h"

namespace {

constexpr int kWidth = 341;
constexpr int kHeight = 110;

QPushButton* AddButton(QDialog* dialog, const QString& caption, const char* name, const QRect& frame)
{
  auto* button = new QPushButton(caption, dialog);
  button->setObjectName(name);
  button->setGeometry(frame);
  button->setAutoDefault(false);
  return button;
}

// The word each answer leaves in ButtonPressed.
const char* ButtonWord(SaveChangesAnswer answer)
{
  switch (answer) {
  case SaveChangesAnswer::Save:
    return "Save";
  case SaveChangesAnswer::NoSave:
    return "NoSave";
  case SaveChangesAnswer::Cancel:
    break;
  }
  return "Cancel";
}

} // namespace

QtSaveChangesQuestion::QtSaveChangesQuestion(const Texts& texts, QWidget* parent) : QDialog(parent)
{
  setWindowTitle(texts.title);
  setFixedSize(kWidth, kHeight);
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);

  question_ = new QLabel(texts.question, this);
  question_->setObjectName("StaticText1");
  question_->setGeometry(70, 20, 257, 48);
  question_->setWordWrap(true);
  question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  save_ = AddButton(this, texts.save, "Save", QRect(234, 80, 80, 20));
  save_->setDefault(true);
  cancel_ = AddButton(this, texts.cancel, "Cancel", QRect(154, 80, 71, 20));

  icon_ = new QLabel(this);
  icon_->setObjectName("Canvas1");
  icon_->setGeometry(13, 13, 46, 46);
  icon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int side = QPainterDrawContext::kCautionIconSize;
  icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));

  noSave_ = AddButton(this, texts.noSave, "NoSave", QRect(13, 80, 135, 20));

  connect(save_, &QPushButton::clicked, this, [this] { Answer(SaveChangesAnswer::Save); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Answer(SaveChangesAnswer::Cancel); });
  connect(noSave_, &QPushButton::clicked, this, [this] { Answer(SaveChangesAnswer::NoSave); });
}

SaveChangesAnswer QtSaveChangesQuestion::Ask()
{
  // A showing that ends without a button answers Cancel, never an earlier question's answer.
  answer_ = SaveChangesAnswer::Cancel;
  ButtonPressed = ButtonWord(answer_);
  if (QWidget* front = QApplication::activeWindow(); front != nullptr && front != this) {
    winId();
    windowHandle()->setTransientParent(front->window()->windowHandle());
  }
  save_->setFocus();
  exec();
  return answer_;
}

void QtSaveChangesQuestion::reject()
{
  Answer(SaveChangesAnswer::Cancel);
}

void QtSaveChangesQuestion::Answer(SaveChangesAnswer answer)
{
  answer_ = answer;
  ButtonPressed = ButtonWord(answer);
  done(QDialog::Accepted);
}
