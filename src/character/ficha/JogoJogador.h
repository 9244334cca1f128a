#pragma once
// The attacks, manoeuvres, spells, actions and cures another participant aims at this
// character or one of its allies, once the channel dispatcher fixed the target
// (CanalJogador::TipoAlvo, CanalJogador::AtivosAlvo): a message, the dice form for an
// attack of opportunity, the test form for a resisted manoeuvre or a save, the damage
// form, an effect applied at once, or hit points restored and told to the master.
//
//   TJogoJogador jogo(vizinhos);
//   jogo.Executa(cabeca, comando);   // the head the dispatcher matched picks the handler
//
// A command is acted on only when its "<RET>" address is its sender's (or the master
// sent it); marks are tags of the command, never text inside a value. No widget: the
// forms, the effects service and the hit points are hooks, so tests fake them.

#include "Comando.h"
#include "Sessao.h"

#include <QString>
#include <QStringList>
#include <functional>

// The effect the effects service applies at once, or the test form after the save.
struct TEfeitoJogador {
    QString beneficio;
    QString fracasso;
    QString idAcao;
    QString nomeAcao;
    QString duracao;
    QString origem;
    QString modoDono = QStringLiteral("P");
    bool salvo = false;  // applies unchanged: no saving throw
};

// What the test form asks; an empty name leaves the form's own.
struct TTesteJogador {
    QString nome;
    QString descricao;
    int valor = 0;
};

// The dice, test and damage forms as the game commands open them (vCallDano already set
// where the request waits for the form). bloqueia: modal where the platform blocks.
struct TFormulariosJogo {
    // Roll-mode word ("Ataque", "AtaqueOP") and requested roll kind.
    std::function<void(const QString &modo, const QString &tipo, bool bloqueia)> Rolagens;
    // The effect it applies by the result (null: none).
    std::function<void(const TTesteJogador &teste, const TEfeitoJogador *efeito, bool bloqueia)> Teste;
    // On vCallDano, against the target TipoAlvo names; arma: the weapon-attack flag.
    std::function<void(bool arma)> Dano;
};

struct TVizinhosJogoJogador {
    // Whether the sender owns that character (the master passes).
    std::function<bool(const TRemetente &remetente, qint64 idPer)> Possui;
    std::function<void(const QString &texto)> OK;
    std::function<void(const QString &texto)> Alerta;
    TFormulariosJogo formularios;

    // The character: spell resistance, the combat summary's armour class text
    // ("17 T:+12 S:-14"), undead by its template, the name of a skill id, a rules
    // formula for the character (mode 1, the current class).
    std::function<int()> ResistenciaMagia;
    std::function<QString()> CA;
    std::function<bool()> MortoVivo;
    std::function<QString(int idPericia)> NomePericia;
    std::function<QString(const QString &formula)> ValorVariavel;

    // The effects service applies an effect now; an action received is applied by its
    // own reception (RecebeAca).
    std::function<void(const TEfeitoJogador &efeito)> SeparaEnvia;
    std::function<void(const Canal::TComando &comando)> RecebeAca;
    // The character's stored effect row of an action: its id (0: none), and the row
    // written (id 0 inserts); false when the server refused.
    std::function<qint64(qint64 idPer, const QString &tipo, int idAcao)> IdAtivo;
    std::function<bool(qint64 id, const QStringList &valores)> GravaAtivo;

    // The character healed: counters, conditions, row, sheet, box and answer to the master.
    std::function<void(int quantidade)> CuraFicha;
    // The current ally: its owner key, name, "PV" text of its section ("12/20"), maximum
    // (0 unknown), the new text shown and written, and a condition switched for it.
    std::function<QString()> ChaveAliado;
    std::function<QString()> NomeAliado;
    std::function<QString()> PVAliado;
    std::function<int()> MaximoAliado;
    std::function<void(const QString &texto)> GravaPVAliado;
    std::function<void(const QString &ad, const QString &id)> CondicaoAliado;
    // To the master: "E", "MST", the campaign, "0".
    std::function<void(const QString &texto)> EnviaMestre;
};

class TJogoJogador {
public:
    explicit TJogoJogador(TVizinhosJogoJogador vizinhos) : m_v(std::move(vizinhos)) {}

    TVizinhosJogoJogador &Vizinhos() { return m_v; }

    // One command under the head the dispatcher matched: {"*", "ATQ"} the manoeuvre,
    // disarm-or-sunder and attack chain; {"*", "MAG"} a spell; {"MAG", "ARMA"} a spell on
    // a weapon; {"AÇA"} an action; {"*", "CUR"} a cure.
    void Executa(const QStringList &cabeca, const Canal::TComando &comando);

private:
    bool manobra(const Canal::TComando &c);
    bool desarme(const Canal::TComando &c);
    void ataque(const Canal::TComando &c);
    void magia(const Canal::TComando &c);
    void magiaArma(const Canal::TComando &c);
    void acao(const Canal::TComando &c);
    void cura(const Canal::TComando &c);
    void curaAliado(const Canal::TComando &c);
    void ok(const QString &t) const;
    void alerta(const QString &t) const;
    QString nomeAlvo() const;

    TVizinhosJogoJogador m_v;
};
