#pragma once
// The front page: identity, abilities, hit points, initiative, armour class and its parts,
// saves, manoeuvres, skills, weapons, armour, shield, picture, ammunition, languages and
// specials, filled into the front template in three stages.
//
//   TMotorFrente m = Frente::MotorAtual();          // the engine's values, now
//   TPaginaFrente p(TFicha(), m, Frente::MunicaoServidor);
//   p.Etapa(1); p.Etapa(2); p.Etapa(3);             // p.Html() is the page
//
// Every value is a pure function of the sheet, the engine values and the rows, so the
// golden tests build pages from fixtures alone. Every value goes into the page escaped.

#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "PaginaFicha.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The engine's values the front page shows.
struct TMotorFrente {
    qint64 idPersonagem = 0;
    QString nome;             // the character's name
    QString usuario;          // the signed-in user's name
    QString raca;
    QString modelo;           // MODELO of the first template; empty without one
    QString lei = QStringLiteral("Neutro");
    QString moral = QStringLiteral("Neutro");
    int tamanho = 4;
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};    // current scores
    std::array<int, 6> modificadores{0, 0, 0, 0, 0, 0};      // current modifiers (Dexterity capped)
    int pvMax = 0, pvAtual = 0, pvTemp = 0;
    QString resumo;           // the combat summary: <INI>, <CA>
    double baseFort = 0, baseRef = 0, baseVon = 0;
    std::array<int, 3> beneficiosSalva{0, 0, 0}; // SumBenefits of <FORT>, <REF>, <VON>
    double bba = 0;
    int rm = 0;
    QString rd;               // damage reduction text
    QStringList especiais;    // names of the special-ability table
    QString origensAtivas;    // active-effect keys, comma list
    QString talentos;         // feat ids, comma list
    Tabela pericias;          // skill totals (ColTotalPericia)
    QStringList idiomas;      // in the language table's order
    QString substituicoes;    // skill-substitution sentences
};

namespace Frente {

// The open character's values: EstadoPersonagem(), PersonagemRegras(), EstadoBeneficios(),
// the session, the summary in the combat document and the benefit totals.
TMotorFrente MotorAtual();

// The character's ammunition rows (ITEM, ATUAL), at most four, most first.
QString MunicaoServidor(qint64 idPersonagem);

// The front template (our resource).
QString Modelo();

// Values of single fields.
QString Classes(const TFicha &f);
QString Sexo(const QString &valor);
QString Tamanho(int indice);
QString Dano(int maximo, int atual, int temporarios);
QString IniciativaOutros(const QString &ini, int modDes);
// "17 T:+12 S:+15" as the CA, Toque and Surpresa boxes.
std::array<QString, 3> PartesCA(const QString &ca);
// The base attack rounded down (3.5 gives 3), zero-blank.
QString AtaqueBase(double bba);
std::array<QString, 2> ReducaoDano(const QString &rd);
// Four groups of five: "?" for each shot spent of 20, "¦" for each left.
QString Caixas(int quantidade);

// Rows of the tables, every cell escaped.
QString LinhasPericias(const Tabela &pericias, const QString &talentos, const std::array<int, 6> &modificadores);
QString LinhasIdiomas(const QStringList &idiomas);
QString LinhasEspeciais(const QString &ataques, const QString &qualidades);

// The replacements of each stage, in order: (tag, value as text). Stage 2's skill rows
// and stage 3's table rows are markup and come separately.
QList<QPair<QString, QString>> Etapa1(const TFicha &f, const TMotorFrente &m);
QList<QPair<QString, QString>> Etapa2(const TFicha &f, const TMotorFrente &m);
QList<QPair<QString, QString>> Municao(const QString &registros);

}

class TPaginaFrente : public TPaginaFicha {
public:
    using FonteMunicao = std::function<QString(qint64 idPersonagem)>;
    TPaginaFrente(const TFicha &ficha, TMotorFrente motor, FonteMunicao municao, QString modelo = Frente::Modelo());
    ~TPaginaFrente() override;

    void Etapa(int n) override;

private:
    TFicha m_ficha;
    TMotorFrente m_m;
    FonteMunicao m_municao;
};
