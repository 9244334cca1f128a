#pragma once
// Active effects: switching an action, condition or bonus on ("A") or off ("D") for one
// owner, expiring them by rounds, and the duration shown beside an effect in the action
// list. The sheet, tracker, allies, shapes, dice, damage, test, level and identity forms
// all reach the one service headless:
//
//   Sessao().OrgPDJ = "Ficha";
//   ServicoAcoes().SetaAcao("A", "145", "");          // a rules action on the character
//   ServicoAcoes().Finalizar(0, "PDJ_7", true);       // end of turn: what ran out goes
//
// The actions form shows the selected action and implements the neighbours below; the
// service itself reads no widget. Each call ends by refreshing the view of its context
// (the sheet's print timer, the shape, the ally, the tracker's row), also when a server
// call fails.

#include "RepositorioAtivos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Canal {
class TComando;
class TDespachante;
}
struct TRemetente;

// One row of the actions form's target list: "»" in marca when the user chose it, the
// target's name, its kind ("PDJ" for a player character), its character id, and the
// row key the target list gives it (the tracker's row key).
struct TAlvoAcao {
    QString marca;
    QString nome;
    QString tipo;
    QString id;
    QString pos;
};

// The fields of a "|AÇA|" command: the action applied to a target, its targets' part of
// the benefit text, and where the answer and the target's row are.
struct TComandoAca {
    QString id;         // ID: the action id
    QString nome;       // NM: the action's name
    QString alvo;       // ALV: the target's name as the sender lists it
    QString atacante;   // ATC: who used the action
    QString beneficios; // BEN: the targets' part, its target codes made "<ALV>0"
    QString ret;        // RET: the sender's address, "MST" or his character id
    QString pos;        // POS: the target's row key
};

// The selected action: what the list, the detail and the confirmation share.
struct TAcaoSelecionada {
    QString ID;
    QString ACAO;
    QString MAX;
    QString CD;
    QString OPORTUNIDADE;
    QString TEMPO;
    QString AUTOMACAO;
    QString ID_ACAO_RAIZ;
    QString ORG;
    QString modoDono;  // "P" player character, "M" any other owner
    QString chaveDono; // the owner key (TIPO)
};

// The forms and engines around the service. An empty hook is a neighbour that is not
// open (or not built yet): its step is skipped.
struct TVizinhosAcoes {
    // The rules engine.
    std::function<void(const QString &beneficio, const QString &modo, const QString &classe, const QString &origem,
                       int idClasse)>
        Beneficio;
    std::function<QString(const QString &formula, int modo, int dono)> ValorVariavel;
    // dados.acoes row `id`: false when there is none.
    std::function<bool(int id, QString &acao, QString &beneficios)> AcaoRegra;
    // Whether the feat grants a shape (a dados.forma row names it, and it is not 6, 8, 597).
    std::function<bool(int idTalento)> TalentoDeForma;
    // The live channel (Uteis::SendCallBack).
    std::function<void(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                       const QString &texto)>
        EnviaCanal;

    // The sheet: its print timer restarted (recompute, then redraw, a second later), a
    // new day.
    std::function<void()> ImprimeFicha;
    std::function<void(int dias)> NovoDia;
    // Shapes: the character's recalculation, then the assumed shape rebuilt when the
    // shapes form has one selected.
    std::function<void()> CalculoAtivos;
    std::function<void()> RefazForma;
    // Allies: the ally's stat block rebuilt when the allies form has one selected.
    std::function<void()> MontaAliado;
    // The acting ally's ranks in skill 2 (the defence actions' bonus).
    std::function<int()> Pericia2Criatura;
    // Levels: one daily use of a feat spent.
    std::function<void(const QString &idTalento)> BaixaTalDia;
    // The dice form: the action's own dice rolled, a damage entry added to a roll, the
    // initiative roll asked for.
    std::function<void(const QString &beneficios)> RolaDadosAcao;
    std::function<void(const QString &entrada)> AdicionaDano;
    std::function<void()> RolaIniciativa;
    // The spells form opened; the shapes view of the actions form opened.
    std::function<void()> AbreMagias;
    std::function<void()> AbreFormas;
    // The board's status of an owner (TFrmVTT.SetStatus), while the board is open.
    std::function<void(const QString &dono)> StatusTabuleiro;
    // The actions form: its confirmation panel hidden, its list filled again (when it is
    // visible), the form hidden before another opens.
    std::function<void()> EscondePainel;
    std::function<void()> ListaDeNovo;
    std::function<void()> EscondeAcoes;
    // A message for the user (the forms answer with Mensagem->OK; it never blocks).
    std::function<void(const QString &texto)> Mensagem;
    // The actions form's target list, top to bottom.
    std::function<QList<TAlvoAcao>()> Alvos;
    // The open character dies (the sheet's death routine).
    std::function<void()> Morte;
    // The tracker grid sorted again after a combatant's ordering number changed.
    std::function<void()> OrdenaGrid;
    // The tracker: an effect of the row with this owner key was switched on or off (its
    // target-list row and page follow).
    std::function<void(const QString &dono)> EfeitoNoRastreador;
};

// What a caller may add to the three arguments every subsystem passes.
struct TOpcoesSeta {
    QString valor = QStringLiteral("0"); // replaces every "VAL" of the benefit text
    QString nome;                        // the master's grant (50) by name; else the selected ACAO
    qint64 idLinha = 0;                  // the master's grant (50) by row id
    // The row being switched off, as the caller already read it (expiry): exactly that
    // row is withdrawn and deleted, without reading it again.
    const TLinhaAtivo *linha = nullptr;
    // A grant (50) switched off after its row was deleted: withdrawn with this text.
    QString semLinha;
    // A grant (50) the master gave again with another text: semLinha's text is withdrawn
    // and the row, which already holds the new text, stays.
    bool manterLinha = false;
};

