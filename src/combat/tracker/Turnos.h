#pragma once
// The turn engine over the tracker grid: the start of a combat, the pass to the next
// combatant (the dead and the unlisted skipped), the end of a round with its re-rolls,
// the forced turn, and the two ways of ending a stretch of play (the clean-up and the
// new day). No widget: what the tracker shows and what other parts do goes through
// TVizinhosTurno, which tests fake.
//
//   TTurnos t(grade);
//   t.emCurso = false;
//   t.BtnINIClick();            // starts at round 1: row 1 acts
//   t.BtnINIClick();            // row 2 acts (or the next one alive and listed)
//
// The round, the initiative-pending flag and the pending turn log are Sessao().vRodada,
// vIniPendente and vLogTurno; the house rules Campanha().vIniRodada and vOpcoesIniciativa.

#include "GradeIniciativa.h"

#include <QDate>
#include <QString>
#include <functional>

struct TVizinhosTurno {
    // The tracker itself. Estado: the start button reads "Próximo" (true) or "Iniciar
    // Combate"; Titulo: the title line shows the round; Barra: the toolbar enabled;
    // Contagem: the countdown box; Seleciona: the row selected and its stat block shown;
    // MostraGrade: the grid in front of the roster lists; Esvaziada: the grid was reduced
    // to its captions (panels hidden, the round box at 0).
    std::function<void(bool emCurso)> Estado;
    std::function<void()> Titulo;
    std::function<void(bool habilitada)> Barra;
    std::function<void(const QString &texto)> Contagem;
    std::function<void(int linha)> Seleciona;
    std::function<void()> MostraGrade;
    std::function<void()> Esvaziada;
    std::function<void(const QString &texto)> Alerta;
    std::function<void(const QString &texto)> OK;
    std::function<void(const QString &texto)> Erro;
    // A question (the answer resumes through the caller's answer table); tag is kept with it.
    std::function<void(const QString &texto, int numero, const QString &tag)> Pergunta;

    // Other parts. Finalizar: the owner's effects that end now; SetaPV: the start-of-turn
    // hit-point step of a row; Rolagens: the dice form in a roll mode ("Iniciativas",
    // "Ini01", "Clima"); Dado: one die.
    std::function<void(const QString &chaveDono)> Finalizar;
    std::function<void(int linha)> SetaPV;
    std::function<void(const QString &modo)> Rolagens;
    std::function<int(int faces)> Dado;
    // The local rules database and the server's plain statements.
    std::function<bool(const QString &sql)> ExecDD;
    std::function<bool(const QString &sql)> ServerExec;
    // The clean-up's server steps in one call (LimparCombate): false, with the reason in
    // *erro, when nothing changed.
    std::function<bool(const QString &idCmp, const QString &outros, QString *erro)> LimparServidor;
    std::function<bool()> GravaConf;

    // The board, while the tabletop is live on this copy: the movement line of the turn
    // that ends; the actor's token highlighted (with its status refreshed for the master's
    // combatants) and the round in the board's caption; the tokens in memory emptied and
    // the board's session closed.
    std::function<bool()> VTTAtivo;
    std::function<QString()> MovimentoVTT;
    std::function<void(const QString &chaveLinha, const QString &chaveDono, bool status, const QString &legenda)>
        AvisaVTT;
    std::function<void()> LimpaTokens;
    std::function<void()> FechaVTT;
};

class TTurnos {
public:
    explicit TTurnos(TGradeIniciativa &grade);

    TVizinhosTurno vizinhos;
    // Running ("Próximo") or idle ("Iniciar Combate"); the tracker keeps it in step with
    // its start button.
    bool emCurso = false;

    // Starts the combat or passes the turn.
    void BtnINIClick();
    // Forces the turn onto the selected row; asks question 196 when that goes back in the
    // order. The question's tag is the row key (column 25) of the selected row.
    void BtnFrcTurClick();
    // Carries out a forced turn onto the row whose key (column 25) is chaveLinha, starting
    // a new round first when inicio. A key no row holds forces nothing.
    void ForcaTurno(bool inicio, const QString &chaveLinha);

    // Question 193 when the grid has combatants (the warning while a combat runs).
    void BtnLimpaClick();
    // Throws the combat away: the server's rows first, and only when they went, the grid,
    // the document and the tokens.
    void LimparGrid();
    // Question 199.
    void BtnDiaClick();
    // The campaign date advances one day for everyone; asks question 200 about the weather.
    void NovoDia();
    // Answers to 200: the dice form draws the weather, or the day's line goes to the log.
    void ClimaSorteado();
    void ClimaNaoSorteado();

    // The round the master typed (1 when it is not a whole number).
    void RodadaDigitada(const QString &texto);

    // Whether the next start continues the round a re-roll by the dice form interrupted.
    bool ContinuaRodada() const { return m_continua; }

    // "dd/mm/yyyy" of today, for the tests' clock.
    static void SetHoje(std::function<QDate()> hoje);

private:
    void limpaMarcas();
    bool morto(int linha) const;
    bool pulada(int linha) const;
    bool jogador(int linha) const;
    void inicia();
    void passa();
    // The round's end: re-rolls first when the house rule asks; false when the click ends there.
    bool fimRodada(int i);
    void novaRodada();
    void recebe(int j);
    void cauda(int r);
    void linhaTurno(int linha);
    void despejaLog();
    void marcaUltima();
    bool salva();
    void esvazia();
    QString idCampanha() const;
    void barra(bool h);

    TGradeIniciativa &m_grade;
    bool m_continua = false;
};
