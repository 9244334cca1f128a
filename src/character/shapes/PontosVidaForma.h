#pragma once
// The hit points of a character wearing a shape: the one setter the turn start, the damage
// form and the answers go through, and the typed value. The box shows real plus temporary
// points over the shape's maximum (the character's, its Constitution part counted with the
// form's); the counters are EstadoBeneficios().pv. Everything else is a hook, so it runs
// and is tested without a window.
//
//   TPontosVidaForma pv(servicos);
//   pv.SetaPV(PontosVidaForma::Dano, "7", "");   // a blow of 7
//   pv.SetaPV(PontosVidaForma::Turno, "", "");   // the character's turn begins
//   pv.Digitado();                               // Enter in the box

#include <QString>
#include <functional>

namespace PontosVidaForma {

inline constexpr int Turno = 1;     // the character's turn begins
inline constexpr int Dano = 2;      // damage taken
inline constexpr int CuraSim = 11;  // "Sim" to the fast-healing question
inline constexpr int PontoSim = 12; // "Sim" to the one-point question
inline constexpr int CuraNao = 21;
inline constexpr int PontoNao = 22;

// Both questions' number; "Sim" answers 141, "Não" 143, resuming with the kind asked + 10 or + 20.
inline constexpr int Pergunta = 140;

QString TextoCura();
// Why a typed value is refused.
inline constexpr const char *Invalido = "Digite os pontos de vida da forma, um número inteiro.";
QString TextoPonto(int atual);

// The current value of a box text: the part before "/" (the whole text when none), 0 when
// it is not a number.
int Atual(const QString &texto);

// The shape's maximum: the character's with its Constitution part counted with the form's.
int Maximo(int pvMax, int nivel, int modConPersonagem, int modConForma);

}

struct TServicosPVForma {
    std::function<QString()> Ativos;      // active-effect origins ("AÇA_185,MAG_3")
    std::function<QString()> Talentos;    // PerAllTal
    std::function<int()> CuraRCA;         // the "<RCA>" fast healing or regeneration
    std::function<int()> CuraForma;       // the form's fast healing
    std::function<int()> Nivel;
    std::function<int()> ModConPersonagem;
    std::function<int()> ModConForma;
    std::function<int()> DadosVida;       // the character's hit dice (the death value)
    std::function<int()> Constituicao;    // the character's Constitution score
    std::function<int()> RegraMorte;      // [Config] Morrendo
    std::function<bool()> PorMinuto;      // [Config] PerdaDVMin
    std::function<bool()> EfeitoMagia;    // the damage comes from a spell
    std::function<QString()> IdPersonagem;
    std::function<qint64()> Campanha;     // 0 outside a campaign
    std::function<QString()> OrdemMestre; // vCallDano: "|PV|" while the master's order is applied
    std::function<QString()> Campo;       // the box's text

    // A condition of the character switched ("A" on, "D" off), owner "PDJ_" + id.
    std::function<void(const QString &ad, const QString &id)> SetaAcao;
    // Question 140 with the call kind as its tag.
    std::function<void(int tag, const QString &texto)> Perguntar;
    std::function<void()> TesteEstabilizar;
    // Writes; false or a throw is a failure, shown through Erro.
    std::function<bool(int atual)> GravaPV;                    // campanha.personagem PV
    std::function<bool(int temporarios, int dano)> GravaGrupo; // [Grupo] PV_TMP, PV_DN, sheet saved
    std::function<bool(const QString &texto)> GravaForma;     // [<método>] PV, sheet saved
    std::function<void(const QString &texto)> MostraPV;        // the box, under the edit guard
    std::function<void(const QString &texto)> Token;           // the board's bar, when it is open
    std::function<void(const QString &idCmp, const QString &comando)> AvisaMestre;
    // The character engine's death routine, which switches 185 on itself; false when it did not run.
    std::function<bool()> Morte;
    std::function<void(const QString &mensagem)> Erro;
    // A typed value that is no whole number: why, shown beside the box.
    std::function<void(const QString &motivo)> Recusa;
};

class TPontosVidaForma {
public:
    explicit TPontosVidaForma(TServicosPVForma s) : m_s(std::move(s)) {}

    void SetaPV(int tp, const QString &dan, const QString &atu);
    // Enter in the box: the value with the shape's maximum, stored under the shape, its
    // current value written and, in a campaign, reported unless the master set it. A value
    // that is no whole number is refused (Recusa) and changes nothing: false then.
    bool Digitado();

    // The per-minute counter of a dying character.
    int Contador() const { return m_contador; }
    TServicosPVForma &Servicos() { return m_s; }

private:
    bool ativo(const char *id) const;
    void acao(const char *ad, const char *id) const;
    void grava(int atual, int maximo);
    bool passo(const QString &oQue, const std::function<bool()> &f) const;

    TServicosPVForma m_s;
    int m_contador = 0;
};
