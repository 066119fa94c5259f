#pragma once

#include <QDialog>
#include <QRect>
#include <cstdint>
#include <utility>
#include <vector>

#include "dialogs/OptionDocSize.h"
#include "dialogs/OptionDocTarget.h"

class Beeper;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The document options dialog: column width and row height of one sheet window's grid, and
// whether its 3-D views draw the shapes' outlines and faces. There is one per application
// frame, made on first use and then only hidden by its buttons; it has no close button and,
// while shown, keeps the user out of the other windows. OK checks the sizes, writes every
// setting into the window it was last given and marks the document modified; Cancel
// writes nothing.
class OptionDoc : public QDialog
{
  Q_OBJECT

public:
  // The dialog of the frame window owner, made (hidden) when it has none yet. Refused
  // sizes beep through beeper.
  static OptionDoc* Instance(QWidget* owner, Beeper& beeper);

  // The controls, by their names.
  QPushButton* ButtonOK() const { return buttonOK_; }
  QPushButton* ButtonAnnuler() const { return buttonAnnuler_; }
  QTabWidget* TabPanel1() const { return tabPanel1_; }
  QCheckBox* AffContour() const { return affContour_; }
  QGroupBox* GroupBox3() const { return groupBox3_; }
  QRadioButton* SurfRien() const { return surfRien_; }
  QRadioButton* SurfBlanches() const { return surfBlanches_; }
  QLineEdit* tfLargColonnes() const { return tfLargColonnes_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLineEdit* tfHautRangees() const { return tfHautRangees_; }

  // Loads the window's settings into the controls and makes it the window OK writes to.
  // The selected page and the focus stay as they were.
  void Init(OptionDocTarget target);
  // Writes the settings into the window's sheet, which marks the document modified; the
  // window's strips, grid and scroll bars follow the sheet.
  void SetOptions(std::int64_t width, std::int64_t height, std::int64_t outline, std::int64_t faces,
                  std::int64_t grey);
  void ButtonOK_Action();
  void ButtonAnnuler_Action();

public slots:
  // Escape and the window manager's close: neither button is the cancel button, so the
  // dialog stays until OK or Cancel is pressed.
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  OptionDoc(QWidget* owner, Beeper& beeper);
  void CreateControls();
  // Gives control the frame it has in the dialog's content area, whichever container holds it.
  template <class Control> Control* Placed(Control* control, const QRect& inDialog);
  // Places the controls inside the tab pages, once the pages have their place in the dialog.
  void PlaceControls();
  // The size a field gives, or the range's fallback with a beep.
  std::int64_t SizeOrFallback(const QLineEdit& field, const OptionDocSize::Range& range);

  Beeper& beeper_;
  // The window OK writes to; it may close while the dialog keeps it.
  OptionDocTarget oFenetre_;

  std::vector<std::pair<QWidget*, QRect>> placements_;
  QPushButton* buttonOK_ = nullptr;
  QPushButton* buttonAnnuler_ = nullptr;
  QTabWidget* tabPanel1_ = nullptr;
  QCheckBox* affContour_ = nullptr;
  QGroupBox* groupBox3_ = nullptr;
  QRadioButton* surfRien_ = nullptr;
  QRadioButton* surfBlanches_ = nullptr;
  QLineEdit* tfLargColonnes_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* tfHautRangees_ = nullptr;
};
