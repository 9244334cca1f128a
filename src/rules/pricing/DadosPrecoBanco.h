#pragma once
// Item pricing's rules data from the rules database of the moment (Regras::Banco()).
// A failed statement is logged where the program's other failures go and answers as a
// missing row.

#include "DadosPreco.h"

namespace Preco {

class TDadosPrecoBanco : public IDadosPreco {
public:
    TItemBase Item(int id) override;
    TItemBase ItemPorNome(const QString &nome) override;
    TMaterial Material(const QString &nome) override;
    TMaterial MaterialPorId(int id) override;
    QList<TMaterial> Materiais(const TFiltroCampanha &f) override;
    THabilidade Habilidade(const QString &tipo, const QString &nome) override;
    THabilidade HabilidadePorId(int id) override;
    QList<THabilidade> Habilidades(const TFiltroCampanha &f) override;
    QStringList Armadilhas(const TFiltroCampanha &f) override;
    QString NomeItem(int id) override;
    QList<TMagia> MagiasComecando(const QString &prefixo, const TFiltroCampanha &f) override;
    TMagia Magia(const QString &nome) override;
    TMagia MagiaPorId(int id) override;
    QList<TClasseMagia> ClassesDaMagia(int idMagia) override;
    TTalento Talento(const QString &nome) override;
    TTalento TalentoPorId(int id) override;
    QList<TTalento> Metamagicos(const TFiltroCampanha &f) override;
    int ClassePorAbrev(const QString &abrev) override;
    QString AbrevDaClasse(int id) override;
    int PrimeiroNivelComCirculo(int idClasse, int circulo) override;
    TPericia Pericia(const QString &nome) override;
    int Bonus(const QString &nome) override;
    QString HumanoideCriatura(int idMonstro) override;
};

}
