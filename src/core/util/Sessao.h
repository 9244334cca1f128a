#pragma once
// The session: who is signed in, what is open, what is busy. One shared value of
// each, read and written only on the user-interface thread.

#include <QList>
#include <QString>
#include <QStringList>

struct TRemetente {
    // Who sent the live-channel command being handled, as the server reported it.
    QString idUsuario;
    bool mestre = false;
    bool valido = false;
};

struct TItemEntregue {
    // An item travelling between the rules browser, the pricing form and the items,
    // campaign, loot and places forms. The form that asks fills it, the one that
    // answers writes back into it.
    QString vCstOrigem;   // who asked: "FrmItens", "XP_PO", "Campanha", "Persona"
    QString vCstItem;     // item name (ITEM)
    QString vCstIdItem;   // rules item id (dados.item ID)
    QString vCstClassif;  // CLASSIFICACAO
    double vCstValor = 0; // price in gold pieces
    QString vCstCargas;   // CARGAS
    QString vCstCodigo;   // custom item code; empty for a plain item
    bool vCstConfirmado = false;
    int vCstConsumo = 0;  // CONSUMO
    bool vCstFlutua = false;
    QString vModoItem;    // "Insert" or "Edit"
    QString vIdMagia;     // spell chosen by a spell search or a browser pick
};

struct TSessao {
    QString vID_USU;
    QString vUsuario;
    int vAcesso = 0;
    QString vID_CMP;
    QString vID_PER;
    bool vMestre = false;
    bool vPDJ = false;
    QString vPlataforma;
    QString vPasta;
    int vTimer = 50;
    QString vVersao;
    QString vParamPer;
    QString vAbrirPer;
    QString vSTS;
    int vID_LOGIN = 0;
    int vTema = 1;
    bool vTrace = false;
    bool vVTTAberto = false;
    bool vMontagemManual = false;
    QString vID_QUIZ;
    bool Crinado = false;
    bool vMontando = false;
    QString vCallDano;
    bool FormReady = false;
    // A page is being filled (identity page, evaluation form): its change events lock nothing.
    bool vPreenchendo = false;
    QString CallingFormName;

    // Hub lists and quick creation.
    QString vID_CMPConvite;
    QString vID_Convite;
    bool vPerNovo = false;
    bool vAbrirNiveis = false;
    // Pending feat and ability choices, three values each, for the next assembly.
    QList<QStringList> vPendentes;
    QString vAvaliado;
    bool vSoLeitura = false;
    QString vNomePer;
    // The class a feat is being taken for, as the level form's feat row names it.
    QString vClasseTalento;

    // The open character's pages. Whose statistics the action, spell and dice forms work
    // on ("Ficha", "Aliados", "Forma"); the sheet's view ("Frente", "Verso", "Detalhe");
    // the sheet form's first show still to come; the page the sheet opens after it
    // ("ACOES", "MAGIAS", "VTT", preset from vSTS at start) and the character it is for.
    // vAbrirNiveis above asks the assembly to end on the levels page.
    QString OrgPDJ;
    QString vVisaoFicha;
    bool vFichaPendente = false;
    QString vPaginaFicha;
    QString vPaginaPer;
    // The sheet form's hit points are being set (its setter, new day, the dispatcher).
    bool vPVOcupado = false;

    // Question context handed from the asking form to the answer dispatcher.
    int vQtdGrupo = 0;

    // Server link: where the application server is and the session token it issued.
    QString vServidor = QStringLiteral("http://127.0.0.1:6600");
    QString vToken;

    // Sender of the live-channel command whose handler is running.
    TRemetente vRemetente;

    // The item being handed from one form to another.
    TItemEntregue vItem;

    // Combat: the owner key of whoever acts now ("PDJ_" + id, or an ally's or shape's key)
    // and the current round, as the last turn command or the combat document announced it.
    QString vTPINI;
    int vRodada = 0;
    // The tracker's combat: initiatives still to be rolled, and the turn-log text gathered
    // during the current turn, logged against the actor when the turn passes or the
    // tracker closes.
    bool vIniPendente = false;
    QString vLogTurno;

    // Effects shared by the actions, dice and reception forms: what the dice form waits
    // for ("Iniciativa"), the selected action's benefit text, the spell-failure text,
    // extra-damage entries for later rolls (comma list), the elements sent with the next
    // roll (", " list), the origin keys active on the character and on its ally (comma
    // lists), and the active list's extra text.
    QString vAguardando;
    QString vBENEFICIOS;
    QString vFRACASSO;
    QString vDNA;
    QString vElE;
    QString vAllAtivos;
    QString vAtivosAli;
    QString MetaAtivos;
};

// The one session of this process.
TSessao &Sessao();

namespace Sessoes {
// Converts the command-line argument into vParamPer: a positive whole number or empty.
QString ParamPer(const QString &argumento);
// [Config] Timer into a base interval: 50 unless a whole number of 1 or more.
int BaseTimer(const QString &texto);
}
