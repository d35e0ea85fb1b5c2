// The real file dialog driven as a user drives it, for the tests that follow
// a name from the dialog to the file it opens or writes.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/testing.h"
#include "platform/text.h"

namespace platform::testing {

namespace {

// How often the driver looks at the dialog, milliseconds.
constexpr int kPas = 20;

enum class Etape { attendre_dialogue, attendre_liste, attendre_question, fini };

// How long one step may wait for the dialog, milliseconds: past it the
// dialog is closed and the test told, so that a test never hangs on it.
constexpr int kAttenteMaxi = 15000;
// How long the list may take to show a folder before the filter is changed, milliseconds.
constexpr int kAvantFiltre = 500;

struct Conduite {
  Choix_fichier choix;
  Etape etape = Etape::attendre_dialogue;
  QPointer<QFileDialog> dialogue;
  QElapsedTimer depuis;  // since the step began
};

// Ends a drive that cannot go on: the dialog closed, the test told why.
void abandonner(Conduite& c, const std::string& pourquoi) {
  report_failure("the file dialog: " + pourquoi);
  if (c.dialogue) c.dialogue->reject();
  c.etape = Etape::fini;
}

void etape_suivante(Conduite& c, Etape e) {
  c.etape = e;
  c.depuis.restart();
}

QFileDialog* dialogue_montre() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
  return nullptr;
}

void appuyer_entree(QWidget* w) {
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QApplication::sendEvent(w, &relache);
}

void cliquer(QWidget* w, const QPoint& point) {
  const QPointF p(point);
  QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QApplication::sendEvent(w, &relache);
}

// The row of the dialog's list that shows `nom`, as the dialog shows it.
QModelIndex ligne_de(QListView& liste, const QString& nom) {
  const QAbstractItemModel* m = liste.model();
  if (!m) return {};
  const QModelIndex racine = liste.rootIndex();
  for (int r = 0; r < m->rowCount(racine); ++r) {
    const QModelIndex i = m->index(r, 0, racine);
    if (i.data().toString() == nom) return i;
  }
  return {};
}

// The dialog's own Open or Save button.
QAbstractButton* bouton_accepter(QFileDialog& d) {
  auto* boite = d.findChild<QDialogButtonBox*>("buttonBox");
  if (!boite) return nullptr;
  for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Open, QDialogButtonBox::Save})
    if (QAbstractButton* bouton = boite->button(b)) return bouton;
  return nullptr;
}

void avancer(const std::shared_ptr<Conduite>& c, const std::weak_ptr<bool>& fait) {
  const std::shared_ptr<bool> f = fait.lock();
  if (!f || c->etape == Etape::fini) return;
  const auto plus_tard = [c, fait] { QTimer::singleShot(kPas, qApp, [c, fait] { avancer(c, fait); }); };
  if (c->depuis.elapsed() > kAttenteMaxi) {
    const char* quoi = c->etape == Etape::attendre_dialogue ? "it never showed"
                       : c->etape == Etape::attendre_liste  ? "it never listed the file"
                                                            : "it never closed";
    std::string vu;
    if (c->dialogue) {
      vu = " in " + c->dialogue->directoryUrl().toLocalFile().toStdString() + ":";
      if (auto* liste = c->dialogue->findChild<QListView*>("listView"); liste && liste->model())
        for (int r = 0; r < liste->model()->rowCount(liste->rootIndex()); ++r)
          vu += " " + liste->model()->index(r, 0, liste->rootIndex()).data().toString().toStdString();
    }
    abandonner(*c, std::string(quoi) + " (" + c->choix.dossier + ", " + c->choix.nom + ")" + vu);
    return;
  }
  switch (c->etape) {
    case Etape::attendre_dialogue: {
      QFileDialog* d = dialogue_montre();
      auto* nom = d ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
      if (!nom) break;
      c->dialogue = d;
      nom->setFocus();
      nom->setText(qstring_du_nom(c->choix.dossier));
      appuyer_entree(nom);
      etape_suivante(*c, Etape::attendre_liste);
      break;
    }
    case Etape::attendre_liste: {
      QFileDialog* d = c->dialogue;
      if (!d || !d->isVisible()) return;
      auto* liste = d->findChild<QListView*>("listView");
      auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
      QAbstractButton* bouton = bouton_accepter(*d);
      if (!liste || !nom || !bouton) break;
      std::string dossier = c->choix.dossier;
      while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
      if (d->directoryUrl().toLocalFile() != qstring_du_nom(dossier)) break;
      if (c->choix.taper) {
        nom->setText(qstring_du_nom(c->choix.nom));
      } else {
        const QModelIndex i = ligne_de(*liste, qstring_du_nom(c->choix.nom));
        if (!i.isValid()) {
          // A file the filter hides: the user picks the last filter, the
          // dialog's "all files".
          auto* types = d->findChild<QComboBox*>("fileTypeCombo");
          if (types && types->count() > 0 && types->currentIndex() != types->count() - 1 &&
              c->depuis.elapsed() > kAvantFiltre) {
            types->setCurrentIndex(types->count() - 1);
            emit types->activated(types->count() - 1);
          }
          break;
        }
        liste->scrollTo(i);
        cliquer(liste->viewport(), liste->visualRect(i).center());
      }
      *f = true;
      etape_suivante(*c, Etape::attendre_question);
      // The button goes on from the event loop: the dialog may ask its
      // question, modal in its turn, before the click returns.
      QTimer::singleShot(0, qApp, [bouton = QPointer<QAbstractButton>(bouton)] {
        if (bouton && bouton->isEnabled()) bouton->click();
      });
      break;
    }
    case Etape::attendre_question: {
      if (!c->dialogue || !c->dialogue->isVisible()) {
        c->etape = Etape::fini;
        return;
      }
      for (QMessageBox* q : c->dialogue->findChildren<QMessageBox*>()) {
        if (!q->isVisible()) continue;
        if (QAbstractButton* b = q->button(c->choix.remplacer ? QMessageBox::Yes : QMessageBox::No)) {
          b->click();
          c->etape = Etape::fini;
          return;
        }
        // Not the question about replacing: the dialog refused the choice.
        const std::string texte = q->text().toStdString();
        q->reject();
        abandonner(*c, "it said \"" + texte + "\"");
        return;
      }
      break;
    }
    case Etape::fini: return;
  }
  plus_tard();
}

}  // namespace

bool on_x_display() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

Watch choose_in_file_dialog(const Choix_fichier& choix) {
  auto fait = std::make_shared<bool>(false);
  auto c = std::make_shared<Conduite>();
  c->choix = choix;
  c->depuis.start();
  std::weak_ptr<bool> faible = fait;
  QTimer::singleShot(0, qApp, [c, faible] { avancer(c, faible); });
  return Watch(std::move(fait));
}

}  // namespace platform::testing
