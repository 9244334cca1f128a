#pragma once
// The game commands on the master's combatants: once the channel dispatcher chose the
// target row and made it the current character, an attack, manoeuvre, spell, action or
// cure is told to the master, handed to the dice, test or damage form, applied at once
// through the effects service, or healed straight into the grid. No widget: the forms
// and the effects service are reached through TVizinhosJogo, which tests fake.
//
//   TJogoMestre jogo(grade, pv);
//   jogo.Executa(comando);   // after TCanalMestre chose and selected the target
//
// A command is acted on only when its "<RET>" address is its sender's (or the master
// sent it); marks are tags of the command, never text inside a value.

#include "Comando.h"
#include "GradeIniciativa.h"
#include "PVCombatente.h"
#include "Sessao.h"

#include <QString>
#include <QStringList>
#include <functional>

// The effect the effects service applies at once, or the test form after the save.
struct TEfeitoPendente {
    QString beneficio;
    QString fracasso;
    QString idAcao;
    QString nomeAcao;
    QString duracao;
    QString origem;
    bool salvo = false;  // applies unchanged: no saving throw
    int combatente = 0;  // the acting combatant number (row key, column 25)
};

// An attack on a warband: how many attacks the roll carries and their results so far.
struct TBandoAtaque {
    bool bando = false;
    int ataques = 1;
    int restantes = 1;
    QStringList resultados;
};
TBandoAtaque &BandoAtaque();

// What the test form asks.
struct TTesteJogo {
    QString nome;
    int valor = 0;
    QString descricao;
};

struct TVizinhosJogo {
    // Whether the sender owns (or holds a live grant for) that character.
    std::function<bool(const TRemetente &remetente, qint64 idPer)> Possui;
    std::function<void(const QString &texto)> OK;
    std::function<void(const QString &texto)> Alerta;
    // The warband-targets flag of the target list.
    std::function<bool()> BandoAlvos;
    // The dice form with a roll-mode word and the requested roll kind; bloqueia: shown
    // modally where the platform blocks.
    std::function<void(const QString &modo, const QString &tipo, bool bloqueia)> Rolagens;
    // The test form; efeito: the pending effect it applies by the result (null: none).
    std::function<void(const TTesteJogo &teste, const TEfeitoPendente *efeito, bool bloqueia)> Teste;
    // The damage form on vCallDano; arma: the weapon-attack flag.
    std::function<void(bool arma)> Dano;
    // The effects service applies the pending effect now.
    std::function<void(const TEfeitoPendente &efeito)> SeparaEnvia;
    // The rules name of a skill ("" when unknown).
    std::function<QString(int idPericia)> NomePericia;
    // A rules formula for the current creature (Uteis::ValorVariavel, mode 2).
    std::function<QString(const QString &formula, int idClasse)> ValorVariavel;
    // The row becomes the selected row and the current character (GridClick, no layout).
    std::function<void(int linha)> Seleciona;
    std::function<void()> ListaAlvos;
};

namespace JogoMestre {
// The cure turned into a positive-energy touch attack on an undead target.
Canal::TComando CuraEmDano(const Canal::TComando &cura);
// The most units of a warband one attack reaches (<BAN>): more is cut to it and logged.
inline constexpr int MaxAtaquesBando = 1000;
}

class TJogoMestre {
public:
    TJogoMestre(TGradeIniciativa &grade, TPVCombatente &pv);

    TVizinhosJogo vizinhos;

    void Executa(const Canal::TComando &comando);

    // Rows an action or cure reaches: the "<POS>" row, then every row whose name, less a
    // state in front, or whose label equals one of the listed names (in grid order).
    QList<int> Alvos(const Canal::TComando &comando) const;

private:
    void bando(const Canal::TComando &c);
    bool manobra(const Canal::TComando &c);
    bool desarme(const Canal::TComando &c);
    void ataque(const Canal::TComando &c);
    bool magia(const Canal::TComando &c);
    void acao(const Canal::TComando &c);
    void cura(const Canal::TComando &c);
    void ok(const QString &t);
    void alerta(const QString &t);

    TGradeIniciativa &m_grade;
    TPVCombatente &m_pv;
};
