#pragma once
// The random city: its tables (name keywords, economy thresholds, race mixes and shares,
// powers, size class, councils, foundations, alignment, temples, organisations, laws) and
// the whole run, which builds the city's lists through the same commands the editor's
// buttons use (shares offered and added largest first, people added or updated by name).
// Every die comes from the caller; rules rows are read with bound values.
//
//   GeradorCidade::TEntrada e; e.regioes = ...; e.nomeCidade = [](int id) { ... };
//   const GeradorCidade::TCidadeGerada c = GeradorCidade::Gera(e, Regras::Banco(), Uteis::RollDie);

#include "DocumentoCidade.h"
#include "PopulacaoCidade.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class IBancoRegras;

namespace GeradorCidade {

using TDado = Populacao::TDado;

// Keyword lists tested against the city's name.
extern const char *const kPlanicie, *const kFloresta, *const kAgua, *const kIlha, *const kCosta, *const kMontanha;
// True when any keyword of the comma list occurs in the name, letter case ignored.
bool TemPalavra(const QString &lista, const QString &nome);

// The region's position among `quantas` regions, each as likely; -1 without regions.
int Regiao(int quantas, const TDado &dado);
// "Baixa", "Deserto", "Floresta" or "Urbano" by the name's keywords, else drawn.
QString Vegetacao(const QString &nome, const TDado &dado);
// The environment's position: 0 "Mar", 1 "Litoral", 2 "Interior", 3 "Montanha".
int Ambiente(const QString &nome, const TDado &dado);
int Altitude(int ambiente, const TDado &dado);
// The economy base of a type for the percentile A (2..101).
QString Economia(const QString &tipo, int a);
// The one race of the smallest settlements for the percentile B.
QString RacaUnica(int b, const TDado &dado);
const QStringList &RacasIncomuns();
// The race list of a mix for the percentile C: "count,race,...,Outras".
QString Mistura(int c);
// The size class K, the council's size and the foundations F.
int Porte(const QString &tipo);
int Conselho(int porte);
int Fundacoes(int porte, const TDado &dado);
// The official power for P and the hidden one for H ("" for none).
QString PoderOficial(const QString &tipo, int p);
QString PoderOculto(const QString &tipo, int h);
// The power's alignment from the main race's two values; drawn when either is blank, and
// turned evil or chaotic under a hidden power.
QString Tendencia(const QString &t1, const QString &t2, bool oculto, const TDado &dado);
const QStringList &CasasReais();
// The local laws, ascending by their drawn numbers, each once.
QStringList Leis(const QString &tipo, const QString &poder, const TDado &dado);

struct TEntrada {
    int tipo = 0;           // the type combo's position; 0 ("Sortear") or below draws one
    QStringList regioes;    // the region combo's items
    QStringList templos;    // the deity combo's items
    QStringList organizacoes;  // the organisation combo's items
    QString plano;          // the world's plane; "" for none
    QString divindadePrincipal;  // the world's main deity; "" for none
    QString fontes;         // the campaign's allowed sources; "" for every source
    int nomes = 0;  // the highest id of the city names' table: the die's faces; 0 draws no name
    std::function<QString(int id)> nomeCidade;  // the name of the first row from that id on
};

struct TCidadeGerada {
    int tipo = 0;
    QString nome;
    int regiao = -1;
    qint64 populacao = 0;
    QString vegetacao;
    int ambiente = 2, altitude = 0;
    QString economia;
    QList<Populacao::TLinhaRaca> racas;
    QString idiomas;  // the language combos' first item; "" leaves it
    QString poder, oculto, tendencia;
    QStringList templos, organizacoes;
    QList<QStringList> pdm;
    QStringList leis;
};

TCidadeGerada Gera(const TEntrada &e, IBancoRegras &banco, const TDado &dado);

// The generated city over the editor's values `base` (what the run leaves alone: world,
// zone, hemisphere, sharing), as the city document keeps it; `regioes` are the region
// combo's items. The languages go to both language choices.
Cidade::TCidade Documento(const TCidadeGerada &g, const QStringList &regioes, Cidade::TCidade base = {});

}
