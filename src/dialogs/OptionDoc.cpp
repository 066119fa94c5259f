/*
 * Document options dialog, one per owner window: Instance gives back the owner's existing dialog
 * or makes one. Init loads the sheet's column width, row height, outline and surface flags into
 * the controls; OK reads them back, beeping and using a fallback for a size it cannot read, and
 * hands them to the sheet; both buttons only hide the dialog. Controls are given dialog
 * coordinates and moved inside their containers each time it shows.
 */
#include "dialogs/OptionDoc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <utility>

#include "dialogs/OptionDocTarget.h"
#include "platform/Beeper.h"
#include "sheet/CTableau.h"
#include "texts/TextFenetre.h"

namespace {

constexpr int kWidth = 363;
constexpr int kHeight = 250;

QString Text(const std::string& utf8)
{
  return QString::fromStdString(utf8);
}

} // namespace

OptionDoc* OptionDoc::Instance(QWidget* owner, Beeper& beeper)
{
  // The dialog is a direct child of owner and is only hidden, so each owner reuses one dialog.
  if (auto* existing = owner->findChild<OptionDoc*>(QString(), Qt::FindDirectChildrenOnly)) return existing;
  return new OptionDoc(owner, beeper);
}

OptionDoc::OptionDoc(QWidget* owner, Beeper& beeper) : QDialog(owner), beeper_(beeper)
{
  setObjectName("OptionDoc");
  setWindowTitle(Text(TextFenetre::OptionsDocument()));
  // Without a close hint the title bar shows no close button: only the two buttons dismiss it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(kWidth, kHeight);
  setModal(true);
  CreateControls();
}

void OptionDoc::CreateControls()
{
  buttonOK_ = Placed(new QPushButton("OK", this), {226, 215, 71, 20});
  buttonOK_->setObjectName("ButtonOK");
  // Return triggers OK; Annuler never becomes default while it has the focus.
  buttonOK_->setDefault(true);
  connect(buttonOK_, &QPushButton::clicked, this, [this] { ButtonOK_Action(); });
  buttonAnnuler_ = Placed(new QPushButton(Text(TextFenetre::Annuler()), this), {60, 215, 71, 20});
  buttonAnnuler_->setObjectName("ButtonAnnuler");
  buttonAnnuler_->setAutoDefault(false);
  connect(buttonAnnuler_, &QPushButton::clicked, this, [this] { ButtonAnnuler_Action(); });

  tabPanel1_ = Placed(new QTabWidget(this), {6, 8, 348, 193});
  tabPanel1_->setObjectName("TabPanel1");
  // The pages get their parent from addTab.
  auto* sheetPage = new QWidget;
  auto* viewPage = new QWidget;
  tabPanel1_->addTab(sheetPage, Text(TextFenetre::Tableur()));
  tabPanel1_->addTab(viewPage, Text(TextFenetre::Graphique()));
  tabPanel1_->setCurrentIndex(0);

  // Rectangles are in dialog coordinates even for controls inside a page or the group box; Placed
  // records them for PlaceControls.
  affContour_ = Placed(new QCheckBox(Text(TextFenetre::AffContSurf()), viewPage), {37, 59, 282, 20});
  affContour_->setObjectName("AffContour");
  groupBox3_ = Placed(new QGroupBox(Text(TextFenetre::Surfaces()), viewPage), {25, 102, 314, 56});
  groupBox3_->setObjectName("GroupBox3");
  // Radio buttons of one group box exclude each other.
  surfRien_ = Placed(new QRadioButton(Text(TextFenetre::Rien()), groupBox3_), {35, 126, 80, 20});
  surfRien_->setObjectName("SurfRien");
  surfBlanches_ = Placed(new QRadioButton(Text(TextFenetre::Blanches()), groupBox3_), {202, 126, 80, 20});
  surfBlanches_->setObjectName("SurfBlanches");

  tfLargColonnes_ = Placed(new QLineEdit(sheetPage), {219, 66, 80, 22});
  tfLargColonnes_->setObjectName("tfLargColonnes");
  label1_ = Placed(new QLabel(Text(TextFenetre::LargeurColonnes()), sheetPage), {43, 67, 164, 20});
  label1_->setObjectName("Label1");
  label2_ = Placed(new QLabel(Text(TextFenetre::HauteurRangees()), sheetPage), {43, 114, 164, 20});
  label2_->setObjectName("Label2");
  tfHautRangees_ = Placed(new QLineEdit(sheetPage), {219, 113, 80, 22});
  tfHautRangees_->setObjectName("tfHautRangees");
}

