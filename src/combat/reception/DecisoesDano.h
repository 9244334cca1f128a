#pragma once
// The damage form's decisions, without widgets: confirm, reduce, deny, force a hit,
// confirm a miss, the countdown that decides when nobody does, the massive-damage save
// and its return, the spell-save outcome, and closing with its reply to the master.
// Whose hit points change is told by OrgRET: "Ficha" (the character, or its assumed
// shape), "Aliados" (an ally of the character), anything else the master's tracker.
// Everything outside (grid, sheet, server, channel, log, test form) goes through
// TVizinhosDecisao, which tests fake.
//
//   TDecisoesDano d;           // the form keeps one
//   d.quadro = ...;            // after each build
//   switch (d.Confirmar()) { case TFimDecisao::Fecha: hide(); ... }

#include "DanoBando.h"
#include "DecisaoDano.h"

#include <QList>
#include <QString>
#include <functional>

namespace Recepcao {

// What a spell's save leaves on one tracker row: the text its outcome applies, as it is.
struct TEfeitoLinha {
    int linha = 0;
    QString magia;      // the spell's name
    QString idMagia;    // the record's spell id; empty when the sender gave none
    QString beneficio;
    QString rodadas;
};

struct TVizinhosDecisao {
    // The master's tracker grid; null where there is none.
    std::function<IGradeIniciativa *()> grade;
    // The grid's rows into the combat document, and the document saved.
    std::function<bool()> gravaIni;
    // The tracker's dying, stable and dead states for a row, re-sorted (the tracker's
    // SetaPV after damage).
    std::function<void(int linha)> setaPVRastreador;
    // The campaign's target list rebuilt from the grid.
    std::function<void()> listaAlvos;
    // campanha.personagem PV of a tracker character; false when the server refused.
    std::function<bool(qint64 idPer, int pv)> gravaPV;
    // Stun: action 300 on the target's owner (a tracker row's, or the open character's
    // or ally's for row 0).
    std::function<void(int linha)> aturde;
    std::function<void(const QString &texto)> alerta;

    // The character: its hit points, PV_TMP written back, fast healing or regeneration,
    // its massive-damage save bonus, whether a shape is assumed, and the damage through
    // the sheet's or the shape's setter.
    std::function<TPontosVida()> pvPersonagem;
    std::function<void(int temporarios)> temporarios;
    std::function<bool()> regenera;
    std::function<int()> fortitude;
    std::function<bool()> formaAtiva;
    std::function<void(int dano)> fichaPV;
    std::function<void(int dano)> formaPV;

    // The ally: its "current/maximum" and the new text written (ally form, sheet store
    // and the sheet saved); false when it was not stored.
    std::function<QString()> pvAliado;
    std::function<bool(const QString &pv)> gravaAliado;

    // A reply to the master ("E", "MST"); false when refused.
    std::function<bool(const QString &texto)> responder;
    // The turn log.
    std::function<void(const QString &personagem, const QString &texto)> logTurno;
    // The report of a wrong result; false when refused.
    std::function<bool(const TRelatoErro &relato)> relato;
    // One active effect for an owner key (the spell's benefits on the character or an
    // ally); false when refused.
    std::function<bool(const QString &dono, const QString &acao, const QString &beneficios, const QString &rodadas)>
        ativo;
    // The spell's effect on a tracker row, switched on as the tracker switches its effects:
    // the conditions it names start and the row's numbers follow. False when not applied.
    std::function<bool(const TEfeitoLinha &efeito)> efeitoLinha;
    // The test form with the massive-damage save.
    std::function<void(const TPedidoDano &pedido)> teste;
};

// A warband target, as the tracker's dispatcher marked it.
struct TBandoRecebido {
    bool ativo = false;
    int unidades = 1;     // units attacked (the record's BAN)
    QList<bool> salvou;   // [0] saves rolled, [i] unit i succeeded
    QString tituloTeste;
};

// What the form shows, set after each build and on each change the decisions read.
struct TQuadroDano {
    TMontagemDano montagem;
    TAtaqueRecebido ataque;
    QString callDano;
    QString orgRET;
    QString perNome, idPer, tpIni;
    bool critica = true;          // RbCritico
    QString reducao;              // EdtRed
    bool nega = false;            // vNega
    bool testar = false;          // vTestar
    bool aturdido = false;        // the campaign's stun rule
    bool erroNega = false;        // ChkErroN
    bool erroForca = false;       // ChkErro
    bool chamadorIni = false;     // CallingFormName holds "FrmINI"
    bool linhaMitigacao = false;  // a mitigation entry past the first is selected
    TBandoRecebido bando;
    QString fracasso, beneficios, rodadas;  // the spell's effects by the save's outcome
    QString idMagia;                        // the record's spell id
};

enum class TFimDecisao {
    Fecha,       // the form closes (FormClose follows)
    Aguarda,     // the massive-damage save was asked: the form stays open as it is
    Reconstroi,  // the record changed (a forced hit): build again
    Reducao,     // no reduction typed: focus the field, the countdown restarted
};

class TDecisoesDano {
public:
    TVizinhosDecisao vizinhos;
    TQuadroDano quadro;
    TContagemDano contagem;
    bool pendente = false;  // a hit shown and not decided
    QString log;            // the pending turn-log text
    int retomada = 0;       // the button a massive-damage save resumes

    // A new build: the countdown rearmed and the pending state as it gives them.
    void Montou();

    TFimDecisao Confirmar();
    TFimDecisao Reduzir();
    TFimDecisao Negar();
    TFimDecisao Forcar();
    TFimDecisao ConfirmarFalha();

    // The massive-damage save came back: success resumes the button without a second
    // test; failure closes (the test form applies the target's death).
    TFimDecisao RetornoMacico(bool sucesso);

    // The record's save came back (1 failed, above 1 succeeded): the lines for the
    // total, the spell's effect stored once for the target, the countdown at 10.
    QString RetornoSalvamento(int sucesso);

    // One second of the countdown: the decision it takes, or the captions.
    struct TPasso {
        TContagemDano::TTique tique;
        TFimDecisao fim = TFimDecisao::Fecha;
        bool decidiu = false;
    };
    TPasso Tique();

    // The close: refused while pending (countdown rearmed), else the log flushed and the
    // reply sent. pvFicha / pvForma: the sheet's and the shape's hit-point text.
    TFechamento Fechar(const QString &pvFicha, const QString &pvForma);

private:
    TFimDecisao aplica(bool reduzir);
    TFimDecisao rastreador(const TAplicacao &ap);
    TFimDecisao aliado(const TAplicacao &ap);
    TFimDecisao personagem(const TAplicacao &ap);
    TFimDecisao bando(bool reduzir);
    TFimDecisao fim();
    void descarregaLog();
    void alerta(const QString &texto);
    int linhaDaChave(IGradeIniciativa &g, const QString &chave, int linha) const;
    bool m_efeitoGuardado = false;
    QString m_pvAliado;
};

}
