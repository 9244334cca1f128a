#pragma once
// How the allies form offers a creature: the five kind buttons and their source lists, the
// candidate creatures of a source at the master's level and the templates it allows. Every
// read of the rules database is a prepared statement: the allowed sources and the id lists
// are bound as whole numbers, and a source's own condition (rules data, never user text)
// is wrapped in parentheses so that nothing after it can be escaped.
//
//   TMestreCandidatos m = MestreCandidatos(TMestrePersonagem().Mestre());
//   QStringList fontes = Aliados::Fontes("Familiar", m, Campanha().vFontes);
//   Aliados::TCandidatos c = Aliados::Candidatos("Familiar Comum", "Familiar", m, false, false, fontes);

#include "MontaAliado.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace Aliados {

// What the candidate rules read of the master.
struct TMestreCandidatos {
    QString talentos;                 // feat ids, comma list
    QVector<TClasseMestre> classes;   // id and level count
    int arcano = 0;                   // highest arcane caster level
    int circuloDivino = 0;            // highest divine spell circle
    int nivel = 0;                    // character level
    int modCar = 0;                   // Charisma modifier
};

// The open character's values.
TMestreCandidatos MestreAtual();

// The kind button's ally kind: "BtnANM" "Animal", "BtnCOM" "Companheiro", "BtnINV"
// "Invocação", "BtnFAM" "Familiar", "BtnMON" "Montaria"; "" for another name.
QString TipoDoBotao(const QString &botao);
// The button a kind's favourite is shown with ("Controle" shares "BtnANM"); "" for none.
QString BotaoDoTipo(const QString &tipo);

// The fixed entries of the familiar and mount kinds for these feats.
QStringList FontesFixas(const QString &tipo, const QString &talentos);
// The source list of a kind: the pet entry and the "Controle" sources for "Animal", the
// "Companheiro" or "Invocação" sources (a feat-bound row only with its feat), the fixed
// entries of the familiar and the mount. fontesPermitidas: the campaign's comma list.
QStringList Fontes(const QString &tipo, const TMestreCandidatos &m, const QString &fontesPermitidas);

// The druid level of the animal companion and the bestial level of the magical beasts.
int NivelDruida(const QVector<TClasseMestre> &classes);
int NivelBestial(const QVector<TClasseMestre> &classes);
// The creature ids of the animal companion band of druid level L, comma list.
QString BandaCompanheiro(int nivel);

// "Animal_de_Estimação" for the pet entry, the source itself otherwise.
QString FonteGravada(const QString &fonte);

struct TCandidatos {
    QString fonte;      // the ally source ("Animal_de_Estimação" for the pet)
    QString tipo;       // the ally kind, "Animal" for the pet
    QString condicao;   // the condition on monstro before the source filter ("" none)
    bool nenhum = false;        // "Nenhum" leads the list
    QStringList criaturas;      // MONSTRO in the order of the query
    bool soFonte = false;       // no condition: the only entry is the source, selected
    bool mostraModelo = false;
    QStringList modelos;        // after the empty first entry
};

// The candidates of a source. allAni and allCri: the two check boxes (the second wins).
TCandidatos Candidatos(const QString &fonte, const QString &tipo, const TMestreCandidatos &m, bool allAni,
                       bool allCri, const QString &fontesPermitidas);

// The condition of a source before the boxes and the source filter (the id lists already
// built from the rules tables): its ":DV" replaced by the whole number of its source.
QString Condicao(const QString &fonte, const TMestreCandidatos &m);

}
