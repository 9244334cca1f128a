#pragma once
// Which templates fit a creature as it is configured: the template-id groups each rule
// refuses, one table the bestiary pane and the identity page read. The ids are the
// rules database's dados.modelo rows.
//
//   Regras::TCondicoesModelo c;  c.inteligencia = 0;  ...
//   QStringList nomes = Regras::ModelosAplicaveis(c, catalogo);  // "" first

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Regras {

// The rules of the refusal table.
enum class TRegraModelo {
    PrimeiraLista,        // only as a second template
    InteligenciaBaixa,    // Int below 4
    InteligenciaAlta,     // Int 4 or more
    CarismaBaixo,         // Cha below 6
    SabedoriaBaixa,       // Wis below 10
    NaoLeal,              // needs a lawful creature
    NaoCaotico,           // needs a chaotic creature
    Bom,                  // not for a good creature
    Mau,                  // not for an evil creature
    TamanhoForaMedio,     // size not Small, Medium or Large
    Incorporeo,
    Psionico,
    MortoVivo,
    NaoMortoVivo,
    SemZumbiOuEsqueleto,  // first template neither a zombie nor a skeleton
    SegundaSemLich,       // second list after a first template that is no lich
    SemClasseArcana,
    NivelAbaixoDe6,
};

struct TGrupoModelos {
    TRegraModelo regra;
    QList<int> ids;
};
// Every rule with the template ids it refuses.
const QList<TGrupoModelos> &GruposModelos();

// What the rules read of the creature and the pane.
struct TCondicoesModelo {
    bool segundaLista = false;
    bool extrapolar = false;            // "Extrapolar Regras": every template
    QString idTipo;                     // the creature's type id
    QString tipo, subtipo;              // the creature's own TIPO and SUBTIPO
    QString nomeModelo1, tipoModelo1;   // the first template's MODELO and TIPO
    int inteligencia = 0, carisma = 0, sabedoria = 0;  // not a number: 0
    int tamanho = -1;                   // size box position, -1 none
    QString tendencia1, tendencia2;     // "Leal"/"Neutro"/"Caótico", "Bom"/"Neutro"/"Mau"
    bool classeArcana = false;
    int nivel = 0;                      // class level box as a whole number
};

struct TModeloCatalogo {
    QString id, nome, tipos;  // tipos: TIPO_APLICA, a comma list of type ids
};

bool RegraValeModelo(TRegraModelo regra, const TCondicoesModelo &c);
// Whether the template may be offered (its type list aside from "Extrapolar Regras").
bool ModeloAplicavel(const TCondicoesModelo &c, const TModeloCatalogo &m);
// The names offered, catalogue order, after an empty first entry.
QStringList ModelosAplicaveis(const TCondicoesModelo &c, const QVector<TModeloCatalogo> &catalogo);

}
