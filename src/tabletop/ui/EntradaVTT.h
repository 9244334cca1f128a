#pragma once
// The board's pointer input on the form: TQuadroEntradaVTT is what the input controller
// (TEntradaQuadro) touches of the board, and Evento hands it the view's pointer events,
// mapped to board pixels (the press, the moves and the release of a drag that began on
// the background) and to window pixels (a pan), the wheel and the pinch. The pieces
// other parts still build (the ruler, the alignment frame, the lights grid and mask, the
// proportion slider, the group grid, free tokens) answer nothing until they land.
//
//   f.Entrada().vModo = 7;               // the click marker's button
//   // a press on the map: SetClick there, "|VTT|CLICK|x|y|" to the others

#include "EntradaQuadro.h"

#include <optional>

class QEvent;
class QWidget;
class QObject;
class TFrmVTT;

class TQuadroEntradaVTT : public IQuadroEntrada {
public:
    void MostraMovimento(int t, const Movimento::TContagem &c) override;
    void EscondeDesloca() override;
    void MostraAlcance(int t, const QSizeF &tamanho) override;
    void BordaTracejada(int t, bool tracejada) override;
    void DesligaLog() override;
    void SelecionaCombatente(const QString &grid) override;
    bool ComGrade() const override;
    QStringList DeslocamentoGrade() const override;
    QString ListaAlcance() const override;
    void Caixas(const QString &x, const QString &y) override;
    void LuzesTokens() override;
    void Posiciona(int t) override;
    quint32 CorBorda(int t) const override;
    void SetCorBorda(int t, quint32 argb) override;
    void MostraMenu(int t, const Movimento::TMenuToken &m, const QPointF &pos) override;
    void UneA(int t) override;
    QSizeF TamanhoMenu() const override;
    QPointF PosicaoMenu() const override;
    bool MenuVisivel() const override;
    bool GiroVisivel() const override;
    bool Atravessa(int t, const QPointF &de, const QPointF &ate) override;

    explicit TQuadroEntradaVTT(TFrmVTT &f) : m_f(f) {}
    bool Mestre() const override;
    QString IdPersonagem() const override;
    bool CenaAberta() const override;
    QSizeF TamanhoMapa() const override;
    QPointF PosicaoMapa() const override;
    void SetPosicaoMapa(const QPointF &p) override;
    QSizeF TamanhoJanela() const override;
    double AlturaBarra() const override;
    void Panoramica(bool ativa) override;
    void SetBoardCursor(TCursorEntrada c) override;
    void EscondeAvisos() override;
    void EscondeMenu() override;
    void EscondeAlcance() override;
    void AddObj(double x, double y) override;
    void Texto(double x, double y) override;
    void Editar() override;
    void PosicionaAjust(double x, double y) override;
    void SetPos(double x, double y, int t) override;
    void SetClick(double x, double y) override;
    void AddAvulso(double x, double y) override;
    void GravaToken(int t) override;
    void Move(double x, double y, int t, int tipo) override;
    void Medir(const QPointF &de, const QPointF &ate) override;
    void GetLuzes() override;
    void SetLightCenter(int i, const QPointF &centroJanela) override;
    void Envia(const QString &para, const Canal::TComando &c) override;
    void Regua(const QPointF &inicio, int tag) override;
    int ProporcaoToken() const override;
    int ProporcaoValor() const override;
    void FechaProporcao() override;
    QVector<QPair<QString, QString>> Grupo() const override;
    int NovaLuz(int x, int y) override;
    void MarcaLuz(int linha, const QRectF &r) override;
    void GuardaLuz(int linha, int x, int y) override;
    int TagMarcaLuz() const override;
    QVector<int> LuzesDoToken(const QString &tpini) const override;
    void Chegada(int linha, const QPointF &p) override;
    QRectF Token(int t) const override;
    void MoveToken(int t, const QPointF &p) override;
    void GiraToken(int t, double angulo) override;
    void MoveObjeto(int arrasto, int linha, const QPointF &p) override;
    void MoveTexto(int n, const QPointF &p) override;
    QRectF Area() const override;
    bool AreaVisivel() const override;
    void GiraArea(double angulo) override;
    QStringList CamposArea() const override;
    void HabilitaTudo() override;
    void MostraEditor() override;
    void ReiniciaAjusta() override;
    void ParaAjusta() override;
    void EscondeGiro() override;
    int IndiceZoom() const override;
    void SetIndiceZoom(int i) override;
    void Ripple(bool visivel, double tamanho) override;
    void PararClique() override;

private:
    TFrmVTT &m_f;
};

namespace EntradaVTT {

// The view's pointer events: true when the board's input took it.
bool Evento(TFrmVTT &f, QObject *o, QEvent *e);
// A click marker at grid point (x, y): shown and rippling where the scene is open.
void SetClick(TFrmVTT &f, double x, double y);
// A press a board piece took itself (a layer object's move, a pan from it): the moves and
// the release that follow are the board input's.
void SeguraArrasto();
// The token menu's buttons (the optional ones named as the design names them), and the
// reach list CmbAlcance (metres).
QWidget *ConteudoMenu();
QWidget *ConteudoAlcance();
// The board's movement as the turn's end reads it: EdtMov's text, and with it the
// position boxes ("Mov.(N)   6,00 m X 3 Y 4"); nothing while the board is closed.
QString MovimentoTurno(TFrmVTT *f);
std::optional<QString> MovimentoFicha(TFrmVTT *f);

}
