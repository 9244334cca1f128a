#pragma once
// The frame every page of the open character stands in: the character strip on top (with
// the dice and end-of-turn entries on the pages that roll), the page's two timers (the
// staged showing and the gathered resize), the "Montando" wait panel and the strip's
// buttons wired to the page's handlers. A page fills the frame below the strip:
//
//   TFrmItens::TFrmItens(QWidget *parent) : TPaginaPersonagem("FrmItens", SemTurno, parent)
//   {
//       Raiz()->addWidget(conteudo, 1);
//       Temporizadores(SemShow, 250);
//   }
//
// The default hooks below are what the pages' hook tables share: the character window,
// the sheet factory and the hub as the program wires them.

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QFrame;
class QLabel;
class QTableWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class TGuiaPersonagem;

class TPaginaPersonagem : public QWidget {
public:
    // The strip's handlers, run by its buttons.
    virtual void Entrada(int entrada) = 0;
    virtual void BtnCloseClick() = 0;
    // The strip laid out expanded or reduced at the page's width.
    virtual void BtnExpClick();
    virtual void BtnRedzClick();
    // The dice and the end of the turn, on the pages that carry them.
    virtual void BtnRolaClick() {}
    virtual void BtnFinalizaClick() {}
    // The staged showing and the gathered resize, run by TShow and TResize.
    virtual void TShowTimer() {}
    virtual void TResizeTimer() {}

    TGuiaPersonagem *LayGuia = nullptr;
    QTimer *TShow = nullptr;   // null on a page that shows in one go
    QTimer *TResize = nullptr;
    QFrame *PAguarde = nullptr; // null on a page without the wait panel
    QLabel *lblStatus = nullptr;

protected:
    enum Turno { SemTurno, ComTurno };
    static constexpr int SemShow = -1;

    TPaginaPersonagem(const char *nome, Turno turno, QWidget *parent);

    // The column under the strip, for the page's content.
    QVBoxLayout *Raiz() const { return m_raiz; }
    // TShow (none with SemShow) and TResize, each running its handler.
    void Temporizadores(int intervaloShow, int intervaloResize);
    // The wait panel, hidden until MostraAguarde.
    void CriaAguarde();
    // Centred over the page, raised and shown.
    void MostraAguarde();
    // Centred over the page while it shows.
    void CentraAguarde();
    // The handler of a group of choices, run when one of them becomes the checked one (the
    // one unchecked at the same time runs nothing).
    void AoMarcar(std::initializer_list<QAbstractButton *> opcoes, const std::function<void()> &acao);

    // A resize re-centres the wait panel and, once the page is ready, starts TResize.
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *m_raiz = nullptr;
};

// A page handler's trace, entry and exit ("TFrmNiveis.BtnSalvarClick", then its "_End"),
// however the handler ends.
class TTracoPagina {
public:
    TTracoPagina(const char *pagina, const char *nome);
    ~TTracoPagina();

private:
    QString m_nome;
};

// What the pages' hook tables share, and the widgets their pages build alike.
namespace PaginaPersonagem {
// A section's title: bold, two points larger.
QLabel *Titulo(const QString &texto, QWidget *pai);
// A grid without headers that selects whole rows, read-only, growing instead of scrolling.
QTableWidget *Grade(const char *nome, int colunas, QWidget *pai);
// A flat button with a pointing cursor, its tip optional.
QToolButton *Botao(const char *nome, const QString &texto, QWidget *pai, const QString &dica = {});
// A cell's text; empty where the cell holds no item.
QString Celula(const QTableWidget *g, int linha, int coluna);

void Navega(int entrada, QWidget *origem); // an entry carried out by the character window
void Alerta(const QString &texto);
void Erro(const QString &texto);
void OK(const QString &texto);
bool GravaFicha();                         // the open character's sheet saved
void Retornos(int intervalo);              // the channel pollers at this interval
void ParaRetorno();                        // the pollers slowed while a page closes
void CalculoAtivos();                      // the character's full recalculation
void FechaVTT();                           // the board closed, when open
QString VTTAberto();                       // its scene's [Geral] Open
void MostraHub();                          // the hub shown
void ListaHub();                           // its list of campaigns or characters refilled
QString CampoAdm();                        // the hub's character id field
// The visit ends: the character window put away and the open character forgotten locally.
void FechaJanela();
bool CalculoMostrado();                    // the character window exists
}
