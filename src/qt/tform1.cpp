#include "tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <cmath>

#include "accessibility.h"
#include "app_icon.h"
#include "exercise/exercise_text.h"
#include "font_mapping.h"
#include "menu_attach.h"
#include "mnemonic_style.h"
#include "progress/kind_names.h"
#include "qt_edit_box.h"
#include "session/shell_texts.h"

namespace {

// Positions relative to the area below the menu bar, in pixels.
constexpr QPoint kWindowPos{36, 31};
constexpr QSize kClientSize{886, 531};
constexpr QRect kImage1{72, 56, 313, 369};
constexpr QRect kImage2{400, 56, 449, 369};
constexpr QRect kShape1{192, 448, 49, 49};
constexpr QRect kCounter{728, 448, 113, 49};
constexpr QRect kOk{72, 448, 113, 49};
constexpr QRect kNext{248, 448, 121, 49};
constexpr QRect kSolve{400, 448, 121, 49};
constexpr int kWindowFontHeight = -11;
constexpr int kCounterFontHeight = -20;
constexpr int kTextMargin = 20;
// Where an answer box sits on the exercise image at 100 %, kept on the box for the zoom.
const char* const kClassicPos = "classicPos";

// The types' captions are the core's names, which the progress overview shows too.
QString fromCore(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString menuCaption(int tag) {
  return fromCore(typeName(tag));
}

const std::array<const char*, kTagCount> kMenuNames = {
    "Parameterbestimmung1",         "ParameterbestimmungausEigenschaften1",
    "ExponentialgleichungenmitTR1", "ExponentialgleichungenohneTaschrechner1",
    "Logarithmusbestimmen1",        "Anwendungsaufgaben1",
    "Schnittpunktbestimmung1",
};

QPushButton* makeButton(QWidget* form, const char* name, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, form);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Enter on a focused button presses it, as pupils expect on the keyboard.
  button->setAutoDefault(true);
  return button;
}

int zoomed(int classic, double zoom) {
  return static_cast<int>(std::lround(classic * zoom));
}

// Position and size each scaled: at 100 % exactly the classic rectangle.
QRect zoomed(const QRect& classic, double zoom) {
  return {zoomed(classic.x(), zoom), zoomed(classic.y(), zoom), zoomed(classic.width(), zoom),
          zoomed(classic.height(), zoom)};
}

}  // namespace

TForm1::TForm1(std::unique_ptr<Random> random, QWidget* parent)
    : QMainWindow(parent),
      session(random ? std::move(random)
                     : std::make_unique<SeededRandom>(SeededRandom::clockSeed())) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Tarvenkolm"));
  setWindowIcon(appIcon());
  installAccessibleRoles();
  setFont(canvasFont("MS Sans Serif", kWindowFontHeight).font);
  showMessage = [this](const QString& text) {
    // The classic message: the text, the title and OK, no icon.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    this);
    // As large as the window around it; at 100 % the platform's own.
    if (zoom->zoom() != 1) box.setFont(WindowZoom::scaled(QApplication::font(&box), zoom->zoom()));
    box.exec();
  };

  auto* form = new QWidget(this);
  form->setObjectName("clientArea");
  form->setAutoFillBackground(true);
  form->setBackgroundRole(QPalette::Button);  // the button face colour
  setCentralWidget(form);
  buildControls(form);
  buildMenu();

  // The first control in tab order that can take the focus, so Enter draws an exercise.
  bt_weiter->setFocus(Qt::OtherFocusReason);
  connect(qApp, &QApplication::focusChanged, this, [this] { showDefaultButton(); });
  move(kWindowPos);
  resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
  classicMenuFont_ = Aufgabentypen1->font();
  zoom = new WindowZoom(this, [this](double factor) { applyZoom(factor); });
  lernstand = new ProgressMenu(menuBar(), this, zoom, [this](const QString& t) { showMessage(t); });
  session.setKindChooser(
      [this](Random& random, KindSet kinds) { return lernstand->nextKind(random, kinds); });
  session.setFirstCheckListener(
      [this](int kind, bool right) { lernstand->firstCheck(kind, right); });
  setAccessibleDescription(QStringLiteral(
      "Strg++ vergrößert, Strg+- verkleinert, Strg+0 zeigt wieder die normale Größe; auch Strg "
      "mit dem Mausrad."));
}

