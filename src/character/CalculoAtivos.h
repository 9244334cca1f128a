#pragma once
// The recalculation of the open character (TFrmCamPer.CalculoAtivos): active effects,
// current ability scores, load, Dexterity cap, hit dice and hit points, initiative,
// speed, armour class, saves and base attack (steps 1 to 8), then the two final steps
// (9: manoeuvres, skills, spells per day; 10: hit-point limit, combat store, sheet save,
// target rows) through IPassosFinais.
//
//   TServicosAtivos s = CalculoAtivos::ServicosPadrao();
//   s.niveis = &formNiveis; s.acoes = &formAcoes;
//   CalculoAtivos::Calcular(s);
//
// The final steps are installed once, each by its owner:
//   CalculoAtivos::GanchoPasso9() = [](TExecucaoAtivos &r) { ... };
//   CalculoAtivos::GanchoPasso10() = [](TExecucaoAtivos &r) { ... };
// or a whole IPassosFinais is given in TServicosAtivos::passos (tests record with it).

#include "DestrezaCA.h"

#include <QString>
#include <functional>
#include <optional>

class IFormNiveis;
class TFicha;
struct TExecucaoAtivos;

// The equipment form's values read by the recalculation.
class IEquipamentoAtivos {
public:
    virtual ~IEquipamentoAtivos() = default;
    // Carried weight in kilograms.
    virtual double PesoCarregado() const = 0;
    // Rules-database ids of the carried items, comma list (PerAllItm).
    virtual QString ItensCarregados() const = 0;
};

// The actions form's end of expired effects; ending one may recalculate the character
// from inside a run.
class IAcoesFinalizar {
public:
    virtual ~IAcoesFinalizar() = default;
    virtual void Finalizar(int rodada, const QString &dono, bool avisa) = 0;
};

// Steps 9 and 10 of a run.
class IPassosFinais {
public:
    virtual ~IPassosFinais() = default;
    virtual void Passo9(TExecucaoAtivos &run) = 0;
    virtual void Passo10(TExecucaoAtivos &run) = 0;
};

struct TServicosAtivos {
    // Record text of the rows; schema "dados" is the rules database.
    std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                          const QString &condicao)>
        SelectRows;
    // Writes columns of one server row; a refusal is thrown by the facade.
    std::function<int(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                      const QString &valor)>
        ServerSave;
    IFormNiveis *niveis = nullptr;          // EdtNEP
    IEquipamentoAtivos *equipamento = nullptr; // none: nothing carried
    IAcoesFinalizar *acoes = nullptr;
    IPassosFinais *passos = nullptr;        // none: CalculoAtivos::PassosPadrao()
};

// What one run has computed, for steps 9 and 10. Abilities, modifiers (the Dexterity
// one capped), load word and movement table are in PersonagemRegras(); hit points in
// EstadoBeneficios().pv; the rest of the character in EstadoPersonagem().
struct TExecucaoAtivos {
    TExecucaoAtivos(const TServicosAtivos &s, TFicha &f) : servicos(s), ficha(f) {}

    const TServicosAtivos &servicos;
    TFicha &ficha;              // the open character's sheet ([Imprimir] and the rest)
    qint64 idPersonagem = 0;
    QString idCampanha;         // as the session holds it ("0" outside a campaign)
    qint64 campanha = 0;        // the same as a number, 0 when not one
    QString dono;               // "PDJ_" + character id
    bool mestre = false;        // the user is the campaign's master
    // Whether the run started with the sheet-changed flag set. The flag itself
    // (EstadoPersonagem().fichaAlterada) is what steps 9 and 10 test: an inner run
    // started from step 10 clears it.
    bool completa = false;

    QString resumo;             // the combat summary being built; each step appends

    int nivel = 1;              // character level
    int nivelEfetivo = 1;
    int nivelMonge = 0;
    QString carga;              // "Leve", "Média", "Pesada" or "Acima"
    QString itens;              // carried item ids, comma list

    // Armour class (step 8).
    int ca = 10;
    int toque = 10;
    int surpresa = 10;
    QString campoCA;            // "17 T:+12 S:+15", as in the summary
    int armaduraNatural = 0;
    int bonusArmadura = 0;
    int bonusEscudo = 0;
    // Active effects that take the Dexterity bonus off the armour class (read in step 1).
    TDestrezaCA destrezaCA;

    // Saves as the sheet shows them (Reflex may use Intelligence), and Reflex with
    // Dexterity as the target row takes it.
    int fort = 0;
    int ref = 0;
    int von = 0;
    int refDestreza = 0;

    double bba = 0;             // base attack in effect
};

namespace CalculoAtivos {

// Uteis::SelectRows and Uteis::ServerSave of the facade; no forms.
TServicosAtivos ServicosPadrao();

// The final steps as installed: each calls its hook, or does nothing while it is empty.
using FuncaoPasso = std::function<void(TExecucaoAtivos &run)>;
FuncaoPasso &GanchoPasso9();
FuncaoPasso &GanchoPasso10();
IPassosFinais &PassosPadrao();

// One run. Does nothing when the class summary table has no class row. A call made
// while a run is in progress (ending an effect from step 10) returns at once: the outer
// run finishes, each step once and the sheet saved once.
void Calcular(const TServicosAtivos &s);

// True while a run is in progress.
bool EmCurso();

// Traces the seven hit-point values after `prefixo` ("Limita PV_ATU ao PV_MAX PV_MAX=").
void TracaPV(const QString &prefixo);

}
