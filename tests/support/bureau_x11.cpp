/*
 * Acts on the X display of a test through Xlib: it runs openbox as a child process, reserves a
 * strip at the top of the screen, and finds windows by title to measure, move or type into them.
 * The free functions open a connection of their own and close it on return, so what passes from
 * one call to the next is the server's state. Requests to the window manager go as client messages
 * to the root window, and it answers in its own time, hence the polling through attendre. A panel
 * of non-zero height needs a running window manager first, since it is ready only once the
 * published free area has moved.
 */
#include "support/bureau_x11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace fixtures {

namespace {

// How long the window manager and the panel may take to come up, milliseconds.
constexpr int kAttenteBureau = 10000;
// What the window manager needs to take a key or a placement in, milliseconds.
constexpr int kPause = 200;

// unique_ptr calls its deleter only for a non-null pointer, so XCloseDisplay never gets the null
// of a failed opening.
struct Fermer_affichage {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
using Affichage = std::unique_ptr<Display, Fermer_affichage>;

// A null name makes Xlib read $DISPLAY. The result is empty when the connection fails, which
// callers test before use.
Affichage ouvrir() { return Affichage(XOpenDisplay(nullptr)); }

// Xlib's default handler ends the process on an error such as BadWindow, and a window can vanish
// between being listed and being asked about. With this one the request merely fails. The handler
// is process-wide, so its users put the previous one back.
int ignorer_erreurs(Display*, XErrorEvent*) { return 0; }

// The condition is tested before the clock, so one that already holds returns without sleeping,
// and it is tested at least once whatever the limit. The wait can overrun the limit by about one
// 50 ms sleep plus the time spent in `fait`.
bool attendre(const std::function<bool()>& fait, int limite_ms) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(limite_ms);
  while (!fait()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The 32-bit items of a window's property (CARDINAL or WINDOW), none when unset.
std::vector<long> proprietes(Display* d, Window w, const char* nom, Atom type) {
  Atom type_lu = 0;
  int format = 0;
  unsigned long n = 0, reste = 0;
  unsigned char* donnees = nullptr;
  std::vector<long> v;
  // The length 1024 counts 32-bit units, not bytes. A property of another type than the one asked
  // for succeeds with no items, and so yields an empty vector.
  if (XGetWindowProperty(d, w, XInternAtom(d, nom, False), 0, 1024, False, type, &type_lu, &format, &n, &reste,
                         &donnees) == Success &&
      donnees && format == 32) {
    // Xlib hands out format 32 items as C longs, 8 bytes each on a 64-bit system; reading them as
    // int32_t would split the values.
    const long* p = reinterpret_cast<const long*>(donnees);
    v.assign(p, p + n);
  }
  if (donnees) XFree(donnees);
  return v;
}

// Prefers the UTF-8 _NET_WM_NAME and falls back on the older WM_NAME through XFetchName. An absent
// property leaves `donnees` null, which is what leads to the fallback.
std::string nom_de(Display* d, Window w) {
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, reste = 0;
  unsigned char* donnees = nullptr;
  std::string nom;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(d, "UTF8_STRING", False), &type, &format, &n, &reste, &donnees) == Success &&
      donnees) {
    nom.assign(reinterpret_cast<const char*>(donnees), n);
    XFree(donnees);
    return nom;
  }
  if (donnees) XFree(donnees);
  char* ancien = nullptr;
  if (XFetchName(d, w, &ancien) && ancien) {
    nom = ancien;
    XFree(ancien);
  }
  return nom;
}

// The shown window of that title, searched through the whole tree (under a
// window manager a program's window lies inside its frame).
Window chercher(Display* d, Window w, const std::string& titre) {
  XWindowAttributes a;
  // IsViewable requires the ancestors to be mapped too, so a window inside a hidden frame does not
  // match.
  if (w != DefaultRootWindow(d) && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && nom_de(d, w) == titre)
    return w;
  Window racine = 0, parent = 0, *enfants = nullptr;
  unsigned int n = 0;
  // Depth first, a window before its children. XQueryTree lists children from the bottom of the
  // stack up, so of two sibling branches holding the same title the lower one wins.
  if (!XQueryTree(d, w, &racine, &parent, &enfants, &n)) return 0;
  Window trouvee = 0;
  for (unsigned int i = 0; i < n && !trouvee; ++i) trouvee = chercher(d, enfants[i], titre);
  if (enfants) XFree(enfants);
  return trouvee;
}

// The window's rectangle on the screen, its border included.
Rect_x rectangle(Display* d, Window w) {
  XWindowAttributes a{};
  // The attributes start at zero so that a window destroyed meanwhile, its error ignored, does not
  // leave garbage in the result.
  XGetWindowAttributes(d, w, &a);
  int x = 0, y = 0;
  Window enfant = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &enfant);
  // The translated point is the inner corner, inside the border. With that corner at (105, 127), a
  // border of 2 and a width of 300, the rectangle starts at (103, 125) and is 304 wide. The
  // attributes' own x and y would not do: they are relative to the parent.
  return {x - a.border_width, y - a.border_width, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

// The child of the root that holds the window: its frame under a window
// manager, the window itself without one.
Window cadre_de(Display* d, Window w) {
  for (;;) {
    Window racine = 0, parent = 0, *enfants = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &racine, &parent, &enfants, &n)) return w;
    if (enfants) XFree(enfants);
    // With root > frame > window, the first pass moves up to the frame and the second returns it,
    // its parent being the root. A parent of 0 means `w` is the root itself.
    if (parent == racine || parent == 0) return w;
    w = parent;
  }
}

