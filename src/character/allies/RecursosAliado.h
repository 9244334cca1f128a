#pragma once
// What an ally gains from its master and its own rows once its base statistics stand: the
// summoning feats, the features of a familiar, an animal companion, mephit servants and a
// special mount by the master's level, then its final scores, class feats, feat benefit
// rows, feat id list and saves.

#include "MontaAliado.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// Puts a feat into the ally's feat table (id, name, detail) unless its id is there already:
// into the first row without an id, or after the last row. False when it was there.
bool AcrescentaTalentoAliado(QVector<QStringList> &tabela, const QString &id, const QString &nome,
                             const QString &detalhe);

// The master's level for each kind: arcane caster levels (familiar); druid-type levels, half
// of some, class 101 three more (companion); class 117 (mephit servants); the mounted
// classes (special mount).
int NivelFamiliar(const TMestreAliado &mestre);
int NivelCompanheiro(const TMestreAliado &mestre);
// An animal companion's bonus tricks by its master's effective druid level: 1 at 1st-2nd,
// one more every three levels to 7 at 18th-20th; none below 1st.
int TruquesAdicionais(int nivelDruida);
// Whether a row of the feat table is one of the features a kind's table grants (link, share
// spells, evasion, devotion...): special qualities of the ally, not feats.
bool QualidadeDoTipoAliado(const QString &idTalento);
int NivelServos(const TMestreAliado &mestre);
int NivelMontaria(const TMestreAliado &mestre);
// The levels an animal companion's druid counts fewer for its creature: 0 for the first
// list, 3 for the list of druid level 4, 6 for level 7's, ... 15 for level 16's; 0 for a
// creature on no list.
int ReducaoCompanheiro(const QString &idCriatura);

class TEtapasAliado : public IEtapasAliado {
public:
    void Invocacao(TMontaAliado &m, const TMestreAliado &mestre) override;
    void RecursosTipo(TMontaAliado &m, const TMestreAliado &mestre) override;
    void Finais(TMontaAliado &m, const TMestreAliado &mestre) override;
    // The stat block page and the ally's two summaries (PaginaAliado.cpp).
    void Pagina(TMontaAliado &m) override;

    // The catalogue's picture address of a creature (imagens.monstro); the server's when unset.
    std::function<QString(const QString &idCriatura)> imagemCatalogo;
    // The current campaign's TURNO, read fresh; the server's when unset.
    std::function<QString()> turnoCampanha;
};
