#pragma once
// The death of the open player character: condition "dead" on, hit points at the death
// value of the campaign's dying rule, the master told, the status line marked "Morto",
// and the experience penalty taken once (a first-level character loses 2 points of
// Constitution and all its experience, any other falls to the middle of its previous
// level). Callers decide that the character is dead and call Aplicar.
//
//   MortePersonagem::Aplicar(MortePersonagem::ServicosPadrao(niveis));

#include "CalculoBase.h"

#include <QDate>
#include <QString>
#include <functional>

class IFichaPV;
struct TPontosVida;
class IFormNiveis;

// The actions service: switches an action or condition of the current owner on ("A")
// or off ("D").
using IAcoes = IFormAcoes;

// Everything the routine reads or writes outside the stores; the sheet is the character
// sheet store, the campaign document the config store. Each write answers false (or
// throws) when it failed.
struct TServicosMorte {
    IAcoes *acoes = nullptr;
    IFichaPV *ficha = nullptr;     // the sheet's hit-point box; null when the sheet form does not exist
    IFormNiveis *niveis = nullptr; // null: the values come from the sheet store
    std::function<QString(const QString &idPer)> LerResumo;
    std::function<bool(const QString &idPer, int pv)> GravarPV;
    std::function<bool(const QString &idPer, const QString &resumo)> GravarResumo;
    std::function<bool(const QString &idPer)> GravaFicha;
    std::function<void()> LerConf;
    std::function<bool()> GravaConf;
    // Record text of dados.xppo for a condition.
    std::function<QString(const QString &condicao)> Xppo;
    // Uteis::SendCallBack("E", "MST", campaign, "0", text).
    std::function<void(const QString &idCmp, const QString &texto)> AvisaMestre;
    std::function<QDate()> Hoje;
    std::function<void(const QString &mensagem)> Erro;
};

namespace MortePersonagem {

// The hit-point counters as the traces show them ("PV_MAX=20 PV_ATU=… PV_DN=…").
QString TextoPV(const TPontosVida &pv);

// The program's actions service, registered once at start; null until then.
void SetAcoes(IAcoes *acoes);
IAcoes *Acoes();

// The facade, the stores, the sheet's box and the registered actions service.
TServicosMorte ServicosPadrao(IFormNiveis *niveis);

// The experience in the middle of levels nivel - 1 and nivel, from the rows of dados.xppo
// (record text with ID and XP): a + (b - a) / 2, halves to the even neighbour; a missing
// row counts 0.
int XPMorte(const QString &linhasXppo, int nivel);

// The whole routine for Sessao().vID_PER; false when a step failed (shown through Erro,
// and the later steps not run).
bool Aplicar(const TServicosMorte &s);

}
