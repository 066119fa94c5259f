#pragma once

#include <QDialog>
#include <cstdint>

class QFrame;
class QLabel;

// The About box: the application picture, the product name and version, what the program
// does, the credits and where to read more. It has no buttons and no close button: a mouse
// press anywhere in it closes it, and so do Escape, Return, Enter and Space, since it takes
// the keyboard when it shows; it deletes itself then. Every showing is a new box.
class DialAbout : public QDialog
{
  Q_OBJECT

public:
  DialAbout();

  QLabel* LabelVersion() const { return labelVersion_; }
  QLabel* StaticText2() const { return staticText2_; }
  QLabel* StaticText3() const { return staticText3_; }
  QLabel* StaticText8() const { return staticText8_; }
  QLabel* StaticText9() const { return staticText9_; }
  QFrame* Separator1() const { return separator1_; }
  QLabel* LabelNom() const { return labelNom_; }
  QLabel* Canvas1() const { return canvas1_; }
  QLabel* StaticText5() const { return staticText5_; }

  bool Event_MouseDown(std::int64_t x, std::int64_t y);
  void Event_Open();

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Escape, Return, Enter and Space close the box; no other key does.
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Layout();
  void CreateControls();

  QLabel* labelVersion_ = nullptr;
  QLabel* staticText2_ = nullptr;
  QLabel* staticText3_ = nullptr;
  QLabel* staticText8_ = nullptr;
  QLabel* staticText9_ = nullptr;
  QFrame* separator1_ = nullptr;
  QLabel* labelNom_ = nullptr;
  QLabel* canvas1_ = nullptr;
  QLabel* staticText5_ = nullptr;
};
