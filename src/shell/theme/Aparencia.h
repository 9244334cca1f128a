#pragma once
// What every form shares for its looks: one window geometry that each form records on
// leaving and the next one takes, the chosen theme painted onto a form's components,
// and the pictures of that theme.

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QStackedWidget>

class QScrollArea;
class QWidget;

struct TGeometria {
    int estado = 0; // 0 normal, 1 maximised
    int esquerda = 0;
    int topo = 0;
    int altura = 0;
    int largura = 0;
};

// A stack of pages sized by the page on show alone: a tall page does not make the short
// ones scroll, nor a wide one widen the others. Forms stack their pages in it.
class TPilhaAtual : public QStackedWidget {
public:
    explicit TPilhaAtual(QWidget *pai = nullptr);
    // With it the stack asks for its widest page's width, not the page on show's: a window
    // that turns to a wider page then neither scrolls sideways nor changes width.
    void LarguraDeTodas(bool sim) { m_larguraDeTodas = sim; updateGeometry(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    bool event(QEvent *ev) override;

private:
    // The pages not on show are ignored by the stack's layout.
    void Ajustar();
    bool m_larguraDeTodas = false;
};

namespace Aparencia {

TGeometria &Geometria();
// Background and "please wait" pictures of the chosen theme; the sign-in form sets them
// whenever the theme changes, and every other form shows them.
QPixmap &Fundo();
QPixmap &Aguarde();
// Forgets the geometry and the pictures (the resident forms are created anew).
void Reiniciar();

// Records a form's position, size and state in the one shared record.
void GetSize(QWidget *Form);
// Gives a form the recorded position, size and state, fitted into the usable screen area.
void SetSize(QWidget *Form);

// Layout rule of every window: no window is placed or sized beyond the usable screen
// area (the desktop minus its panels). A form whose content can be taller than that
// hosts it in Rolagem, so the content scrolls and its buttons stay on the screen; the
// form's minimum size then stays small enough to fit. Forms get this by placing
// themselves with SetSize or Colocar and by hosting their pages in Rolagem.
QRect AreaUtil(const QWidget *Form = nullptr);
// Tests pretend a smaller screen; an empty rectangle gives the real one back.
void DefinirAreaUtil(const QRect &area);
// A rectangle no larger than the area and moved inside it.
QRect Caber(const QRect &r, const QRect &area);
// Places a form at `r`, fitted into the usable area.
void Colocar(QWidget *Form, const QRect &r);
// A frameless, see-through scroll area that holds `conteudo` and grows it to fill the
// view; scroll bars appear only when the view is smaller than the content's minimum.
QScrollArea *Rolagem(QWidget *conteudo, QWidget *pai);
// A scroll area from Rolagem that keeps its window at least as wide as its content.
void SemRolarDeLado(QScrollArea *rolagem);

// Window rule of the whole program, applied to every window as it is shown (installed
// once on the application): it opens wholly inside the usable area, frame included, as
// large as its content asks up to that area, and with the size the user last left it
// at when it was shown before. Forms that place themselves (SetSize, Colocar) still do;
// the rule then only keeps the result on the screen.
void InstalarEnquadramento();
// Applies the rule to one window now (`abrindo`: as it opens, taking the remembered or
// the content's size; otherwise only keeping it on the screen).
void Enquadrar(QWidget *janela, bool abrindo);
// The frame the window system adds around a window (estimated until it is known).
QMargins Moldura(const QWidget *janela);
// Tests pretend a window manager's frame not yet known (empty: none offscreen).
void DefinirMolduraEstimada(const QMargins &m);
// The remembered sizes, by window name (tests start from none).
void EsquecerTamanhos();

// Restyles a form for the theme in Sessao().vTema.
void Tema(QWidget *Form);

}