bool gestionnaire_present(Display* d) {
  const std::vector<long> v = proprietes(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return !v.empty() && v[0] != 0;
}

// Asks the window manager, then raises and focuses directly, which also serves a display without
// one. XSetInputFocus raises an error on a window that is not viewable, so the caller should have
// ignorer_erreurs in place.
void activer(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;  // from a pager: the window manager obeys it at once
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XRaiseWindow(d, w);
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Rect_x& r) {
  return os << r.x << "," << r.y << " " << r.largeur << "x" << r.hauteur;
}

Gestionnaire_fenetres::Gestionnaire_fenetres() {
  Affichage d = ouvrir();
  if (!d) {
    erreur_ = "no X display";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process, which exit would run and flush a second time.
    _exit(127);
  }
  if (pid_ < 0) {
    erreur_ = "fork failed";
    return;
  }
  const bool pret = attendre(
      [&] {
        int statut = 0;
        // WNOHANG gives 0 while the child runs and its pid once it has ended. Setting pid_ to -1
        // then stops the wait at once, instead of after 10 s, and keeps the destructor from
        // signalling a pid already reaped.
        if (waitpid(pid_, &statut, WNOHANG) == pid_) {
          pid_ = -1;
          return true;
        }
        return gestionnaire_present(d.get());
      },
      kAttenteBureau);
  if (pid_ < 0) {
    erreur_ = "openbox did not start (tools/setup.sh installs it)";
    return;
  }
  // It names itself before it frames windows, and a window shown in between
  // may stay unframed: up once a window of ours, shown again until then, has
  // its frame.
  const Window essai = XCreateSimpleWindow(d.get(), DefaultRootWindow(d.get()), 0, 0, 10, 10, 0, 0, 0);
  const bool cadre = pret && attendre(
                                 [&] {
                                   // Mapping a window already mapped does nothing, so it is
                                   // unmapped first to give the window manager a new request on
                                   // each attempt.
                                   XUnmapWindow(d.get(), essai);
                                   XMapWindow(d.get(), essai);
                                   XSync(d.get(), False);
                                   return attendre([&] { return cadre_de(d.get(), essai) != essai; }, kPause);
                                 },
                                 kAttenteBureau);
  XDestroyWindow(d.get(), essai);
  XSync(d.get(), False);
  // pid_ stays set here, so the destructor still ends the openbox that was started.
  if (!cadre) erreur_ = "openbox did not frame windows within 10 s";
}

Gestionnaire_fenetres::~Gestionnaire_fenetres() {
  // Covers no display, a failed fork and a child already reaped. The test matters: kill with -1
  // would signal every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int statut = 0;
  // Waits for the actual end, so that no zombie remains and the process is gone before the next
  // fixture starts.
  waitpid(pid_, &statut, 0);
}

// Keeps its connection open because closing it destroys the window. The type and struts are set
// before mapping, for the window manager to find when it takes the window in. fenetre_ is set only
// once the free area begins at `hauteur`, so pret() stays false on a timeout.
Panneau_haut::Panneau_haut(int hauteur) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  affichage_ = d;
  const Window racine = DefaultRootWindow(d);
  const int largeur = DisplayWidth(d, DefaultScreen(d));
  const Window w = XCreateSimpleWindow(d, racine, 0, 0, largeur, hauteur, 0, 0, 0x404040);
  const Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
  const Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(d, w, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
  const long strut[4] = {0, 0, hauteur, 0};
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut), 4);
  // Left, right, top, bottom, then a start and end for each side in that order; items 8 and 9 are
  // the top's. On a screen 1920 wide the strip runs from 0 to 1919, the end being inclusive.
  const long partiel[12] = {0, 0, hauteur, 0, 0, 0, 0, 0, 0, largeur - 1, 0, 0};
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(partiel), 12);
  XMapWindow(d, w);
  XSync(d, False);
  if (attendre([&] { return zone_libre_x().y == hauteur; }, kAttenteBureau)) fenetre_ = w;
}

