#pragma once
// What the target decides about an incoming attack and what it does to hit points: the
// countdown that decides when nobody does, the damage that lands, temporary hit points,
// the massive-damage save, stun, the new hit points of a tracker row, a character or an
// ally, the texts of the turn log, the report of a wrong result, the replies to the
// master and the spell-save outcome. Plain functions; the form and its neighbours apply
// what they give.

#include "Beneficios.h"
#include "DanoRecebido.h"

#include <QString>
#include <optional>

namespace Recepcao {

// ---- Countdown ------------------------------------------------------------------------

enum class TDecisao { Nenhuma, Confirmar, Reduzir, Negar, Fechar };

// The form's captions while counting; a timeout's action carries the count.
struct TLegendas {
    QString total, reduz, nega, confirma;
};
TLegendas LegendasPadrao();

// The decision clock: armed with n seconds, it decides on the tick that finds it at 0,
// so n + 1 ticks after it was armed. The form's timer calls Tique once a second.
class TContagemDano {
public:
    void Armar(int segundos);
    void Parar() { m_ativa = false; }
    bool Ativa() const { return m_ativa; }
    int Valor() const { return m_valor; }

    struct TTique {
        TDecisao decisao = TDecisao::Nenhuma;  // when set, the clock has stopped
        TLegendas legendas;                     // otherwise, the captions to show
    };
    // normal: the normal total (0 after a miss); reducao: the reduction field holds a
    // digit; nega: vNega.
    TTique Tique(int normal, bool reducao, bool nega);

private:
    int m_valor = 0;
    bool m_ativa = false;
};

// ---- The damage that lands ------------------------------------------------------------

// The critical total when it is above 0 and chosen, else the normal total; less the
// reduction field's digits when reducing (never below 0).
int DanoQueEntra(int critico, int normal, bool critica, const std::optional<QString> &reducao = std::nullopt);

// Whether a reduction text holds a digit (the reduce button's condition).
bool TemReducao(const QString &texto);

// Temporary hit points spent first: what is left of them and of the damage.
struct TTemporarios {
    int temporarios = 0;
    int dano = 0;
};
TTemporarios GastaTemporarios(int temporarios, int dano);

// Stun under the campaign's rule: more than half the current hit points, the target
// still standing, and (on a plain confirm) no fast healing or regeneration.
bool Aturde(int atual, int dano, bool confirmar, int regeneracao);

// The massive-damage save for a bonus.
TPedidoDano PedidoMacico(int bonus);
inline constexpr int RetomaConfirmar = 1, RetomaReduzir = 2;

// "current/maximum" split at its "/": the current value and the rest ("/30"); a text
// without a number reads 0.
struct TPV {
    int atual = 0;
    QString resto;
};
TPV PartePV(const QString &texto);

// The pieces of a confirm or reduce: which button, the reduction text, the rules.
struct TAplicacao {
    bool reduzir = false;     // "Reduzir e Confirmar"; else "Confirmar o Dano"
    QString textoReducao;     // the reduction field as typed
    int dano = 0;             // DanoQueEntra for that button
    bool testar = false;      // vTestar: the massive-damage save is still to be asked
    int limiar = 999999;
    bool aturdido = false;    // the campaign's stun rule
};

// ---- Tracker rows ---------------------------------------------------------------------

struct TLinhaAplicada {
    int linha = 0;
    QString pv;                       // column 3 as written
    QString temporarios;              // column 28 as written ("" when untouched)
    bool aturdido = false;
    std::optional<qint64> idPersonagem;  // a PDJ/PDM row whose PV is stored
    int pvGuardado = 0;
};

struct TResultadoRastreador {
    std::optional<TPedidoDano> macico;  // asked instead of applying
    QList<TLinhaAplicada> linhas;
    QString log;                        // reduction lines for the turn log
};

// Applies the damage to the tracker rows the attack aims at (LinhasAlvo): columns 3, 28
// written in the grid; nothing written when the massive-damage save is asked first.
TResultadoRastreador AplicaRastreador(IGradeIniciativa &grade, const QList<int> &alvos, const TAplicacao &ap);

// ---- The character and the ally -------------------------------------------------------

struct TResultadoPersonagem {
    std::optional<TPedidoDano> macico;
    int dano = 0;           // what reaches the hit-point setter
    int temporarios = 0;    // PV_TMP afterwards
    bool aturdido = false;
    QString traco;          // the trace line
};
TResultadoPersonagem AplicaPersonagem(const TPontosVida &pv, bool regenera, int bonusFort, const TAplicacao &ap);

struct TResultadoAliado {
    std::optional<TPedidoDano> macico;
    int dano = 0;
    bool aturdido = false;
    QString pv;  // "current/maximum" as written
};
TResultadoAliado AplicaAliado(const QString &pvAtual, int maximo, int bonusFort, const TAplicacao &ap);

// ---- Texts ----------------------------------------------------------------------------

QString AlertaAturdido(bool aliado);
QString LinhaReducao(const QString &nome, const QString &textoReducao);
QString LinhaNegaCritico(const QString &perNome);
QString LinhaNega(const QString &alvo, int valor);
QString LinhaForca(const QString &alvo, int dano);
// Appends a line to a pending log text.
void Acrescenta(QString &log, const QString &linha);

// The report of a wrong result: summary and text (the server adds the author).
struct TRelatoErro {
    QString resumo, tipo, form, relato;
};
TRelatoErro RelatoErro(bool forcado, const QString &callDano, int ca);

// The record with its "<AC>" rewritten to armour class + 10: a forced hit.
QString ForcaAcerto(const QString &callDano, int ca);

// The replies to the master ("|RSP|DN|").
QString RespostaPersonagem(const QString &idPer, const QString &pv);
QString RespostaAliado(const QString &tpIni, const QString &pv);
QString RespostaInvocado(const QString &alvo, int dano);
bool Invocado(const QString &tpIni);

// Closing: refused while a decision is pending (the countdown rearms); else the reply
// the close sends ("" for none).
struct TFechamento {
    bool recusado = false;
    int contagem = 0;
    QString resposta;
};
struct TEstadoFecho {
    bool pendente = false;
    int normal = 0;
    bool nega = false;
    QString orgRET, idPer, tpIni, pvFicha, pvForma, pvAliado;
};
TFechamento Fechamento(const TEstadoFecho &e);

// ---- Spell-save outcome ---------------------------------------------------------------

// The lines the total gets and the benefit string stored (empty for none) for the
// outcome of the record's save: 1 failed, above 1 succeeded.
struct TResultadoMagia {
    QString linhas;
    QString beneficio;
};
TResultadoMagia ResultadoMagia(int sucesso, const TAtaqueRecebido &a, const QString &fracasso, const QString &beneficios);

}
