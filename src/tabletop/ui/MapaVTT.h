#pragma once
// The scene's map on the board: GetMap (the scene's keys into the board and the apply
// step), MontaGrid, MontaNevoa, MontaParede, AddObj and Texto, and TPecasMapa, the
// board parts that draw them. What other parts of the tabletop handle (pressing a layer
// object, opening fog, walls stopping tokens, the text editor, scene images, applying the
// configuration) goes through IObjetosVTT; TObjetosPendentes stands in until they land.
//
//   FrmVTT = new TFrmVTT(std::make_unique<TPecasMapa>());
//   MapaVTT::GetMap(*FrmVTT, "Cena1");      // background from the cache, grid, settings

#include "ItemToken.h"
#include "FrmVTT.h"
#include "LadrilhosVTT.h"
#include "MapaQuadro.h"
#include "ZoomVTT.h"
#include "EntradaVTT.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <memory>

class QGraphicsTextItem;

class IObjetosVTT {
public:
    virtual ~IObjetosVTT() = default;
    // Pressing a layer object (by element name and Tag).
    virtual void ObjetoMouseDown(TFrmVTT &f, const QString &nome, int tag) = 0;
    // The same with the pressed board point and the piece's own place.
    virtual void ObjetoMouseDownEm(TFrmVTT &f, const QString &nome, int tag, const QPointF &, const QPointF &)
    {
        ObjetoMouseDown(f, nome, tag);
    }
    // The pointer over a closed fog (players) and over a wall (a dragged token stops).
    virtual void OpenNevoa(TFrmVTT &f, int tag) = 0;
    virtual void Parede(TFrmVTT &f, int tag) = 0;
    // The tokens under fog row linha shown or hidden (modo 1: the fog is open).
    virtual void AutoVer(TFrmVTT &f, int linha, int modo) = 0;
    // The text editor for board text n.
    virtual void Editar(TFrmVTT &f, int n) = 0;
    // The element "Img" + r of image row r.
    virtual void MontaImagem(TFrmVTT &f, int r) = 0;
    // Applies the map settings: background, size, grid.
    virtual void BtnAplicaClick(TFrmVTT &f) = 0;
    // Row `linha` of layer `camada` was just added where the master pressed.
    virtual void Adicionado(TFrmVTT &, int, int) {}
};

// Until the editor, the input and the scene-image parts land: nothing happens on a press,
// and applying loads the background (cache, then loader) and lays the grid.
class TObjetosPendentes : public IObjetosVTT {
public:
    void ObjetoMouseDown(TFrmVTT &, const QString &, int) override {}
    void OpenNevoa(TFrmVTT &, int) override {}
    void Parede(TFrmVTT &, int) override {}
    void AutoVer(TFrmVTT &, int, int) override {}
    void Editar(TFrmVTT &, int) override {}
    void MontaImagem(TFrmVTT &, int) override {}
    void BtnAplicaClick(TFrmVTT &f) override;
};

// A fog area or wall: a rectangle or a rounded rectangle with its handlers. On a player's
// board the nested black areas are this one item (same hit area, same handlers).
class TFormaVTT : public QGraphicsPathItem {
public:
    TFormaVTT(const Mapa::TForma &forma, TFrmVTT &f, QGraphicsItem *pai);
    const Mapa::TForma &Forma() const { return m_forma; }
    QGraphicsTextItem *Rotulo() const { return m_rotulo; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *e) override;

private:
    Mapa::TForma m_forma;
    TFrmVTT &m_f;
    QGraphicsTextItem *m_rotulo = nullptr;
};

namespace MapaVTT {

// The board's map state beside the board variables: the settings GetMap read, and the
// background and grid items.
struct TMapaAtual {
    Mapa::TConfigMapa config;
    QString cena;
    TFundoLadrilhos *fundo = nullptr;
    TGradeVTT *grade = nullptr;
    // The zoom list's index and the text size list's text (the scene editor's controls).
    QString tamanhoTexto = QStringLiteral("20");
    // The chosen shape of a new object (MarcaForma's Tag).
    int formaNova = 1;
    // What the last apply refused ("" when it applied).
    QString recusa;
};
TMapaAtual &Atual();
IObjetosVTT &Objetos();
void SetObjetos(std::unique_ptr<IObjetosVTT> o);

void GetMap(TFrmVTT &f, const QString &cena);
// The background: the picture of the settings' link (cache first), at the map's size.
void CarregaFundo(TFrmVTT &f, std::function<void(const QString &erro)> pronto = {});
void MontaGrid(TFrmVTT &f);
void MontaNevoa(TFrmVTT &f, int linha);
void MontaParede(TFrmVTT &f, int linha);
// x, y in board pixels.
void AddObj(TFrmVTT &f, double x, double y);
void Texto(TFrmVTT &f, double x, double y);

}

// The board parts this file draws; the others stay pending until they land.
class TPecasMapa : public TPecasPendentes {
public:
    void GetMap(TFrmVTT &f, const QString &cena) override { MapaVTT::GetMap(f, cena); }
    void CriaItemToken(TFrmVTT &f, int t) override { TokensVisuais::Cria(f, t); }
    void AtualizaToken(TFrmVTT &f, int t) override { TokensVisuais::Atualiza(f, t); }
    void MaxMonitor(TFrmVTT &f) override { ZoomVTT::MaxMonitor(f); }
    void OrdenarObjetos(TFrmVTT &f) override { ZoomVTT::OrdenarObjetos(f); }
    void BtnConfigClick(TFrmVTT &f) override { ZoomVTT::BtnConfigClick(f); }
    void BtnRedzClick(TFrmVTT &f) override { ZoomVTT::BtnRedzClick(f); }
    void SetClick(TFrmVTT &f, double x, double y) override { EntradaVTT::SetClick(f, x, y); }
    void Move(TFrmVTT &f, double x, double y, int t, int tipo) override;
    void GetLuzes(TFrmVTT &f) override;
    void BtnLogsClick(TFrmVTT &f) override;
    // The marks and the roll log.
    void SetArea(TFrmVTT &f, const Canal::TComando &comando) override;
    void Alerta(TFrmVTT &f, int t) override;
    void Posiciona(TFrmVTT &f, int t) override;
    void VTTLog(TFrmVTT &f) override;
    void Separar(TFrmVTT &f, int t) override;
    void Unir(TFrmVTT &f, int t1, int t2, const QString &grupo) override;
    // The scene editor's layers (EditorVTT).
    void GetNevoas(TFrmVTT &f) override;
    void GetParedes(TFrmVTT &f) override;
    void GetImagens(TFrmVTT &f) override;
    void Nevoa(TFrmVTT &f, int n) override;
    void BtnDelClick(TFrmVTT &f) override;
    // The board texts.
    void GetTextos(TFrmVTT &f) override;
    void BtnTxtDelClick(TFrmVTT &f) override;
    // The events layer's effects and sounds (EventosVTT).
    void GetEventos(TFrmVTT &f) override;
    void Som(TFrmVTT &f, const QString &nmRep) override;
    void SetEventos(TFrmVTT &f, const Canal::TComando &comando) override;
};
