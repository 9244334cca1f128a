#pragma once
// The back page: equipment, gains by level, prepared spells, money, load and two allies,
// filled into the back template in five stages.
//
//   TPaginaVerso p(TFicha(), Verso::MotorAtual(), Verso::FontesServidor());
//   for (int n = 1; n <= 5; ++n) p.Etapa(n);        // p.Html() is the page
//
// Every row is a pure function of the sheet, the engine's feat table and the rows the
// sources return, so the golden tests build pages from fixtures alone. Every value goes
// into the page escaped.

#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "FontesPaginas.h"
#include "PaginaFicha.h"

#include <QString>
#include <functional>

// The engine's values the back page shows.
struct TMotorVerso {
    qint64 idPersonagem = 0;
    QString nome;
    Tabela talentos; // the feat table (ColTalento), row 0 the titles
};

namespace Verso {

TMotorVerso MotorAtual();
// The program's sources: the query facade and the open items form.
TFontesPaginas FontesServidor();
QString Modelo();

// Stage rows, every cell escaped; each table always has 48 body rows.
QString LinhasEquipamento(const QString &registros);
QString LinhasGanhos(const Tabela &talentos);
QString LinhasMagias(const QString &preparadas, const TFontesPaginas &f);

// The five money sums, "…PO"; (tag, value) for RECA, RECI, RECV, RECS, RECE.
QList<QPair<QString, QString>> Recursos(qint64 idPersonagem, const TFontesPaginas &f);
// The load boxes from [Imprimir] Cargas and the items form's label.
QList<QPair<QString, QString>> Carga(const QString &cargas, const QString &rotulo);

// The two ally kinds shown, in order ("" for none), and one ally's block (escaped markup).
QPair<QString, QString> Aliados(const TFicha &f);
QString BlocoAliado(const QString &resumo);

}

class TPaginaVerso : public TPaginaFicha {
public:
    TPaginaVerso(const TFicha &ficha, TMotorVerso motor, TFontesPaginas fontes, QString modelo = Verso::Modelo());
    ~TPaginaVerso() override;

    void Etapa(int n) override;

private:
    TFicha m_ficha;
    TMotorVerso m_m;
    TFontesPaginas m_f;
};