// The session, with the exercise's boxes, goes before the controls; neither's focus changes
// must reach this object.
TForm1::~TForm1() {
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TForm1::buildControls(QWidget* form) {
  Image1 = new ImageWidget(kImage1.width(), kImage1.height(), form);
  Image1->setObjectName("Image1");
  Image1->move(kImage1.topLeft());
  Image1->setAccessibleName(QStringLiteral("Aufgabe"));
  Image2 = new ImageWidget(kImage2.width(), kImage2.height(), form);
  Image2->setObjectName("Image2");
  Image2->move(kImage2.topLeft());
  Image2->setAccessibleName(QStringLiteral("Graph"));

  Shape1 = new ResultLight(form);
  Shape1->setObjectName("Shape1");
  Shape1->setGeometry(kShape1);

  lb_zaehler = new QLabel(QStringLiteral("0/0"), form);
  lb_zaehler->setObjectName("lb_zaehler");
  lb_zaehler->setGeometry(kCounter);
  lb_zaehler->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lb_zaehler->setFont(canvasFont("MS Sans Serif", kCounterFontHeight).font);
  // Named for what it is; the score itself is its description.
  lb_zaehler->setAccessibleName(QStringLiteral("Punktestand"));
  lb_zaehler->setAccessibleDescription(lb_zaehler->text());

  // Created in tab order: check, next, solution.
  bt_ok = makeButton(form, "bt_ok", fromCore(shellTexts::kCheck), kOk);
  // Once default, the check button must stay so when it loses the focus after a mouse click;
  // an auto-default button would drop the role then, and Enter in a box would do nothing.
  bt_ok->setAutoDefault(false);
  bt_ok->setEnabled(false);
  bt_weiter = makeButton(form, "bt_weiter", fromCore(shellTexts::kNext), kNext);
  bt_solve = makeButton(form, "bt_solve", fromCore(shellTexts::kSolution), kSolve);
  bt_solve->setEnabled(false);
  connect(bt_ok, &QPushButton::clicked, this, [this] { bt_okClick(); });
  connect(bt_weiter, &QPushButton::clicked, this, [this] { bt_weiterClick(); });
  connect(bt_solve, &QPushButton::clicked, this, [this] { bt_solveClick(); });
}

void TForm1::buildMenu() {
  // Alt+A opens the menu through the mnemonic; its underline shows while Alt is held.
  new MnemonicStyle(menuBar());
  // The bar would take the window's font from the window, the drop-down the platform's menu
  // font: both show the latter, whole, with nothing of the window's font mixed in. Set before
  // the menus come, so that nothing is laid out twice.
  QFont menuFont = QApplication::font("QMenu");
  menuFont.setResolveMask(QFont::AllPropertiesResolved);
  menuBar()->setFont(menuFont);
  Aufgabentypen1 = attachMenu(menuBar(), QStringLiteral("&Aufgabentypen"), "Aufgabentypen1");
  // F10 opens it too, as in other desktop programs, from anywhere in the window.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this,
          [this] { menuBar()->setActiveAction(Aufgabentypen1->menuAction()); });
  for (int tag = 1; tag <= kTagCount; ++tag) {
    const auto index = static_cast<std::size_t>(tag - 1);
    QAction* item = Aufgabentypen1->addAction(menuCaption(tag));
    item->setObjectName(kMenuNames[index]);
    item->setData(tag);
    item->setCheckable(true);
    item->setChecked(session.typeTicked(tag));
    // The action has toggled its own check mark by the time this runs.
    connect(item, &QAction::triggered, this, [this, item] { Parameterbestimmung1Click(item); });
    menuItems[index] = item;
  }
  helps = new HelpsMenu(menuBar(), this);
}

void TForm1::Parameterbestimmung1Click(QAction* sender) {
  const bool followed = session.followsCode();
  // The action has toggled its own check mark by now.
  session.setTypeTicked(sender->data().toInt(), sender->isChecked());
  if (followed) endCode();
}

void TForm1::bt_weiterClick() {
  session.setHelps(helps->switches());
  if (!session.next(sessionScreen())) {
    showLight();
    showButtons();
    showMessage(QString::fromUtf8(ExerciseSession::kNoKindsMessage));
    return;
  }
  showLight();
  showSession();
  showTitle();
  for (std::size_t i = 0; i < problem->answerEdits.size(); ++i) {
    if (const auto* box = dynamic_cast<const QtEditBox*>(problem->answerEdits[i].get()))
      box->lineEdit()->setAccessibleName(answerBoxName(problem->answerLabels[i]));
  }
  okIsDefault_ = true;
  showDefaultButton();
}

void TForm1::bt_okClick() {
  session.setHelps(helps->switches());
  if (!session.check(sessionScreen())) return;  // nothing to check before the first exercise
  showLight();
  bt_weiter->setFocus(Qt::OtherFocusReason);
  showSession();
}

void TForm1::bt_solveClick() {
  session.setHelps(helps->switches());
  // No solution to show before the first exercise.
  if (session.showSolution(sessionScreen())) showSession();
}

SessionScreen TForm1::sessionScreen() {
  return {.exercise = Image1->canvas(),
          .exerciseWidth = Image1->imageWidth(),
          .exerciseHeight = Image1->imageHeight(),
          .margin = kTextMargin,
          .host = *this};
}

