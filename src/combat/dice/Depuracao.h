#pragma once
// The debug snapshots of the dice form and the test form: what their controls and the
// variables behind a roll held, as plain text for the roll debug log
// (Uteis::TestDebugText()), and the upload of that log as one row of logins.debug. The
// forms only copy their values into the structs below; the texts are built here.
//
// Text conventions: lines end with "\r" alone; a control is "Name := text", a combo box
// without a choice "Name (Null)", a variable "Name:value", a flag only when set
// ("Name: True"), a record text its head and tail around "....".

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Depuracao {

// A combo box: its text, or nothing when no item is chosen.
using TCombo = std::optional<QString>;

// One dice tile: its quantity box and its bonus box.
struct TDadoTile {
    QString quantidade;
    QString modificador;
};

struct TEstadoRolagens {
    // ---- Components
    int rAcao = 0;
    TCombo CmbRola, CmbBase, CmbTST, CmbEFT;
    QString EdtCDT, EdtCD, EdtDesc;
    // Radio groups: the index of the checked button in the order the snapshot names them,
    // -1 when none is checked.
    int rolagem = -1;     // RbSortNor, RbIniVan, RbIniDes
    int ataque = -1;      // RbNR, RbSP, RbTQ
    int mostrarPara = -1; // RBPerSort, RBPerAll, RBMst
    int comTeste = -1;    // RbSim, RbNao
    bool RbTstSec = false, RbTstNrm = false;
    bool ChkBlocos = false;
    int alvos = -1;       // RbAlvIni, RbAlvAll
    // d100, d20, d12, d10, d8, d6, d4, d3, d2, d22.
    std::array<TDadoTile, 10> dados;
    QString EdtAc, EdtDn, EdtCrit;

    // ---- Local variables
    QString dNorm, dCrit, TpArma, MgMon, UltimoAlvo, DnExtra, sDADO, CallQuebra, IS_ARM;
    bool vPerguntar = false;
    int InfAc = 0, InfCri = 0, InfDn = 0, DcMon = 0, sQTDD = 0, sDECISIVO = 0, sDNA = 0, sMARGEM = 0, sDANO = 0,
        uRola = 0, QtdLin = 0, rAcOld = 0;

    // ---- Program-wide variables
    QString vID_CMP, vID_PER, PerNome, OrgPDJ, vTPINI, vMetodo, vATQ_AE, vAguardando, vCallDano, vBENEFICIOS,
        vFRACASSO, vDNA, vElE, vAllAtivos, vAtivosAli, MetaAtivos, PerAllTal, PerAllItm;
    bool vMestre = false, vPDJ = false;
    int vSucesso = 0, MultiDn = 1, CmpOpsIni = 0;
    bool CmpBlocos = false;
    QString CmpSucFail;
    bool CmpQuebra = false, Crinado = false, vMontando = false;
    // The form finished its set-up; only then are the records and the targets written.
    bool ShowForm = false;
    QString QrArma, QrPer, QrTAM, QrPerRac, QrMonstro, QrMagia;
    // The first text field of each target.
    QStringList vAlvos;
};

struct TEstadoTeste {
    int rolagem = -1;     // RbNor, RbVan, RbDes
    QString EdtBon, EdtManual;
    QString TstTit;
    int TstCD = 0, TstRes = -99, TstMod = 0, vConta = 0, ContAli = 0;
    bool TstResult = false, vTestar = false;
    QString vID_CMP, vID_PER, PerNome, OrgRET, OrgPDJ, vTPINI;
    int IniRow = 0;
    QString vAguardando, vCallDano, vIniciAlvo, PerAllTal, PerAllItm;
    bool vNega = false, vMestre = false, vPDJ = false;
    QString QrTAM;
};

// The dice form's snapshot; the form empties the log and writes this into it.
QString TextoRolagens(const TEstadoRolagens &e);
// The test form's snapshot; the form appends it to the log (before and after the roll).
QString TextoTeste(const TEstadoTeste &e);
// A record text as the snapshot writes it: its first n characters, "...." and its last n.
QString Recorte(const QString &texto, int n);

// Snapshots are taken only when the user asked for them: tracing on or the hidden box checked.
bool Ativa(bool caixaMarcada, bool rastreio);

// Stores the roll debug log on the server as one row of logins.debug for `form`
// ("Rolagens" or "Teste") and empties it. Nothing is sent for an empty log. On a failed
// call the server's words come back (the log is emptied all the same); empty on success.
QString EnviaLog(const QString &form);
// Stores `texto` as one row of logins.debug for `form`; nothing for an empty text. The
// server's words on a failed call, empty on success.
QString Envia(const QString &texto, const QString &form);
// The end of a roll or test: the row stored when the snapshot was asked for, the log
// emptied otherwise (so the channel calls stop adding to it). Answers as EnviaLog.
QString Grava(const QString &form, bool caixaMarcada, bool rastreio);

}
