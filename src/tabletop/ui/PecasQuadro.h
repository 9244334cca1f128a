#pragma once
// What the board form reaches outside itself. IPecasQuadro: the board's own routines that
// other tabletop parts build (the map and grid, the token timer and items, the layers,
// lights, zoom and stacking, the trail); TPecasPendentes stands in for them until they
// land, and tests put fakes there. TFontesVTT: what the loader reads of the tracker and
// of the open character, set by the program's start-up.

#include "CarregaCena.h"
#include "Comando.h"
#include "ZoomQuadro.h"

#include <QString>
#include <QVector>
#include <functional>

class QWidget;
class TFrmVTT;

class IPecasQuadro {
public:
    virtual ~IPecasQuadro() = default;
    // The scene's map, background and grid.
    virtual void GetMap(TFrmVTT &f, const QString &cena) = 0;
    // Removes the old token items and reads the campaign's tokens; once the last is made
    // it calls TFrmVTT::TokensCriados, which resumes the loader at stage 4.
    virtual void GetTokens(TFrmVTT &f) = 0;
    // The item of token t, made after its row was created.
    virtual void CriaItemToken(TFrmVTT &f, int t) = 0;
    // Token t's looks follow its row again (size, speeds, conditions, life bar).
    virtual void AtualizaToken(TFrmVTT &f, int t) = 0;
    virtual void GetTextos(TFrmVTT &f) = 0;
    virtual void GetNevoas(TFrmVTT &f) = 0;
    virtual void GetLuzes(TFrmVTT &f) = 0;
    virtual void GetImagens(TFrmVTT &f) = 0;
    virtual void GetParedes(TFrmVTT &f) = 0;
    virtual void GetEventos(TFrmVTT &f) = 0;
    virtual void VTTLog(TFrmVTT &f) = 0;
    virtual void BtnLogsClick(TFrmVTT &f) = 0;
    virtual void MaxMonitor(TFrmVTT &f) = 0;
    virtual void OrdenarObjetos(TFrmVTT &f) = 0;
    virtual void BtnConfigClick(TFrmVTT &f) = 0;
    virtual void BtnRedzClick(TFrmVTT &f) = 0;
    // The Delete key in the scene editor and in the texts panel.
    virtual void BtnDelClick(TFrmVTT &f) = 0;
    virtual void BtnTxtDelClick(TFrmVTT &f) = 0;
    // Centres the view on token t.
    virtual void Posiciona(TFrmVTT &f, int t) = 0;
    // What the channel asks of the board that the input, area, sound, event and fog parts
    // draw; nothing until they land.
    virtual void SetClick(TFrmVTT &, double, double) {}
    virtual void SetArea(TFrmVTT &, const Canal::TComando &) {}
    virtual void RotToken(TFrmVTT &, int, const Canal::TComando &) {}
    virtual void Som(TFrmVTT &, const QString &) {}
    virtual void SetEventos(TFrmVTT &, const Canal::TComando &) {}
    virtual void Separar(TFrmVTT &, int) {}
    virtual void Unir(TFrmVTT &, int, int, const QString &) {}
    virtual void Nevoa(TFrmVTT &, int) {}
    virtual void Alerta(TFrmVTT &, int) {}
    // A trail point of token t at board position (x, y); tipo 2 is a token's first point.
    virtual void Move(TFrmVTT &f, double x, double y, int t, int tipo) = 0;
};

// Until the map, tokens, layers, lights and zoom land: the token timer hands over to the
// next stage at once, everything else draws nothing.
class TPecasPendentes : public IPecasQuadro {
public:
    void GetMap(TFrmVTT &, const QString &) override {}
    void GetTokens(TFrmVTT &f) override;
    void CriaItemToken(TFrmVTT &, int) override {}
    void AtualizaToken(TFrmVTT &, int) override {}
    void GetTextos(TFrmVTT &) override {}
    void GetNevoas(TFrmVTT &) override {}
    void GetLuzes(TFrmVTT &) override {}
    void GetImagens(TFrmVTT &) override {}
    void GetParedes(TFrmVTT &) override {}
    void GetEventos(TFrmVTT &) override {}
    void VTTLog(TFrmVTT &) override {}
    void BtnLogsClick(TFrmVTT &) override {}
    void MaxMonitor(TFrmVTT &) override {}
    void OrdenarObjetos(TFrmVTT &) override {}
    void BtnConfigClick(TFrmVTT &) override {}
    void BtnRedzClick(TFrmVTT &) override {}
    void BtnDelClick(TFrmVTT &) override {}
    void BtnTxtDelClick(TFrmVTT &) override {}
    void Posiciona(TFrmVTT &, int) override {}
    void Move(TFrmVTT &, double, double, int, int) override {}
};

struct TFontesVTT {
    // The tracker's combatant rows, from row 1 (stage 6).
    std::function<QVector<CarregaCena::TCombatente>()> Combatentes;
    // The tracker's LbTop10 and the sheet strip's turn label.
    std::function<QString()> RotuloINI;
    std::function<QString()> RotuloFicha;
    // The open character as the board needs it (stage 5), and the sheet's EdtPV.
    std::function<CarregaCena::TPersonagemQuadro()> Personagem;
    std::function<QString()> PVFicha;
    // The sheet's and the tracker's channel pollers restarted at this interval.
    std::function<void(int intervalo)> RetornosFicha;
    std::function<void(int intervalo)> RetornosINI;
    // The board closed over the tracker: the tracker takes the screen's width again.
    std::function<void()> FechouINI;
    // The window of the board's opener (null while it does not exist), and its top bar
    // expanded or compact, for the window arrangements.
    std::function<QWidget *(Zoom::TAbridor)> JanelaAbridor;
    std::function<void(Zoom::TAbridor, bool expandida)> BarraAbridor;
    // The tracker's last row whose key column holds this GRID becomes its current row and
    // shows that combatant (GridClick), unless it is the caption row or already current.
    std::function<void(const QString &grid)> SelecionaINI;
    // The key column of the tracker's current row ("" without the tracker).
    std::function<QString()> ChaveINIAtual;
};

namespace TabuleiroUi {
TFontesVTT &Fontes();
}