// setGeometry here takes the dialog rectangle as if it were relative to the parent; that holds
// only until PlaceControls runs.
template <class Control> Control* OptionDoc::Placed(Control* control, const QRect& inDialog)
{
  control->setGeometry(inDialog);
  placements_.emplace_back(control, inDialog);
  return control;
}

void OptionDoc::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // Runs on every show, after the tab panel has laid its pages out, so page origins are settled.
  PlaceControls();
}

void OptionDoc::PlaceControls()
{
  // The tab panel lays its pages out once it shows, and every page takes the same place.
  // The placements run outside in, so a container is placed before what it holds.
  for (const auto& [control, inDialog] : placements_) {
    QWidget* container = control->parentWidget();
    // Example: once groupBox3_ is placed at dialog (25, 102), surfRien_ at (35, 126, 80, 20)
    // becomes (10, 24, 80, 20) inside the group box.
    const QPoint origin = container == this ? QPoint() : container->mapTo(this, QPoint());
    control->setGeometry(inDialog.translated(-origin));
  }
}

void OptionDoc::Init(OptionDocTarget target)
{
  // Kept for OK: the window is checked for null before anything is written to the sheet.
  oFenetre_ = std::move(target);
  const CTableau& sheet = *oFenetre_.sheet;
  tfLargColonnes_->setText(QString::number(sheet.LargColonnes));
  tfHautRangees_->setText(QString::number(sheet.HautRangees));
  // Any positive value counts as on.
  affContour_->setChecked(sheet.AffContour > 0);
  // Exactly one radio button is checked after Init, so OK always reads a choice.
  if (sheet.AffSurface > 0) {
    surfBlanches_->setChecked(true);
  } else {
    surfRien_->setChecked(true);
  }
}

std::int64_t OptionDoc::SizeOrFallback(const QLineEdit& field, const OptionDocSize::Range& range)
{
  // When Read gives no value, beeps and uses the range's fallback; each bad field beeps once, so
  // two bad fields beep twice.
  if (const std::optional<std::int64_t> size = OptionDocSize::Read(field.text().toStdString(), range))
    return *size;
  beeper_.Beep();
  return range.fallback;
}

void OptionDoc::ButtonOK_Action()
{
  // The window closed while the dialog kept it: there is nothing left to write to.
  if (!oFenetre_.window.isNull()) {
    const std::int64_t width = SizeOrFallback(*tfLargColonnes_, OptionDocSize::kColumnWidth);
    const std::int64_t height = SizeOrFallback(*tfHautRangees_, OptionDocSize::kRowHeight);
    const std::int64_t outline = affContour_->isChecked() ? 1 : 0;
    // Rien gives 0 and Blanches 1, passed as both the faces and grey values.
    const std::int64_t faces = surfRien_->isChecked() ? 0 : 1;
    SetOptions(width, height, outline, faces, faces);
  }
  // Hidden, not deleted: Instance finds it again for the next showing.
  hide();
}

void OptionDoc::ButtonAnnuler_Action()
{
  hide();
}

// Escape goes through reject, so it neither hides nor closes the dialog.
void OptionDoc::reject() {}

void OptionDoc::SetOptions(std::int64_t width, std::int64_t height, std::int64_t outline, std::int64_t faces,
                           std::int64_t grey)
{
  // Checked again so a call made after the window is gone writes nothing.
  if (oFenetre_.window.isNull()) return;
  // The window follows the sheet's new sizes as the sheet tells it.
  oFenetre_.sheet->SetDisplayOptions({width, height, outline, faces, grey});
}
