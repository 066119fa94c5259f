#include "dialogs/DialAbout.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "dialogs/ApplicationPicture.h"
#include "texts/Module1Texts.h"

namespace {

constexpr int kWidth = 463;
constexpr int kHeight = 312;
// The layout's sizes are pixels, so are its font sizes: the texts fit their boxes on any
// screen.
constexpr int kTitleFontSize = 18;
constexpr int kTextFontSize = 12;

// A label of the box: one line, black on the window's background. It takes no mouse
// press, so a press on it reaches the box and closes it.
QLabel* AddLabel(QWidget* box, const char* name, const QString& text, const QRect& frame, const char* family,
                 int pixelSize, Qt::Alignment alignment)
{
  auto* label = new QLabel(text, box);
  label->setObjectName(name);
  label->setGeometry(frame);
  QFont font(family);
  font.setPixelSize(pixelSize);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QLabel* AddCredit(QWidget* box, const char* name, const std::string& text, const QRect& frame)
{
  return AddLabel(box, name, QString::fromStdString(text), frame, "System", kTextFontSize, Qt::AlignHCenter);
}

} // namespace

DialAbout::DialAbout()
{
  Layout();
  CreateControls();
}

void DialAbout::Layout()
{
  setWindowTitle("A propos");
  setFixedSize(kWidth, kHeight);
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_DeleteOnClose);
  // None of its controls takes the keyboard: the box itself does, so that a user without a
  // mouse can close it.
  setFocusPolicy(Qt::StrongFocus);
}

void DialAbout::CreateControls()
{
  labelVersion_ = AddLabel(this, "LabelVersion", "version", QRect(274, 56, 110, 34), "Chicago",
                           kTitleFontSize, Qt::AlignLeft);
  staticText2_ = AddCredit(this, "StaticText2", Module1::AproposComment(), QRect(33, 213, 397, 37));
  staticText3_ = AddCredit(this, "StaticText3", Module1::AproposDescription(), QRect(20, 162, 423, 39));
  staticText8_ = AddCredit(this, "StaticText8", "Contact : voir README.md", QRect(33, 253, 410, 22));
  staticText9_ = AddCredit(this, "StaticText9", "Documentation : README.md", QRect(33, 273, 410, 25));

  separator1_ = new QFrame(this);
  separator1_->setObjectName("Separator1");
  separator1_->setGeometry(20, 110, 433, 4);
  separator1_->setFrameShape(QFrame::HLine);
  separator1_->setFrameShadow(QFrame::Sunken);
  separator1_->setAttribute(Qt::WA_TransparentForMouseEvents);

  labelNom_ = AddLabel(this, "LabelNom", "Cubenor", QRect(165, 56, 97, 34), "Chicago", kTitleFontSize,
                       Qt::AlignRight);

  canvas1_ = new QLabel(this);
  canvas1_->setObjectName("Canvas1");
  canvas1_->setGeometry(11, 13, 128, 128);
  canvas1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas1_->setFocusPolicy(Qt::NoFocus);
  canvas1_->setAttribute(Qt::WA_TransparentForMouseEvents);

  staticText5_ = AddCredit(this, "StaticText5", Module1::Aproposname(), QRect(33, 203, 397, 16));
}

void DialAbout::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  Event_Open();
  // Shown from the menu it would otherwise leave the keyboard with the window under it; the
  // window system activates it once it is on the screen.
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
}

void DialAbout::Event_Open()
{
  LabelVersion()->setText(QApplication::applicationVersion());
  // No picture among the resources: the box shows none.
  if (const QImage picture = IconeApplication(); !picture.isNull())
    canvas1_->setPixmap(QPixmap::fromImage(picture));
}

void DialAbout::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  Event_MouseDown(at.x(), at.y());
  event->accept();
}

bool DialAbout::Event_MouseDown(std::int64_t, std::int64_t)
{
  close();
  return false;
}

void DialAbout::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
  case Qt::Key_Escape:
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    close();
    break;
  default:
    break;
  }
  // Other keys do nothing: the box has no control to give them to.
  event->accept();
}
