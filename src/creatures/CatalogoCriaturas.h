#pragma once
// The bestiary's catalogue search without its window: the list tab's filters turned into
// one statement on the rules database's creature table, every value bound.

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace Bestiario {

// The list tab's filters: each combo's entry text, empty at its first entry ("Todos").
struct TFiltrosCatalogo {
    QString tipo, subtipo, grupo, tamanho;
    QString dvDe, dvAte, ndDe, ndAte;
    QString tendencia1, tendencia2;
    QString plano, ambiente, clima;
    int movimento = 0;  // CmbMOV position: 0 "Todos", then the eight ways of moving
    QString rdTipo;
    bool rm = false, hsm = false, classePersonagem = false, fontesSelecionadas = true;
    QString contendo;
};

// What the search reads besides the filters.
struct TOrigensCatalogo {
    QString fontesCampanha;  // the campaign's source list as the document holds it
    std::function<QList<qint64>(const QString &plano)> criaturasDoPlano;
    std::function<QList<qint64>()> criaturasComHsm;
};

struct TConsultaCatalogo {
    QString sql;
    QVariantList valores;  // bound in order
    // An id list came out empty: nothing can match, so there is no query and the
    // counter shows "(0)".
    bool semLinhas = false;
};

TConsultaCatalogo ConsultaCatalogo(const TFiltrosCatalogo &f, const TOrigensCatalogo &origens);

// The rows of a search ("ID, MONSTRO"), read from the local rules database.
struct TLinhaCatalogo {
    qint64 id = 0;
    QString nome;
};
QList<TLinhaCatalogo> ListaCatalogo(const TConsultaCatalogo &consulta);

// The origins read from the rules database and the campaign (planes through dados.planos
// and dados.monstro_pln, spell-like abilities through dados.hsm).
TOrigensCatalogo OrigensDoBanco(const QString &fontesCampanha);

}
