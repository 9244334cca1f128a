#pragma once
// The hit points of the ally shown: the master's "|PV|" order, the player's bleeding answers
// and the conditions, the bleeding question and the death that follow, reported to the
// master. The ally dies by its own hit dice and Constitution, as on every other path.
//
//   TPontosVidaAliado pv(servicos);
//   pv.SetaPV(2, QString(), "5");     // the master's order
//   pv.SetaPV(12, QString(), QString()); // "Sim" to the bleeding question

#include <QString>
#include <functional>

struct TServicosPVAliado {
    std::function<QString()> Ativos;        // the ally's active-effect origins ("AÇA_185,...")
    std::function<QString()> Talentos;      // the master's feat ids
    std::function<QString()> Chave;         // the ally key
    std::function<int()> Maximo;            // the ally's hit-point maximum
    std::function<QString()> Campo;         // EdtPV's text
    std::function<void(const QString &texto)> MostraPV;
    // The ally record's "PV" in the sheet store (in memory).
    std::function<void(const QString &texto)> GravaRegistro;
    std::function<qint64()> Campanha;       // 0 outside a campaign
    std::function<QString()> OrdemMestre;   // vCallDano: "|PV|" while the master's order is applied
    // A condition of the ally switched ("A" on), its owner the ally key.
    std::function<void(const QString &ad, const QString &id, const QString &dono)> SetaAcao;
    std::function<bool()> EfeitoAplicando;  // the actions service applies a received effect
    std::function<bool()> PorMinuto;        // [Config] PerdaDVMin
    std::function<int()> RegraMorte;        // [Config] Morrendo
    std::function<int()> DadosVida;         // the ally's own hit dice
    std::function<int()> Constituicao;      // the ally's own Constitution score
    // Question 150 with the call kind as its tag.
    std::function<void(int tag, const QString &texto)> Perguntar;
    std::function<void(const QString &comando)> AvisaMestre;
    // A typed value that is no whole number: why, shown beside the field.
    std::function<void(const QString &motivo)> Recusa;
};

namespace PontosVidaAliado {
inline constexpr const char *Invalido = "Digite os pontos de vida atuais, um número inteiro.";
}

class TPontosVidaAliado {
public:
    explicit TPontosVidaAliado(TServicosPVAliado s) : m_s(std::move(s)) {}
    // tp: 2 the master's order, 12 "Sim" and 22 "Não" to the bleeding question.
    void SetaPV(int tp, const QString &dan, const QString &atu);
    // Enter in the field: the typed value with the ally's maximum, stored; the report
    // only inside a campaign. A value that is no whole number is refused (Recusa) and
    // changes nothing: false then.
    bool Digitado();
    // While true the field's own handler leaves the field alone.
    bool Editando() const { return m_editando; }
    int Contador() const { return m_contador; }
    TServicosPVAliado &Servicos() { return m_s; }

private:
    void grava(int pv);
    void avisa();
    bool tem(const char *origem) const;

    TServicosPVAliado m_s;
    bool m_editando = false;
    int m_contador = 0;
};
