#pragma once
// What the settings page shows, control by control, without the widgets: loaded from
// the house rules and the config document, written back as the [Config] keys in
// their order. A combo is its item index (-1 for none); a group of radio buttons is
// the index of the checked one (-1 for none, in the order of the *Itens lists).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class IniStore;
struct TCampanha;
struct TBanido;

namespace Itens {
const QStringList &Sistemas();
const QStringList &Cenarios();
const QStringList &AtrPDJ();      // item 6 is the point buy
const QStringList &Dvs();
const QStringList &CA();
const QStringList &CD();
const QStringList &Negativos();
const QStringList &Morrendo();
const QStringList &Fracao();
const QStringList &Recurso();     // item 0 is the fixed amount
const QStringList &PVenda();      // "25" to "75" in steps of 5
const QStringList &UmA(int n);    // "1" to "n"
const QStringList &ZeroA3();
}

struct TControles {
    QString nome, desc;
    QString cenario;              // the text of CmbCenario ("" when none)
    QDate inicio, dataCamp;

    int caract = 0, defeito = 0;
    bool carDefOut = false;
    bool mundanos = true;
    int compra = 0;               // Normal, Loja, LojaSOP
    bool cstAll = true;
    bool cmpDel = true, quebra = false, eco = false, mont = false;
    int nvIni = 0;
    int distibXP = 5;
    int secDe = 1, secA = 3;
    int racas = 2;                // RacBase, RacComp, RacAll
    int nepTipo = 1;              // RacSNEP, RacCNEP
    int nep = 19;                 // CmbNEP ("1" to "20")
    bool idmRac = false;
    int modelo = 2;               // RbSemModelo (-1), RbModelo0..2; -2 none
    int atrPDJ = 2;
    QString atrPDJVlr = QStringLiteral("32");
    int recurso = 1;
    QString valRecurso = QStringLiteral("0");
    int pVenda = 5;
    int dvs = 0, negativos = 0;
    int sucesso = 2;              // RbSucessoAuto, RbSomaAcerto, RbMisto, RbNormal
    int pd = 2;                   // RbSemPd, RbPdNormal, RbPdBom
    bool reduzMargem = false, reduzMulti = false, instaKill = false, fail = false, vantagem = false;
    int ca = 0, cd = 0;
    bool ini = false;
    int iniOpcao = 2;             // RbIniAll, RbIniAli, RbIniJunto, RbIniSep
    bool blocos = false;
    bool aturdido = false, dnMcc = false, mccTam = false, dnPntEsp = false, cober = false, raspao = false,
         dnCons = false, defTer = false;
    int morrendo = 0;
    bool perdaDV = false;
    int fracao = 0;
    QString pdjQdt, url;
    int mapa = 0;                 // RbMapAll, RbMapParc, RbSemMap
    bool listaNomes = false;      // else RbListaPDM
    bool rmSe = false;            // else RbRMAll
};

namespace ConfigControles {

// The controls of a campaign as loaded: the house rules plus the keys read from the
// store directly. `hoje` stands in for an unreadable start date.
TControles Carrega(const TCampanha &c, IniStore &conf, const QDate &hoje);

// "RacTP" and "NEP" as saved from the race and level-adjustment choices.
int RacTP(const TControles &t);
QString NEP(const TControles &t);

// Writes section [Config] as the save does ("--" deleted first, written again last),
// then closes [XPTotal] and [XPs]; keys already in the document keep their place. The
// settings that change at once are copied into `c`.
void Grava(const TControles &t, const QString &fontes, const QList<TBanido> &banidos, IniStore &conf,
           TCampanha &c);

// The two halves of the experience split beside the track bar.
QString RotuloCombate(int v);
QString RotuloSessao(int v);
// The advice shown when the track bar is left at v; empty from 4 to 7.
QString ConselhoXP(int v);

// The word that confirms a deletion or a transfer, in any case.
bool Confirmado(const QString &texto);

}
