#pragma once
// Recording receivers of the browser's picks, one per kind of target form. Each keeps
// the calls it got, in order, as short texts ("Banir 12|Talento|Esquiva"), and answers
// what a test puts in its fields.

#include "AberturaDescricao.h"

#include <QStringList>

namespace test {

struct ReceptorItens : Descricoes::IReceptorItens {
    QList<Descricoes::TItemParaItens> itens;
    QString ouro = QStringLiteral("0,00");
    bool comprando = false;
    void ItemEscolhido(const Descricoes::TItemParaItens &item) override { itens << item; }
    QString OuroTexto() const override { return ouro; }
    bool Comprando() const override { return comprando; }
};

struct ReceptorCampanha : Descricoes::IReceptorCampanha {
    QStringList chamadas;
    void Banir(const QString &id, const QString &tipo, const QString &nome) override
    {
        chamadas << QStringLiteral("Banir ") + id + '|' + tipo + '|' + nome;
    }
    void AddItem() override { chamadas << QStringLiteral("AddItem"); }
    void IniciarCustom() override { chamadas << QStringLiteral("IniciarCustom"); }
};

struct ReceptorSaque : Descricoes::IReceptorSaque {
    QStringList chamadas;
    void AddItem() override { chamadas << QStringLiteral("AddItem"); }
    void IniciarCustom() override { chamadas << QStringLiteral("IniciarCustom"); }
};

struct ReceptorNiveis : Descricoes::IReceptorNiveis {
    QStringList chamadas;
    void ClasseEscolhida(const QString &nome) override { chamadas << QStringLiteral("Classe ") + nome; }
    void TalentoEscolhido(const QString &nome) override { chamadas << QStringLiteral("Talento ") + nome; }
    void ClassesElegiveis(const QList<qint64> &ids) override
    {
        QStringList l;
        for (qint64 i : ids)
            l << QString::number(i);
        chamadas << QStringLiteral("Classes ") + l.join(',');
    }
};

struct ReceptorLocais : Descricoes::IReceptorLocais {
    QStringList chamadas;
    QString tipoLoja;
    QString TipoLoja() const override { return tipoLoja; }
    void AdicionarEstoque(const QString &nome, int quantidade) override
    {
        chamadas << QStringLiteral("Adicionar ") + nome + '|' + QString::number(quantidade);
    }
    void Organiza() override { chamadas << QStringLiteral("Organiza"); }
};

struct ReceptorBonus : Descricoes::IReceptorBonus {
    QStringList magias;
    void MagiaEscolhida(const QString &nome) override { magias << nome; }
};

struct ReceptorCustom : Descricoes::IReceptorCustom {
    QStringList magias;
    void MagiaEscolhida(const QString &nome) override { magias << nome; }
};

}