void TForm1::showLight() {
  switch (session.light()) {
    case ExerciseSession::Light::White:
      Shape1->setColor(Qt::white);
      break;
    case ExerciseSession::Light::Green:
      Shape1->setColor(QColor(0, 255, 0));
      break;
    case ExerciseSession::Light::Red:
      Shape1->setColor(QColor(255, 0, 0));
      break;
  }
}

void TForm1::showButtons() {
  bt_ok->setEnabled(session.checkEnabled());
  bt_solve->setEnabled(session.solutionEnabled());
}

void TForm1::showSession() {
  showButtons();
  lb_zaehler->setText(QString::fromStdString(session.scoreText()));
  lb_zaehler->setAccessibleDescription(lb_zaehler->text());
  if (exerciseDescriptionsShown_ != session.exerciseDescriptionCount()) {
    Image1->setAccessibleDescription(QString::fromStdString(session.exerciseDescription()));
    exerciseDescriptionsShown_ = session.exerciseDescriptionCount();
  }
  if (graphDescriptionsShown_ != session.graphDescriptionCount()) {
    Image2->setAccessibleDescription(QString::fromStdString(session.graphDescription()));
    graphDescriptionsShown_ = session.graphDescriptionCount();
  }
  Image1->update();
  Image2->update();
}

std::unique_ptr<EditBox> TForm1::newEdit(int x, int y) {
  auto* edit = new QLineEdit(centralWidget());
  const double factor = zoom->zoom();
  edit->setFont(
      canvasFont(kAnswerBoxFont, zoomed(Canvas::heightForPoints(kAnswerBoxFontPoints), factor))
          .font);
  edit->setProperty(kClassicPos, QPoint(kImage1.x() + x, kImage1.y() + y));
  edit->setGeometry(
      zoomed(QRect(kImage1.x() + x, kImage1.y() + y, kAnswerBoxWidth, kAnswerBoxHeight), factor));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, Qt::white);
  edit->setPalette(palette);
  // Enter in an answer box presses the default button while it is enabled.
  connect(edit, &QLineEdit::returnPressed, this, [this] {
    if (okIsDefault_ && bt_ok->isEnabled()) bt_ok->click();
  });
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
  return std::make_unique<QtEditBox>(edit);
}

// One button looks like the default: the focused one, or bt_ok once it is the default and no
// button has the focus. Qt marks a focused auto-default button itself; this keeps bt_ok from
// looking default beside it. What Enter does is decided elsewhere and stays as it is.
void TForm1::showDefaultButton() {
  const QWidget* focused = focusWidget();
  const bool buttonFocused = focused == bt_ok || focused == bt_weiter || focused == bt_solve;
  bt_ok->setDefault(focused == bt_ok || (okIsDefault_ && !buttonFocused));
}

// Everything is laid out from the classic geometry and font sizes times the zoom, so every
// step is exact and 100 % is the classic window again.
void TForm1::applyZoom(double factor) {
  setFont(canvasFont("MS Sans Serif", zoomed(kWindowFontHeight, factor)).font);
  const QFont menuFont =
      factor != 1 ? WindowZoom::scaled(classicMenuFont_, factor) : classicMenuFont_;
  // The bar and every menu in it, those other parts of the program add included.
  menuBar()->setFont(menuFont);
  for (QAction* entry : menuBar()->actions())
    if (QMenu* menu = entry->menu()) menu->setFont(menuFont);
  lb_zaehler->setFont(canvasFont("MS Sans Serif", zoomed(kCounterFontHeight, factor)).font);
  const QFont editFont =
      canvasFont(kAnswerBoxFont, zoomed(Canvas::heightForPoints(kAnswerBoxFontPoints), factor))
          .font;

  Image1->setZoom(factor);
  Image1->move(zoomed(kImage1, factor).topLeft());
  Image2->setZoom(factor);
  Image2->move(zoomed(kImage2, factor).topLeft());
  Shape1->setGeometry(zoomed(kShape1, factor));
  lb_zaehler->setGeometry(zoomed(kCounter, factor));
  bt_ok->setGeometry(zoomed(kOk, factor));
  bt_weiter->setGeometry(zoomed(kNext, factor));
  bt_solve->setGeometry(zoomed(kSolve, factor));
  for (auto* edit : centralWidget()->findChildren<QLineEdit*>()) {
    const QPoint classic = edit->property(kClassicPos).toPoint();
    edit->setFont(editFont);
    edit->setGeometry(zoomed(QRect(classic, QSize(kAnswerBoxWidth, kAnswerBoxHeight)), factor));
  }
  resize(zoomed(kClientSize.width(), factor),
         zoomed(kClientSize.height(), factor) + menuBar()->sizeHint().height());
  showTitle();
}