class TServicoAcoes {
public:
    TServicoAcoes();

    // Switches the action on ("A") or off ("D") for the owner the caller set up
    // (Sessao().OrgPDJ, vTPINI, CallingFormName). Any other AD switches on without a row.
    void SetaAcao(const QString &AD, const QString &idAcao, const QString &benef, const TOpcoesSeta &opcoes = {});
    // Switches off the owner's effects whose rounds are over, `turnos` rounds from now,
    // and tells the user (msg) which ended and which still run.
    void Finalizar(int turnos, const QString &tipo, bool msg);
    // The duration text of an effect of the current character ("3 Rodadas"); two empty
    // texts load the list's cache, LimpaRods empties it.
    QString GetRods(const QString &idAcao, const QString &org);
    void LimpaRods() { m_rods.clear(); }
    // The cache loaded from rows already read (the list's one read of the owner's rows).
    void CarregaRods(const QList<TLinhaAtivo> &linhas);
    bool RodsCarregado() const { return !m_rods.isEmpty(); }

    // Applies the selected action (its benefit text in Sessao().vBENEFICIOS) to its user
    // ("<ALV>0", "<ALV>2") and sends its targets' part ("<ALV>1", "<ALV>2") to each chosen
    // target. In the tracker the user is the grid row idDono names (the current row when
    // that is no row). Ends with vBENEFICIOS and vFRACASSO empty, on every way out.
    void SeparaEnvia();
    // One "|AÇA|" per chosen target of the target list with `call` as its benefit text;
    // the acting character among them gets it applied here, once, and no command.
    void EnviaCallBack(const QString &call);
    // A received "|AÇA|" applied to this copy's owner (the player's sheet): the action,
    // its text and its "<ROD>" duration taken from the command, then SeparaEnvia.
    void RecebeAca(const TComandoAca &comando);

    // State shared with the list, the detail, the confirmation and the dice forms.
    TAcaoSelecionada selecionada;
    QString duracaoEfeito = QStringLiteral("999"); // last switch-on's "<ROD>" (999 without one)
    // A duration for the next switch-on only (dispatchers from "<ROD>"); cleared by it.
    QString duracaoProxima;
    int valorPoder = 0;          // power attack
    bool ataqueSurpresa = false;
    QString oponentes;           // designated opponents, comma list
    int classeFormula = 0;       // the class whose level is NV ("0" for an ally)
    qint64 idDono = 0;           // numeric owner id of the benefit rows
    // Set by whoever ran the target's test: whether it succeeded, and its total (what
    // "Resistido" stands for in the targets' text).
    bool sucessoTeste = false;
    int totalTeste = 0;

    TVizinhosAcoes vizinhos;
    // How deep the linked statuses ("<STS>", "<STE>", "<STO>") are nested right now.
    int ligadas = 0;
    void SetRepositorio(std::shared_ptr<IRepositorioAtivos> r) { m_repo = std::move(r); }
    IRepositorioAtivos &Repositorio() { return *m_repo; }

    // The benefit text through the rules engine for the selected owner ("BC" on, "BC-"
    // off). In the tracker a combatant's statements go under its own key, whichever
    // creature the tracker read last.
    void Beneficio(const QString &texto, const QString &classe);

    // The extra-damage entry of a benefit text: its dice, "<NID>", and the elements
    // gathered in `elementos` (vElE) so far.
    static QString EntradaDano(const QString &beneficios, QString &elementos);

private:
    void Aplica(bool enviaAlvos);
    void ParteUsuario(const QString &texto);
    void MorteRastreador();
    void Refresca();
    void Desliga(int id, bool semConsulta, const TOpcoesSeta &opcoes);
    void Liga(const QString &AD, int id, bool semConsulta, const TOpcoesSeta &opcoes, const QString &proxima);
    void Ligada(const QString &AD, const QString &idAcao);
    void AvisaRastreador();
    QString Duracao(const QString &beneficios, const QString &proxima);

    void ApagaLote();

    std::shared_ptr<IRepositorioAtivos> m_repo;
    // While an expiry runs, the rows it switches off are deleted together at its end.
    struct TLote {
        bool ativo = false;
        QString dono;
        qint64 cmp = 0;
        QList<qint64> ids;
    } m_lote;
    struct TRods {
        QString idAcao, org, rodada, rods;
    };
    QList<TRods> m_rods;
};

// The one service of this process.
TServicoAcoes &ServicoAcoes();

namespace Acoes {
// The rules engine, the rules database and the channel through the program's own
// routines; the forms' hooks stay empty until each form sets its own.
TVizinhosAcoes VizinhosPadrao();
// "|IMP|" from the tracker: the player's sheet refreshes (master only).
void RegistraImp(Canal::TDespachante &despachante, std::function<void()> atualiza);

// "|AÇA|" written and read in one place: ID, NM, ALV, ATC, BEN, RET, POS, each an
// escaped field value.
Canal::TComando ComandoAca(const TComandoAca &c);
TComandoAca LeAca(const Canal::TComando &comando);
// "|AÇA|" from any member of the campaign (the server checks membership); the handler
// gets the fields and the sender the server reported.
void RegistraAca(Canal::TDespachante &despachante,
                 std::function<void(const TComandoAca &comando, const TRemetente &remetente)> aplica);
}
