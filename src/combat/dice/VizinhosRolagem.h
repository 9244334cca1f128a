#pragma once
// What the dice form reaches in other parts, one small interface per neighbour. Each part
// wires its piece when it lands; an unwired piece counts as a form that is not open.
// Tests put fakes here. The dice issues that follow fill the set-up interface.

#include <QString>
#include <QStringList>
#include <functional>

// The message dialog, as the dice steps use it: a question never blocks; its answer comes
// back through the answer table under the question's number.
struct IPerguntasRolagem {
    virtual ~IPerguntasRolagem() = default;
    virtual void Pergunta(const QString &texto, const QString &botao1, const QString &botao2,
                          const QString &botao3, int numero) = 0;
    virtual void Alerta(const QString &texto) = 0;
    virtual void Erro(const QString &texto) { Alerta(texto); }
    virtual void OK(const QString &texto) { Alerta(texto); }
    // A question that keeps a text for the step its answer resumes (the dialog's TagString).
    virtual void PerguntaGuardando(const QString &texto, const QString &botao1, const QString &botao2,
                                   const QString &botao3, int numero, const QString &guardado)
    {
        (void)guardado;
        Pergunta(texto, botao1, botao2, botao3, numero);
    }
};

// The weapon base set-up and the roll button, filled by the dice issues (the kind set-up
// is Rolagem::MontaTipo).
struct IConfiguracaoRolagem {
    virtual ~IConfiguracaoRolagem() = default;
    // A weapon base was chosen in CmbBase.
    virtual void CmbBaseChg(const QString &base) = 0;
    // The roll button; may throw.
    virtual void BtnSortClick() = 0;
};

// The combat tracker (FrmINI), while it exists.
struct TRastreadorRolagem {
    std::function<bool()> existe;
    // Cell `coluna` of the selected row ("" without one).
    std::function<QString(int coluna)> celula;
    // The tracker has combatants.
    std::function<bool()> temCombatentes;
    // A combat is running (its LbTop10 reads "Próximo").
    std::function<bool()> emCombate;
    // The live-channel poller at this interval.
    std::function<void(int ms)> poller;
    // Shows a weather page with its moon row (phase day 0-29 and the moon line).
    std::function<void(const QString &html, int faseLua, const QString &linhaLua)> clima;
};

// The character sheet (FrmFichas), while it exists, and the character it shows.
struct TFichaRolagem {
    std::function<bool()> existe;
    std::function<void(int ms)> poller;
    // The end-turn box BoxTop15 (a combat turn is running for the character).
    std::function<bool()> fimTurno;
    // Names of the attack list rows 1, 2, ... (FrmItens.GridATQ column 1).
    std::function<QStringList()> ataques;
    // A key of the sheet store ([Ataques] Ultimo, [Ataques] Forma, [PetFavorito] Ataque).
    std::function<QString(const QString &secao, const QString &chave)> ler;
    // Action points, faith points, the feat ids (PerAllTal) and the name (PerNome).
    std::function<int()> pontosAcao;
    std::function<int()> pontosFe;
    std::function<QString()> talentos;
    std::function<QString()> nome;
    // The character has spell-like abilities.
    std::function<bool()> similaresMagia;
    // Special abilities of kind "A": list index and name.
    std::function<QList<QPair<int, QString>>()> especiais;
};

// The acting ally (FrmAliados) or shape (FrmFormas).
struct TCriaturaRolagem {
    std::function<bool()> existe;
    std::function<bool()> fimTurno;
    // The attack array, empty names kept in place.
    std::function<QStringList()> ataques;
    std::function<bool()> similaresMagia;
};

// The spells form (FrmMagias): the spell being cast.
struct TMagiasRolagem {
    std::function<QString()> nomeMagia;
};

// The actions form (FrmAcoes): the chosen action and the surprise flag.
struct TAcoesRolagem {
    std::function<QString()> nomeAcao;
    std::function<bool()> surpresa;
};

// The tabletop (FrmVTT), while it exists: its event state and the event's controls.
struct TMesaRolagem {
    std::function<bool()> existe;
    std::function<QString(const QString &controle)> valor; // "EdtCD01", "EdtCD02", "CmbTst", ...
    std::function<void(int a, int b)> Armadilha;
    std::function<void()> Desmarcar;
};

// The test form (TFrmTeste): shows the test request held in the roll state.
struct TTesteRolagem {
    std::function<void()> mostrar;
};

struct TVizinhosRolagem {
    IPerguntasRolagem *perguntas = nullptr;
    IConfiguracaoRolagem *configuracao = nullptr;
    TRastreadorRolagem rastreador;
    TFichaRolagem ficha;
    TCriaturaRolagem aliados;
    TCriaturaRolagem formas;
    TMagiasRolagem magias;
    TAcoesRolagem acoes;
    TMesaRolagem mesa;
    TTesteRolagem teste;
    // The tabletop event state (2 search, 4 disable device, 6 damage with a save, 12 open
    // lock, 14 Strength; the next odd number once taken). Kept here so a closed tabletop
    // still advances it.
    int estadoMesa = 0;
};

TVizinhosRolagem &VizinhosRolagem();
