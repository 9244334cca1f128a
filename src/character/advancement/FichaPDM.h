#pragma once
// The complete non-player character made from a creature taken as a playable race, without
// widgets: the sheet keys, the level records, the skills, the slots and attacks, the ledger
// rows, the experience, the pending choices and the class table. Rows come from a source
// (the rules database in the program, fixture rows in tests); dice come from the caller.
//
//   TPDM p = FichaPDM::Monta(entrada, FichaPDM::FonteRegras(), Uteis::RollDie);
//   if (!p.erro.isEmpty()) TMensagem::Erro(p.erro);

#include "CriacaoRapida.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

using TLinhaPDM = QHash<QString, QString>; // a row by column name; empty when missing

// Where the writer reads the rules rows.
struct TFontePDM {
    std::function<TLinhaPDM(const QString &idMonstro)> raca;  // ID, RACA, ID_MON, ID_CLA, ADULTO, MADURO, ALTURA, ALTURAF, PESOF
    std::function<TLinhaPDM(const QString &nome)> classe;     // ID, CLASSE, DV, INICIAL
    // Whether the creature has a racial class (by its name, or the race's ID_CLA).
    std::function<bool(const QString &monstro, const QString &idCla)> classeRacial;
    std::function<double(const QString &coluna, int nivel)> xppo; // "XP" or "PO"
    std::function<QString(const QString &tamanho)> tamanho;        // the size's id
    std::function<QList<QPair<QString, QString>>()> pericias;       // id and name, in order
    std::function<QSet<QString>(const QStringList &idsClasse)> periciasDeClasse;
    std::function<TLinhaPDM(const QString &nome)> item;       // ID, ITEM, BENEFICIOS, VALOR, CATEGORIA, CLASSIFICACAO, ESPACO, CONSUMO, CARGAS, QUEBRA, PV
    std::function<TLinhaPDM(const QString &id)> itemPorId;
};

struct TEntradaPDM {
    TLinhaPDM monstro;              // ID, MONSTRO, AJUSTENIVEL, QTD_DV, DV, TAMANHO
    QString idModelo1, idModelo2;   // the pane's templates
    QString ajusteModelo1, ajusteModelo2;
    QString nome, usuario;
    QStringList atributos;          // EdtFor .. EdtCar as typed
    int tendencia1 = 1, tendencia2 = 1; // positions in CmbTend1 and CmbTend2
    QString link, token;            // picture and token links already checked; empty: none
    bool pvMaximo = false;          // ChkPV
    bool sortearPV = true;          // RbSort; false: "Eu digitarei depois"
    bool kit = false;               // ChkKit
    QString maximizar;              // ComMax
    int metodoPV = 0;               // the campaign's hit-point method
    TListaCriacao lista;            // GridPDJ: kind, name, value
};

struct TPDM {
    QString erro;                   // a refusal to show; nothing else is set then
    TCriacao criacao;               // sheet keys, PV, XP, ledger rows, pending choices
    QList<QPair<QString, int>> classes; // the class table: class id and levels written
};

namespace FichaPDM {

// Hit points of a class level (counter from 1 over the run of level records) for a die of
// `d` faces: the full die on the run's first line or with PV Máximo; otherwise the method
// (5 under templates 46 and 56) when rolling, nothing when typed later.
std::optional<int> PVNivel(int d, int contador, bool maximo, bool sortear, int metodo, const TDado &dado);
// The campaign's method, or 5 under templates 46 and 56.
int Metodo(int metodo, const QString &idModelo1, const QString &idModelo2);

TPDM Monta(const TEntradaPDM &e, const TFontePDM &fonte, const TDado &dado);

// The rules database's rows, read with bound values.
TFontePDM FonteRegras();

}
