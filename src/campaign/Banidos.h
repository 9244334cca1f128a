#pragma once
// The ban grid's rows and the fourteen ban keys of a campaign: per kind an id list
// ("4,9", no trailing comma) and a name list ("Alfa|Beta|", each name closed by "|").

#include <QList>
#include <QString>
#include <QStringList>

struct TCampanha;

struct TBanido {
    QString id;
    QString tipo; // "Arma", "Classe", "Habilidade", "Item", "Magia", "Raça", "Talento"
    QString nome;
    bool operator==(const TBanido &) const = default;
};

namespace Banidos {

// The kind words in the order the keys are written: ARM, CLA, HAB, ITM, MAG, RAC, TAL.
const QStringList &Tipos();
// "vBanARM", "vNmBanARM", … in writing order.
const QStringList &Chaves();

// The rows of a campaign's bans, kind by kind; a kind's k-th id goes with its k-th name.
QList<TBanido> Linhas(const TCampanha &c);
// Fills the fourteen lists of the campaign from the rows; rows of another kind are
// left out.
void Grava(const QList<TBanido> &linhas, TCampanha &c);
// The value of one of Chaves() in the campaign.
QString Valor(const TCampanha &c, const QString &chave);

}
