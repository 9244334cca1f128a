#pragma once
// The detailed page: identity and statistics, spell-like abilities, spells by level,
// attacks, skills, feats, qualities, languages, prepared spells, then the detail body
// (characteristics, defects, feat descriptions, domains, template), composed with
// Uteis::BuildPage in six stages and finished by Conclui.
//
//   TPaginaDetalhe p(TFicha(), Detalhe::MotorAtual(), Verso::FontesServidor());
//   for (int n = 1; n <= 6; ++n) p.Etapa(n);
//   p.Conclui();                                      // p.Html() is the page
//
// The detail body is cached: once built it is stored in the character's DETALHES and the
// sheet's [Imprimir] NotMontDet becomes "True"; later pages append the cached body (kept
// in memory, or read back from the server) instead of building it. A body read back is
// text another participant may have written, so only the markup the page builder writes
// survives Detalhe::Sanitiza.

#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "FontesPaginas.h"
#include "PaginaFicha.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

// The engine's values the detailed page shows.
struct TMotorDetalhe {
    qint64 idPersonagem = 0;
    QString nome;
    QString raca;
    QString tipoCriatura;
    int tamanho = 4;
    qint64 idModelo = 0;
    QString modelo;          // the template's MODELO
    QString descricaoModelo; // the template's DESCRICAO
    int categoriaIdade = 0;
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    QString penalidade;      // the Dexterity limit sentence
    double bba = 0;
    QString espacoAlcance;
    QString carga;           // the current load text
    QString lei = QStringLiteral("Neutro");
    QString moral = QStringLiteral("Neutro");
    int rm = 0;
    QString rd;
    QString dominios;        // domain ids, comma list
    int caracteristicas = 0; // how many the campaign allows
    int defeitos = 0;
    Tabela habilidadesMagicas; // ColHabMagica
    Tabela talentos;           // ColTalento, row 0 the titles
    Tabela qualidades;         // ColQualidade
    QStringList idiomas;
    QList<QPair<qint64, QString>> classes; // id and name, in table order
    QString substituicoes;     // skill-substitution sentences
};

namespace Detalhe {

// The program-wide cache: on once a body is cached, and the body. Emptied when another
// character is opened.
struct TCache {
    bool ativo = false;
    QString corpo;
};
TCache &Cache();

TMotorDetalhe MotorAtual();

// Only the elements and attributes the page builder writes (paragraphs and spans with
// its class and font style, bold, underline, line breaks, tables, its section): links,
// pictures, scripts, styles, event attributes and comments go; text stays text.
QString Sanitiza(const QString &corpo);

// A feat group: id, name, details joined by ", ".
struct TGrupoTalento {
    qint64 id = 0;
    QString nome;
    QString detalhe;
};
QList<TGrupoTalento> GruposTalentos(const Tabela &talentos);
QString LinhaTalentos(const QList<TGrupoTalento> &grupos);

// The part of a feat description for the character's classes (see the class markers
// "----Classe----").
QString ParteDescricao(const QString &descricao, const QStringList &classes);

// The base attack in its shortest form with a decimal comma ("3", "2,5").
QString AtaqueBase(double bba);

// The penalty colouring of a finished page.
QString Colore(QString html);

}

class TPaginaDetalhe : public TPaginaFicha {
public:
    TPaginaDetalhe(const TFicha &ficha, TMotorDetalhe motor, TFontesPaginas fontes);
    ~TPaginaDetalhe() override;

    void Etapa(int n) override;
    void Conclui() override;

private:
    void Estagio1();
    void Estagio2();
    void Estagio3();
    void Estagio4();
    void Estagio5();
    void Estagio6();
    QString Nome(const QString &tabela, const QString &campo, qint64 id) const;
    QString Consulta(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                     const QString &limite) const;

    TFicha m_ficha;
    TMotorDetalhe m_m;
    TFontesPaginas m_f;
    QStringList m_linhas;          // this build's page buffer
    QList<Detalhe::TGrupoTalento> m_grupos; // from stage 3 on
    bool m_usaCache = false;
};
