#pragma once
// The open character's hit points: the one setter every change goes through (damage, a
// typed value, the master's order, the start of a turn, a new day), the new day itself,
// and the hit-point breakdown. The counters are EstadoBeneficios().pv; everything the
// setter reads or does beyond them is a hook, so it runs and is tested without a window.
//
//   TPontosVidaFicha pv(servicos);
//   pv.SetaPV(PontosVidaFicha::Direto, "7", "");     // a hit of 7
//   pv.SetaPV(PontosVidaFicha::Direto, "", "15");    // the player typed 15
//   pv.NovoDia(2);
//
// States by the current value: above 0 healthy, 0 disabled (145), below 0 dying (146 and
// 181), stable (175), dead (185, by Regras::Morto; final: the setter then ignores every call).

#include "Beneficios.h"

#include <QString>
#include <functional>

namespace PontosVidaFicha {

// Call kinds.
inline constexpr int Recalculo = 0;   // the Constitution contribution changed (Uteis::PvCon)
inline constexpr int Turno = 1;       // the character's turn begins
inline constexpr int Direto = 2;      // a direct change
inline constexpr int CuraSim = 11;    // "Sim" to the fast-healing question
inline constexpr int PontoSim = 12;   // "Sim" to the one-point question
inline constexpr int CuraNao = 21;
inline constexpr int PontoNao = 22;

// The question both ask; its "Sim" (146) resumes the setter with tag + 10, "Não" (148)
// with tag + 20, the tag being the call kind it was asked from.
inline constexpr int Pergunta = 145;

// The fast-healing and the one-point question.
QString TextoCura();
QString TextoPonto(int atual);

// "PV_MAX=.. PV_ATU=.. PV_TMP=.. PV_DD=.. PV_BF=.. PV_CON=.. PV_DN=..".
QString Valores(const TPontosVida &pv);

// What the hit-point box's text sets: the part before its first "/".
QString TextoDigitado(const QString &edt);

// The breakdown shown by "PV Atual:", lines ended by "\r" but the last.
QString Detalhe(const TPontosVida &pv, int modCon, int nivelEfetivo, int conTemporaria);

// The fast-healing amount: the digits of every "Cura Acelerada" and "Regeneração" row of
// the character's special qualities (ColQualidade).
int CuraAcelerada();

}

struct TServicosPV {
    // Values read (null: nothing, 0, false).
    std::function<QString()> Ativos;          // active-effect origins, comma list ("AÇA_185,MAG_3")
    std::function<QString()> Talentos;        // the character's feat ids, comma list
    std::function<int()> CuraAcelerada;
    std::function<int()> NiveisNegativos;     // not above 0: each takes 5 from the maximum
    std::function<int()> NivelEfetivo;
    std::function<int()> Constituicao;
    std::function<int()> RegraMorte;          // [Config] Morrendo
    std::function<bool()> PerdaDVMin;         // [Config] PerdaDVMin
    std::function<bool()> EfeitoSalvo;        // the effects service's saved-effect flag
    std::function<QString()> IdPersonagem;
    std::function<qint64()> Campanha;         // 0 outside a campaign
    std::function<QString()> OrdemMestre;     // Sessao().vCallDano: "|PV|" when the master ordered it

    // Conditions switched for the player character ("A" on, "D" off).
    std::function<void(const QString &ad, const QString &id)> SetaAcao;
    // Question 145 with the call kind as its tag.
    std::function<void(int tag, const QString &texto)> Perguntar;
    // The stabilisation test (the test form, "10% Chance de Estabilizar", value 10).
    std::function<void()> TesteEstabilizar;
    // Writes; false or a throw is a failure, shown through Erro.
    std::function<bool(int atual)> GravaPV;                  // campanha.personagem PV
    std::function<bool(int temporarios, int dano)> GravaGrupo; // [Grupo] PV_TMP, PV_DN and the sheet saved
    std::function<void(const QString &texto)> MostraPV;      // "atual/máximo" in the box
    std::function<void(const QString &texto)> Token;         // the board's bar, when the board is open
    std::function<void(const QString &idCmp, const QString &comando)> AvisaMestre;
    // TFrmCamPer.Morte, which switches 185 on itself; false when it did not run.
    std::function<bool()> Morte;
    std::function<void(const QString &mensagem)> Erro;
    // Keeps a write the server did not take because it did not answer, to run it again
    // once the server is back (the same key replaces the earlier write); the outage is the
    // keeper's to tell, quietly.
    std::function<void(const QString &chave, std::function<bool()> enviar)> Pendente;

    // The new day.
    std::function<void(int turnos, const QString &dono, bool msg)> Finalizar;
    std::function<int()> Niveis;                  // the character's number of levels
    std::function<QString()> ItensUsados;         // worn items' rules ids, comma list
    std::function<QString()> ContadoresMagias;    // "n|n|...|", ten circles; "" without spells
    std::function<void()> ZeraContadoresMagias;   // counters and row 3 of the circle grid to 0
    std::function<int()> PontosPoderMax;
    std::function<void(int)> SetPontosPoder;
    std::function<bool()> GravaFicha;             // the sheet ([Grupo], [Dia]) saved
    std::function<void(const QString &texto)> Confirma; // TMensagem.OK
};

class TPontosVidaFicha {
public:
    explicit TPontosVidaFicha(TServicosPV s) : m_s(std::move(s)) {}

    void SetaPV(int tp, const QString &dan, const QString &atu);
    // The master's "|PV|" order with its value ("25/20" or "25"): never answered back.
    void OrdemMestre(const QString &comando, const QString &valor);
    void NovoDia(int dias);
    // A cure received: damage removed up to the maximum (the temporary points stay), the
    // conditions by the new value, then the writes and the answer of any change.
    void Cura(int quantidade);

    // The per-minute counter of a dying character under PerdaDVMin.
    int Contador() const { return m_contador; }
    TServicosPV &Servicos() { return m_s; }

private:
    void Recalcula(TPontosVida &pv) const;
    void Acao(const QString &ad, const QString &id) const;
    bool Grava(const TPontosVida &pv);
    void Exibe(const TPontosVida &pv);
    bool Ativo(const QString &id) const;

    TServicosPV m_s;
    int m_contador = 0;
};