Panneau_haut::~Panneau_haut() {
  if (affichage_) XCloseDisplay(static_cast<Display*>(affichage_));
}

Rect_x ecran_x() {
  Affichage d = ouvrir();
  if (!d) return {};
  return {0, 0, DisplayWidth(d.get(), DefaultScreen(d.get())), DisplayHeight(d.get(), DefaultScreen(d.get()))};
}

Rect_x zone_libre_x() {
  Affichage d = ouvrir();
  if (!d) return {};
  const std::vector<long> v = proprietes(d.get(), DefaultRootWindow(d.get()), "_NET_WORKAREA", XA_CARDINAL);
  // The property holds four numbers per virtual desktop; the first four, used below, are those of
  // desktop 0.
  if (v.size() < 4) return ecran_x();
  return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}

std::optional<Fenetre_x> fenetre_x(const std::string& titre) {
  Affichage d = ouvrir();
  if (!d) return std::nullopt;
  // Covers the search and both measurements, since the window may close between any two requests.
  // The single way out below restores the previous handler.
  auto* avant = XSetErrorHandler(ignorer_erreurs);
  std::optional<Fenetre_x> f;
  if (const Window w = chercher(d.get(), DefaultRootWindow(d.get()), titre))
    f = Fenetre_x{rectangle(d.get(), w), rectangle(d.get(), cadre_de(d.get(), w))};
  XSetErrorHandler(avant);
  return f;
}

bool taper_ctrl(const std::string& titre, char lettre) {
  Affichage d = ouvrir();
  if (!d) return false;
  auto* avant = XSetErrorHandler(ignorer_erreurs);
  const Window w = chercher(d.get(), DefaultRootWindow(d.get()), titre);
  if (w) {
    activer(d.get(), w);
    // XTest keys go to whatever window has the focus, not to `w`, so the focus change must have
    // taken effect before they are sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(kPause));
    const KeyCode ctrl = XKeysymToKeycode(d.get(), XK_Control_L);
    // The keysym name of a Latin letter is the letter itself. A capital designates the same key as
    // its small letter, and no Shift is sent.
    const KeyCode touche = XKeysymToKeycode(d.get(), XStringToKeysym(std::string(1, lettre).c_str()));
    // Control goes down first and up last, so the letter is pressed and released under it. Without
    // the releases the server would hold the keys down for later input.
    XTestFakeKeyEvent(d.get(), ctrl, True, CurrentTime);
    XTestFakeKeyEvent(d.get(), touche, True, CurrentTime);
    XTestFakeKeyEvent(d.get(), touche, False, CurrentTime);
    XTestFakeKeyEvent(d.get(), ctrl, False, CurrentTime);
    XSync(d.get(), False);
  }
  XSetErrorHandler(avant);
  return w != 0;
}

bool deplacer_comme_utilisateur(const std::string& titre, int x, int y, int largeur, int hauteur) {
  Affichage d = ouvrir();
  if (!d) return false;
  auto* avant = XSetErrorHandler(ignorer_erreurs);
  const Window w = chercher(d.get(), DefaultRootWindow(d.get()), titre);
  if (w) {
    // The window manager's own move and resize: NorthWest gravity puts the
    // frame's corner at (x, y); every field given; from a pager, as a user's.
    constexpr long kChamps = (1L << 8) | (1L << 9) | (1L << 10) | (1L << 11);
    constexpr long kSourceUtilisateur = 2L << 12;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d.get(), "_NET_MOVERESIZE_WINDOW", False);
    e.xclient.format = 32;
    // Gravity 1, field bits 0xF00 and source 0x2000 make 0x2F01.
    e.xclient.data.l[0] = NorthWestGravity | kChamps | kSourceUtilisateur;
    e.xclient.data.l[1] = x;
    e.xclient.data.l[2] = y;
    e.xclient.data.l[3] = largeur;
    e.xclient.data.l[4] = hauteur;
    XSendEvent(d.get(), DefaultRootWindow(d.get()), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    // The server has the request by now, but the window manager may not have acted on it: a caller
    // has to wait before measuring the window.
    XSync(d.get(), False);
  }
  XSetErrorHandler(avant);
  return w != 0;
}

}  // namespace fixtures
